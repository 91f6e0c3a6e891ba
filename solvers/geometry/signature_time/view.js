// Draws the signature: the polyline through its points in order (at most the first 2000 points;
// the rest are only counted, never read).
view((input, answer, k) => {
  const re = /\S+/g;
  const next = () => {
    const m = re.exec(input);
    return m === null ? undefined : k.num(m[0]);
  };
  const n = next();
  const papers = next();
  if (!(n >= 0) || papers === undefined) return null;
  const shown = Math.min(n, 2000);
  const line = [];
  for (let i = 0; i < shown; i++) {
    const x = next();
    const y = next();
    if (y === undefined) return null;
    line.push([x, y]);
  }
  const shapes = [k.axes(true), k.polyline(line, { tone: "a", width: 2 })];
  if (shown > 0) shapes.push(k.point(line[0][0], line[0][1], { tone: "a", label: "start" }));
  const time = answer === null ? "" : `, signed ${papers} times in ${answer.trim()} s`;
  return {
    shapes,
    alt: `A signature through ${n} point${n === 1 ? "" : "s"}${time}.`,
    note: shown < n ? `Only the first ${shown} of ${n} points are drawn.` : undefined,
  };
});
