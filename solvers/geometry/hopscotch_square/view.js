// Draws the court's squares, numbered, around the stone's row (the rows from the bottom while the
// stone is low), and the stone; with an answer other than -1, its square is filled.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 3) return null;
  const [a, x, y] = t.map(k.num);
  if (!(a > 0)) return null;
  const row = Math.max(1, Math.floor(y / a) + 1);
  const first = row > 6 ? row - 3 : 1;
  const last = Math.max(first + 4, row + 1);
  const hit = answer === null ? NaN : Number(answer.trim());
  const shapes = [k.axes(true)];
  const square = (x0, r, n) => {
    const y0 = (r - 1) * a;
    shapes.push(
      k.polygon(
        [
          [x0, y0],
          [x0 + a, y0],
          [x0 + a, y0 + a],
          [x0, y0 + a],
        ],
        n === hit ? { tone: "answer", fill: true, width: 2 } : { tone: "a" },
      ),
      k.text(x0 + a / 2, y0 + a / 2, `${n}`, { size: "small" }),
    );
  };
  for (let r = first; r <= last; r++) {
    const n = r + Math.floor(r / 2) - 1;
    if (r <= 2 || r % 2 === 0) square(-a / 2, r, r === 1 ? 1 : n);
    else (square(-a, r, n), square(0, r, n + 1));
  }
  shapes.push(k.point(x, y, { tone: "b", label: "stone" }));
  const where = Number.isInteger(hit)
    ? hit > 0
      ? `; it lies inside square ${hit}`
      : "; it lies on a border or outside the court"
    : "";
  return {
    shapes,
    alt: `A hopscotch court of squares of side ${t[0]} and a stone at (${t[1]}, ${t[2]})${where}.`,
    note: first > 1 ? `Only rows ${first} to ${last} of the court are drawn.` : undefined,
  };
});
