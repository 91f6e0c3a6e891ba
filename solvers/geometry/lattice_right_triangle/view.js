// Draws the answer's triangle on the lattice, with its right angle at (x, 0) marked and each leg
// labelled with its length. Without such an answer, the legs in the plain placement along the
// axes (dashed), which the task rules out.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 2) return null;
  const [p, q] = t.map(k.num);
  const a = answer === null ? [] : k.tokens(answer);
  if (a[0] !== "YES" || a.length !== 7) {
    const shapes = [
      k.axes(true),
      k.polygon(
        [
          [0, 0],
          [p, 0],
          [0, q],
        ],
        { tone: "muted", dash: true },
      ),
      k.text(p / 2, 0, t[0], { size: "small" }),
      k.text(0, q / 2, t[1], { size: "small" }),
    ];
    const no = a[0] === "NO";
    return {
      shapes,
      alt: `Legs ${t[0]} and ${t[1]} placed along the axes${no ? "; no placement on lattice points without an axis-parallel side exists" : ""}.`,
      note: no ? "No placement exists: the triangle is drawn along the axes only." : undefined,
    };
  }
  const [x, , , y, h, g] = a.slice(1).map(k.num);
  const [short, long] = p <= q ? [t[0], t[1]] : [t[1], t[0]];
  // A small square at the right angle, a tenth of the shorter leg along each leg.
  const la = Math.hypot(x, y);
  const lb = Math.hypot(h - x, g);
  const s = Math.min(la, lb) / 10;
  const [ux, uy] = [-x / la, y / la];
  const [wx, wy] = [(h - x) / lb, g / lb];
  const corner = [
    [x + s * ux, s * uy],
    [x + s * (ux + wx), s * (uy + wy)],
    [x + s * wx, s * wy],
  ];
  const shapes = [
    k.axes(true),
    k.polygon(
      [
        [x, 0],
        [0, y],
        [h, g],
      ],
      { tone: "answer", width: 2 },
    ),
    k.polyline(corner, { tone: "answer" }),
    k.point(x, 0, { tone: "answer", label: `(${a[1]}, 0)` }),
    k.point(0, y, { tone: "answer", label: `(0, ${a[4]})` }),
    k.point(h, g, { tone: "answer", label: `(${a[5]}, ${a[6]})` }),
    k.text(x / 2, y / 2, short, { size: "small" }),
    k.text((x + h) / 2, g / 2, long, { size: "small" }),
  ];
  return {
    shapes,
    alt: `The answer's right triangle with legs ${short} and ${long} on lattice points (${a[1]}, 0), (0, ${a[4]}) and (${a[5]}, ${a[6]}), the right angle at (${a[1]}, 0).`,
  };
});
