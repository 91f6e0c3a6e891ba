// Draws the cities with the forbidden pairs as red links; the answer's roads from its centre as
// dashed lines beneath them.
view((input, answer, k) => {
  const [n, m] = k.tokens(input, 2).map(k.num);
  if (!(n >= 1) || !(m >= 0)) return null;
  if (n > 60 || m > 240) {
    return { shapes: [], alt: `${n} cities with ${m} forbidden pairs, too many to draw.`,
      note: `Too large to draw: ${n} cities and ${m} forbidden pairs (up to 60 cities are drawn).` };
  }
  const t = k.tokens(input, 2 + 2 * m);
  if (t.length < 2 + 2 * m) return null;
  const pairs = [];
  for (let i = 0; i < m; i++) pairs.push([k.num(t[2 + 2 * i]), k.num(t[3 + 2 * i])]);
  const g = k.graph(n, pairs, { edgeTone: () => "b" });
  // The answer: its count, then roads "centre city".
  const a = answer ? k.tokens(answer).map(k.num) : [];
  const roads = [];
  for (let i = 1; i + 1 < a.length && roads.length < a[0]; i += 2) {
    const [u, v] = [g.nodes[a[i] - 1], g.nodes[a[i + 1] - 1]];
    if (u && v) roads.push(k.segment(u.x, u.y, v.x, v.y, { tone: "answer", width: 2, dash: true }));
  }
  const said = answer ? `; the answer's ${roads.length} roads from city ${a[1] || "-"} dashed` : "";
  return { shapes: [...roads, g], alt: `${n} cities with ${m} forbidden pairs in red${said}.` };
});
