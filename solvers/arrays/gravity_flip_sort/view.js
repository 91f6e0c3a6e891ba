// Draws the columns of cubes as they stand; when the answer is given, beside them the same
// cubes after gravity pulls them to the right (the columns in ascending order).
view((input, answer, k) => {
  const t = k.tokens(input, 1);
  const n = k.num(t[0]);
  if (!(n >= 1)) throw new Error("a column count of at least 1 expected");
  // Cubes are drawn for up to 40 columns of 0 to 40 cubes; other heights are not a pile of cubes.
  if (n > 40)
    return {
      shapes: [],
      alt: `${n} columns of cubes, not drawn.`,
      note: `Too large to draw: ${n} columns; up to 40 columns of at most 40 cubes are drawn.`,
    };
  const all = k.tokens(input);
  if (all.length !== n + 1) throw new Error(`${n} heights expected`);
  const h = all.slice(1).map(k.num);
  if (h.some((v) => !(v >= 0 && v <= 40) || v % 1))
    return {
      shapes: [],
      alt: `${n} columns of cubes, not drawn.`,
      note: "Only columns of 0 to 40 cubes are drawn.",
    };
  const after = answer === null ? null : [...h].sort((a, b) => a - b);
  const top = Math.max(1, ...h);
  // The columns as given; after the turn, a second board one column to the right of the first.
  const stands = (v, r) => v >= top - r;
  const shapes = [k.grid(top, n, (r, c) => (stands(h[c], r) ? { tone: "a" } : null))];
  if (after)
    shapes.push(
      k.grid(top, n, (r, c) => (stands(after[c], r) ? { tone: "answer" } : null), {
        at: [n + 1, 0],
      }),
    );
  const cubes = h.reduce((a, b) => a + b, 0);
  const said = after ? "; on the right the same cubes after gravity turns to the right" : "";
  return { shapes, alt: `${n} column${n === 1 ? "" : "s"} of ${cubes} cubes in all${said}.` };
});
