// Draws the cities and their roads; the answer's changes on top: each road it closes in red,
// each road it builds as a dashed line.
view((input, answer, k) => {
  const n = k.num(k.tokens(input, 1)[0]);
  if (!(n >= 1)) return null;
  if (n > 60) {
    return { shapes: [], alt: `${n} cities and ${n - 1} roads, too many to draw.`,
      note: `Too large to draw: ${n} cities (up to 60 are drawn).` };
  }
  const t = k.tokens(input, 2 * n - 1);
  if (t.length < 2 * n - 1) return null;
  const roads = [];
  for (let i = 0; i < n - 1; i++) roads.push([k.num(t[1 + 2 * i]), k.num(t[2 + 2 * i])]);
  // The answer: the count, then lines "closed-a closed-b built-a built-b".
  const a = answer ? k.tokens(answer).map(k.num) : [];
  const closed = new Set(), built = [];
  for (let i = 1; i + 3 < a.length && built.length < a[0]; i += 4) {
    const c = roads.findIndex(([x, y], j) => !closed.has(j) && x === a[i] && y === a[i + 1]);
    if (c >= 0) closed.add(c);
    built.push([a[i + 2], a[i + 3]]);
  }
  const g = k.graph(n, roads, { edgeTone: (j) => (closed.has(j) ? "b" : null) });
  const lines = built.filter(([u, v]) => g.nodes[u - 1] && g.nodes[v - 1]).map(([u, v]) =>
    k.segment(g.nodes[u - 1].x, g.nodes[u - 1].y, g.nodes[v - 1].x, g.nodes[v - 1].y, { tone: "answer", width: 2, dash: true }));
  const said = answer ? `; the answer closes ${closed.size} roads (red) and builds ${lines.length} (dashed)` : "";
  return { shapes: [...lines, g], alt: `${n} cities and ${n - 1} roads${said}.` };
});
