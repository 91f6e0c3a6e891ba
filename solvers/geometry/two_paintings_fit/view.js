// Draws the board and the two paintings. With the answer YES, the paintings hang side by side in
// the first arrangement that fits (each maybe turned); otherwise they are drawn beside the board.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 6) return null;
  const [A, B, a2, b2, a3, b3] = t.map(k.num);
  // A rectangle, its name written in its middle.
  const rect = (x, y, w, h, opts) => {
    const { label, ...rest } = opts;
    shapes.push(
      k.polygon(
        [
          [x, y],
          [x + w, y],
          [x + w, y + h],
          [x, y + h],
        ],
        rest,
      ),
    );
    if (label) shapes.push(k.text(x + w / 2, y + h / 2, label, { size: "small" }));
  };
  const shapes = [k.axes(true)];
  rect(0, 0, A, B, { tone: "muted", fill: true });
  // The arrangements in the solver's order: [along the first side?, first painting, second one],
  // each painting as [extent along that side, extent across].
  const ways = [
    [true, [a2, b2], [a3, b3]],
    [false, [a2, b2], [a3, b3]],
    [true, [b2, a2], [b3, a3]],
    [false, [b2, a2], [b3, a3]],
    [true, [a2, b2], [b3, a3]],
    [false, [a2, b2], [b3, a3]],
    [true, [b2, a2], [a3, b3]],
    [false, [b2, a2], [a3, b3]],
  ];
  const yes = answer !== null && answer.trim() === "YES";
  const way =
    yes &&
    ways.find(([first, p, q]) => {
      const [along, across] = first ? [A, B] : [B, A];
      return along >= p[0] + q[0] && across >= p[1] && across >= q[1];
    });
  let alt = `A board ${t[0]} by ${t[1]} and paintings ${t[2]} by ${t[3]} and ${t[4]} by ${t[5]}`;
  if (way) {
    const [first, p, q] = way;
    if (first)
      (rect(0, 0, p[0], p[1], { tone: "answer", label: "1" }),
        rect(p[0], 0, q[0], q[1], { tone: "answer", label: "2" }));
    else
      (rect(0, 0, p[1], p[0], { tone: "answer", label: "1" }),
        rect(0, p[0], q[1], q[0], { tone: "answer", label: "2" }));
    alt += `; the answer's arrangement hangs them side by side along the board's ${first ? "first" : "second"} side`;
  } else {
    // Beside the board, to its right, with a gap of a tenth of the board's width.
    const gap = Math.max(A, B) / 10;
    rect(A + gap, 0, a2, b2, { tone: "a", label: "1" });
    rect(A + 2 * gap + a2, 0, a3, b3, { tone: "b", label: "2" });
    if (answer !== null && answer.trim() === "NO") alt += "; they cannot both hang on it";
  }
  return { shapes, alt: alt + "." };
});
