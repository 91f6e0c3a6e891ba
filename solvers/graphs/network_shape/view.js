// Draws the network: its nodes and links, laid out as a circle or by forces. After an answer the
// shape it names is marked: a star's centre, or every link of a bus or a ring.
view((input, answer, k) => {
  const [n, m] = k.tokens(input, 2).map(k.num);
  if (!(n >= 1) || !(m >= 0)) return null;
  if (n > 60 || m > 240) {
    return {
      shapes: [],
      alt: `A network of ${n} nodes and ${m} links, too large to draw.`,
      note: `Too large to draw: ${n} nodes and ${m} links (up to 60 nodes and 240 links are drawn).`,
    };
  }
  const t = k.tokens(input, 2 + 2 * m);
  if (t.length < 2 + 2 * m) return null;
  const edges = [],
    degree = new Array(n + 1).fill(0);
  for (let i = 0; i < m; i++) {
    const u = k.num(t[2 + 2 * i]),
      v = k.num(t[3 + 2 * i]);
    (edges.push([u, v]), degree[u]++, degree[v]++);
  }
  const shape = answer ? answer.trim().split(" ")[0] : null;
  const centre = shape === "star" ? degree.indexOf(Math.max(...degree)) : 0;
  const g = k.graph(n, edges, {
    nodeTone: (v) => (v === centre ? "answer" : null),
    edgeTone: () => (shape === "bus" || shape === "ring" ? "answer" : null),
  });
  const said = shape
    ? shape === "unknown"
      ? "; it is none of bus, ring or star"
      : `; a ${shape}, marked`
    : "";
  return { shapes: [g], alt: `A network of ${n} nodes and ${m} links${said}.` };
});
