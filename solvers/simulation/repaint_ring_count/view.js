// Draws the n x m board (top-left square black) with how many times each black square is
// painted; when the answer is given, the squares painted exactly x times are highlighted. A board
// too large for its squares is drawn as its outline and the ring those squares lie on.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 3 || t.some((v) => !/^\d+$/.test(v))) throw new Error("n, m and x expected");
  const [n, m, x] = t.map(k.num);
  if (n === 0 || m === 0) return null;
  const times = (r, c) => Math.min(r, c, n - 1 - r, m - 1 - c) + 1;
  const size = `${n} by ${m}`;
  const often = x === 1 ? "once" : x === 2 ? "twice" : `${x} times`;
  if (n <= 40 && m <= 40) {
    let hit = 0;
    const grid = k.grid(n, m, (r, c) => {
      if ((r + c) % 2) return null;
      const text = n <= 20 && m <= 20 ? String(times(r, c)) : undefined;
      if (answer === null || times(r, c) !== x) return { tone: "a", text };
      hit++;
      return { tone: "answer", text };
    });
    const said =
      answer === null ? "" : `; the squares painted exactly ${often} (${hit}) are highlighted`;
    return {
      shapes: [grid],
      alt: `A ${size} board with the number of paintings of each black square${said}.`,
    };
  }
  const shapes = [
    k.polygon(
      [
        [0, 0],
        [m, 0],
        [m, n],
        [0, n],
      ],
      { tone: "muted" },
    ),
  ];
  // The squares painted x times lie on the border of the rectangle left after x - 1 rings.
  const d = x - 1;
  if (answer !== null && 2 * d < Math.min(n, m))
    shapes.push(
      k.polygon(
        [
          [d, d],
          [m - d, d],
          [m - d, n - d],
          [d, n - d],
        ],
        { tone: "answer", width: 2 },
      ),
    );
  const ring = shapes.length > 1 ? ` and the ring of the squares painted ${often}` : "";
  return {
    shapes,
    alt: `The outline of a ${size} board${ring}.`,
    note: `Too large to draw square by square: a ${size} board; its outline${ring} are drawn.`,
  };
});
