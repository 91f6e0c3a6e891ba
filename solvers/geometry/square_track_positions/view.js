// Draws the square track, its start at (0, 0) and the running direction; with an answer, the
// hand-over positions (at most the first 1000, numbered while there are at most 20).
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 3) return null;
  const [a, d, n] = t.map(k.num);
  if (!(a > 0)) return null;
  const shapes = [
    k.axes(true),
    k.polygon(
      [
        [0, 0],
        [a, 0],
        [a, a],
        [0, a],
      ],
      { tone: "a", width: 2 },
    ),
    k.segment(0, 0, a / 2, 0, { tone: "a", arrow: true }),
    k.point(0, 0, { tone: "a", label: "start" }),
  ];
  let alt = `A square track of side ${t[0]} run counter-clockwise from (0, 0), a drink every ${t[1]} m`;
  let note;
  if (answer !== null) {
    const shown = Math.min(n, 1000);
    const a = k.tokens(answer, 2 * shown); // only the hand-overs drawn are read
    for (let i = 1; 2 * i <= a.length; i++) {
      const [x, y] = [a[2 * i - 2], a[2 * i - 1]];
      shapes.push(
        k.point(k.num(x), k.num(y), { tone: "answer", label: n <= 20 ? `${i}` : undefined }),
      );
    }
    alt += `; the ${n} hand-over position${n === 1 ? "" : "s"} marked`;
    if (shown < n) note = `Only the first ${shown} of ${n} hand-overs are marked.`;
  }
  return { shapes, alt: alt + ".", note };
});
