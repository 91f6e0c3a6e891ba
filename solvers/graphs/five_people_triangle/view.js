// Draws the five people and who knows whom. After "WIN" the first triple that decides it is
// marked: three who all know each other (their links), or three strangers (dashed lines).
view((input, answer, k) => {
  const t = k.tokens(input, 21);
  const m = k.num(t[0]);
  if (!(m >= 0 && m <= 10) || t.length < 1 + 2 * m) return null;
  const pairs = [], knows = new Set();
  for (let i = 0; i < m; i++) {
    const a = k.num(t[1 + 2 * i]), b = k.num(t[2 + 2 * i]);
    pairs.push([a, b]), knows.add(a * 6 + b), knows.add(b * 6 + a);
  }
  let triple = null, friends = false;
  if (answer && answer.trim() === "WIN")
    for (let p = 1; p <= 5 && !triple; p++)
      for (let q = p + 1; q <= 5 && !triple; q++)
        for (let s = q + 1; s <= 5 && !triple; s++) {
          const n = [[p, q], [q, s], [s, p]].filter(([a, b]) => knows.has(a * 6 + b)).length;
          if (n === 3 || n === 0) (triple = [p, q, s]), (friends = n === 3);
        }
  const inTriple = (a, b) => triple && triple.includes(a) && triple.includes(b);
  const g = k.graph(5, pairs, {
    nodeTone: (v) => (triple && triple.includes(v) ? "answer" : null),
    edgeTone: (i) => (friends && inTriple(...pairs[i]) ? "answer" : null),
  });
  const strangers = triple && !friends
    ? [[0, 1], [1, 2], [2, 0]].map(([i, j]) => {
        const u = g.nodes[triple[i] - 1], v = g.nodes[triple[j] - 1];
        return k.segment(u.x, u.y, v.x, v.y, { tone: "answer", dash: true, width: 2 });
      })
    : [];
  const said = triple ? `; ${triple.join(", ")} ${friends ? "all know each other" : "are strangers"}, marked`
    : answer && answer.trim() === "FAIL" ? "; no three all know or all do not know each other" : "";
  return { shapes: [...strangers, g], alt: `Five people and ${m} pairs who know each other${said}.` };
});
