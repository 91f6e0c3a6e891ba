// Draws the points (at most the first 1000; the rest are only counted, never read).
view((input, answer, k) => {
  const re = /\S+/g;
  const next = () => {
    const m = re.exec(input);
    return m === null ? undefined : k.num(m[0]);
  };
  const n = next();
  if (!(n >= 0)) return null;
  const shown = Math.min(n, 1000);
  const shapes = [k.axes(true)];
  for (let i = 0; i < shown; i++) {
    const x = next();
    const y = next();
    if (y === undefined) return null;
    shapes.push(k.point(x, y, { tone: "a" }));
  }
  const sum =
    answer === null ? "" : `; the squared distances of all pairs add up to ${answer.trim()}`;
  return {
    shapes,
    alt: `${n} point${n === 1 ? "" : "s"}${sum}.`,
    note: shown < n ? `Only the first ${shown} of ${n} points are drawn.` : undefined,
  };
});
