// Draws the three points; with an answer, an axis-parallel polyline through them of that many
// segments.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 6) return null;
  const v = t.map(k.num);
  const p = [0, 1, 2].map((i) => [v[2 * i], v[2 * i + 1]]);
  const shapes = [k.axes(true)];
  const n = answer === null ? 0 : Number(answer.trim());
  const between = (c, a, b) => Math.min(a, b) < c && c < Math.max(a, b);
  const by = (j) => [...p].sort((u, w) => u[j] - w[j]);
  let line = null;
  if (n === 1) {
    // One line through all three: from the first to the last along it.
    const [f, , l] = by(p[0][0] === p[1][0] ? 1 : 0);
    line = [f, l];
  } else if (n === 2) {
    // Two points b, c on one line along axis j (row j equal) and the third, e, level with or beyond
    // one end: e to the corner on that line, then along it to the far end.
    for (const j of [0, 1])
      for (const [b, c, e] of [
        [p[0], p[1], p[2]],
        [p[1], p[2], p[0]],
        [p[2], p[0], p[1]],
      ]) {
        if (line || b[j] !== c[j] || between(e[1 - j], b[1 - j], c[1 - j])) continue;
        const corner = j === 0 ? [b[0], e[1]] : [e[0], b[1]];
        const far = Math.abs(b[1 - j] - e[1 - j]) > Math.abs(c[1 - j] - e[1 - j]) ? b : c;
        line = [e, corner, far];
      }
  } else if (n === 3) {
    // Along the axis where the points' coordinates differ: from the first, across at the middle
    // one's level, to the last.
    const j = new Set(p.map((q) => q[0])).size === 3 ? 0 : 1;
    const [f, m, l] = by(j);
    line = j === 0 ? [f, [f[0], m[1]], [l[0], m[1]], l] : [f, [m[0], f[1]], [m[0], l[1]], l];
  }
  if (line) shapes.push(k.polyline(line, { tone: "answer", width: 2 }));
  p.forEach((q, i) => shapes.push(k.point(q[0], q[1], { tone: "a", label: `${i + 1}` })));
  const alt = `Three points${line ? `, joined by a polyline of ${n} axis-parallel segment${n === 1 ? "" : "s"}` : ""}.`;
  return { shapes, alt };
});
