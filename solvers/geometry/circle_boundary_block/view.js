// Draws the circle of radius n and, while n is at most 15, the integer points around it: the
// special ones (within distance n of the origin) filled, the others muted.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 1) return null;
  const n = k.num(t[0]);
  if (!(n >= 0)) return null;
  const shapes = [k.axes(true), k.circle(0, 0, n, { tone: "a" })];
  let special = 0;
  if (n <= 15)
    for (let x = -n - 1; x <= n + 1; x++)
      for (let y = -n - 1; y <= n + 1; y++) {
        const inside = x * x + y * y <= n * n;
        special += inside;
        shapes.push(k.point(x, y, { tone: inside ? "a" : "muted" }));
      }
  const block = answer === null ? "" : `; ${answer.trim()} points must be blocked to cut them off`;
  return {
    shapes,
    alt: `The circle of radius ${t[0]}${n <= 15 ? ` and the ${special} special integer points in it` : ""}${block}.`,
    note: n > 15 ? "The integer points are drawn only for a radius up to 15." : undefined,
  };
});
