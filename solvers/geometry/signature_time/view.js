// Draws the signature: the polyline through its points in order (at most the first 2000 points;
// the rest are only counted, never read).
view((input, answer, k) => {
  // Only the head of a large instance is read: the counts and the points drawn.
  const t = k.tokens(input, 2 + 2 * 2000);
  if (t.length < 2) return null;
  const [n, papers] = [k.num(t[0]), k.num(t[1])];
  if (!(n >= 0)) return null;
  const shown = Math.min(n, 2000);
  if (t.length < 2 + 2 * shown) return null;
  const line = [];
  for (let i = 0; i < shown; i++) line.push([k.num(t[2 + 2 * i]), k.num(t[3 + 2 * i])]);
  const shapes = [k.axes(true), k.polyline(line, { tone: "a", width: 2 })];
  if (shown > 0) shapes.push(k.point(line[0][0], line[0][1], { tone: "a", label: "start" }));
  const time = answer === null ? "" : `, signed ${papers} times in ${answer.trim()} s`;
  return {
    shapes,
    alt: `A signature through ${n} point${n === 1 ? "" : "s"}${time}.`,
    note: shown < n ? `Only the first ${shown} of ${n} points are drawn.` : undefined,
  };
});
