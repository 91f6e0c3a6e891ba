// Draws the reduction tree of the 2^n values, each node with its value before the queries and
// its operation (OR just above the values, then XOR, OR, ...) beside its level; the leaves the
// queries assign are marked. After an answer, every node a query recomputes is marked too, and
// the root shows the last value printed.
view((input, answer, k) => {
  const [n, m] = k.tokens(input, 2).map(k.num);
  if (!(n >= 0 && n <= 17) || !(m >= 0)) return null;
  const leaves = 2 ** n, levels = Math.min(n, 4); // levels drawn below the root
  // Every value counts towards the nodes drawn: past 2^10 values reading them all takes too long.
  if (n > 10) {
    return { shapes: [], alt: `A reduction tree of ${leaves} values, too large to draw.`,
      note: `Too large to draw: ${leaves} values (trees of up to 1024 values are drawn, their top 5 levels).` };
  }
  const t = k.tokens(input, 2 + leaves + 2 * Math.min(m, 500));
  if (t.length < 2 + leaves + 2 * Math.min(m, 500)) return null;
  const tree = new Array(2 * leaves);
  for (let i = 0; i < leaves; i++) tree[leaves + i] = k.num(t[2 + i]);
  for (let v = leaves - 1; v >= 1; v--) {
    const h = n - Math.floor(Math.log2(v)); // the node's height above the leaves
    tree[v] = h % 2 ? tree[2 * v] | tree[2 * v + 1] : tree[2 * v] ^ tree[2 * v + 1];
  }
  // Nodes 1 .. 2^(levels+1) - 1 of the heap, drawn as a tree.
  const shown = 2 ** (levels + 1) - 1, marked = new Set(), touched = new Set();
  for (let q = 0; q < Math.min(m, 500); q++) {
    const p = k.num(t[2 + leaves + 2 * q]);
    for (let v = leaves + p - 1; v >= 1; v = Math.floor(v / 2)) if (v <= shown) (v === leaves + p - 1 ? marked : touched).add(v);
  }
  const edges = [];
  for (let v = 2; v <= shown; v++) edges.push([Math.floor(v / 2), v]);
  const lines = answer ? k.tokens(answer) : [];
  const g = k.graph(shown, edges, {
    tree: true,
    labels: Array.from({ length: shown }, (_, v) => String(v === 0 && lines.length ? lines[lines.length - 1] : tree[v + 1])),
    nodeTone: (v) => (marked.has(v) ? "b" : answer && touched.has(v) ? "answer" : null),
  });
  const ops = [];
  for (let d = 0; d < levels + 1 && d < n; d++) ops.push(k.text(-1.2, d * 1.2, (n - d) % 2 ? "OR" : "XOR", { size: "small" }));
  return {
    shapes: [g, ...ops],
    alt: `The reduction tree of ${leaves} values with ${m} queries; the assigned leaves in red` +
      (lines.length ? `, the recomputed nodes marked, the root showing the last answer ${lines[lines.length - 1]}.` : "."),
    note: n > levels ? `Only the top ${levels + 1} of the ${n + 1} levels are drawn.` : undefined,
  };
});
