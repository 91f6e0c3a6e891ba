// Draws the circle at its start and (dashed) at its goal, and the straight way between the centres;
// with an answer, where the centre stands after each move of up to 2r (drawn while there are at
// most 500 moves).
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 5) return null;
  const [r, x, y, gx, gy] = t.map(k.num);
  const shapes = [
    k.axes(true),
    k.segment(x, y, gx, gy, { tone: "muted", dash: true }),
    k.circle(x, y, r, { tone: "a" }),
    k.circle(gx, gy, r, { tone: "b", dash: true }),
  ];
  let alt = `A circle of radius ${t[0]} to be moved from (${t[1]}, ${t[2]}) to (${t[3]}, ${t[4]})`;
  let note;
  const moves = answer === null ? NaN : Number(answer.trim());
  if (Number.isInteger(moves) && moves >= 0) {
    const dist = Math.hypot(gx - x, gy - y);
    if (moves <= 500) {
      // Each move carries the centre 2r further; the last one the rest of the way.
      for (let i = 1; i <= moves; i++) {
        const f = i === moves ? 1 : (2 * r * i) / dist;
        shapes.push(
          k.point(x + (gx - x) * f, y + (gy - y) * f, {
            tone: "answer",
            label: moves <= 20 ? `${i}` : undefined,
          }),
        );
      }
    } else note = `The ${moves} moves are too many to mark one by one.`;
    alt += `; ${moves} move${moves === 1 ? "" : "s"}${moves > 0 && moves <= 500 ? ", the centre after each marked" : ""}`;
  }
  shapes.push(k.point(x, y, { tone: "a" }), k.point(gx, gy, { tone: "b" }));
  return { shapes, alt: alt + ".", note };
});
