// The instance is only the sizes (n, p) of each test: the drawing is the answer's graph for the
// first test, its n vertices with the 2n + p edges the answer lists.
view((input, answer, k) => {
  const t = k.tokens(input, 3).map(k.num);
  if (t.length < 3 || !(t[0] >= 1)) return null;
  const [tests, n, p] = t;
  const more = tests > 1 ? ` (the first of ${tests} tests)` : "";
  if (n > 60) {
    return { shapes: [], alt: `A graph of ${n} vertices${more}, too large to draw.`,
      note: `Too large to draw: ${n} vertices (up to 60 are drawn).` };
  }
  const edges = [];
  if (answer) {
    const a = k.tokens(answer, 2 * (2 * n + p)).map(k.num);
    for (let i = 0; i + 1 < a.length; i += 2) edges.push([a[i], a[i + 1]]);
  }
  return {
    shapes: [k.graph(n, edges, { edgeTone: () => "answer" })],
    alt: `${n} vertices${more}` + (answer ? ` and the answer's ${edges.length} edges.` : "; run it to see the edges."),
    note: tests > 1 ? `Only the first of the ${tests} tests is drawn.` : undefined,
  };
});
