// Draws the line of cells with each portal as an arc over it, from cell i to i + a_i; the target
// cell in red. After an answer, the chain of portals followed from cell 1 is drawn in the
// answer's colour.
view((input, answer, k) => {
  const CAP = 200;
  const [n, target] = k.tokens(input, 2).map(k.num);
  if (!(n >= 1) || !(target >= 1 && target <= n)) return null;
  const shown = Math.min(n, CAP);
  const t = k.tokens(input, 2 + shown - 1);
  if (t.length < 2 + Math.min(n - 1, shown - 1)) return null;
  const to = [0];
  for (let i = 1; i < shown; i++) to.push(i + k.num(t[1 + i]));
  // The chain from cell 1, as far as the drawn cells go; it stops where a portal reaches the
  // target.
  const chain = new Set();
  for (let c = 1; c < shown && c !== target; c = to[c]) chain.add(c);
  const shapes = [];
  for (let i = 1; i < shown; i++) {
    const j = to[i];
    if (j > shown) continue;
    shapes.push(k.arc((i + j) / 2, 0, (j - i) / 2, 0, Math.PI, { tone: answer && chain.has(i) ? "answer" : "muted", width: answer && chain.has(i) ? 2 : 1 }));
  }
  for (let i = 1; i <= shown; i++) {
    shapes.push(k.point(i, 0, { tone: i === target ? "b" : i === 1 ? "a" : "muted", label: shown <= 30 || i === 1 || i === target ? String(i) : undefined }));
  }
  return {
    shapes,
    alt: `A line of ${n} cells with ${n - 1} portals; cell 1 to reach cell ${target} (red)` +
      (answer ? `; the chain followed from cell 1 marked, the answer ${answer.trim()}.` : "."),
    note: n > CAP ? `Only the first ${CAP} of ${n} cells and their portals within them are drawn.` : undefined,
  };
});
