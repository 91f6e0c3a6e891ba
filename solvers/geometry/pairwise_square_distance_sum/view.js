// Draws the points (at most the first 1000; the rest are only counted, never read).
view((input, answer, k) => {
  // Only the head of a large instance is read: the count and the points drawn.
  const t = k.tokens(input, 1 + 2 * 1000);
  const n = k.num(t[0]);
  if (!(n >= 0)) return null;
  const shown = Math.min(n, 1000);
  if (t.length < 1 + 2 * shown) return null;
  const shapes = [k.axes(true)];
  for (let i = 0; i < shown; i++)
    shapes.push(k.point(k.num(t[1 + 2 * i]), k.num(t[2 + 2 * i]), { tone: "a" }));
  const sum =
    answer === null ? "" : `; the squared distances of all pairs add up to ${answer.trim()}`;
  return {
    shapes,
    alt: `${n} point${n === 1 ? "" : "s"}${sum}.`,
    note: shown < n ? `Only the first ${shown} of ${n} points are drawn.` : undefined,
  };
});
