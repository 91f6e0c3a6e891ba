// Draws the 2x2 square with its six target sums: each row's on its right, each column's below
// it, the main diagonal's (top-left to bottom-right) at the bottom right and the other
// diagonal's at the bottom left; the answer's gems fill the square.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 6) throw new Error("six target sums expected");
  const [r1, r2, c1, c2, d1, d2] = t.map(k.num);
  const gems = answer === null || answer.trim() === "-1" ? null : answer.trim().split(/\s+/);
  const shapes = [
    k.grid(2, 2, (r, c) => (gems ? { tone: "answer", text: gems[2 * r + c] } : null)),
    k.text(2.3, 0.5, r1, { size: 0.16 }),
    k.text(2.3, 1.5, r2, { size: 0.16 }),
    k.text(0.5, 2.3, c1, { size: 0.16 }),
    k.text(1.5, 2.3, c2, { size: 0.16 }),
    k.text(2.3, 2.3, `↘ ${d1}`, { size: 0.16 }),
    k.text(-0.3, 2.3, `${d2} ↙`, { size: 0.16 }),
  ];
  const said = gems
    ? `, filled with the gems ${gems.join(", ")}`
    : answer === null
      ? ""
      : "; no four different gems meet them";
  return {
    shapes,
    alt: `A 2 by 2 square with row sums ${r1} and ${r2}, column sums ${c1} and ${c2} and diagonal sums ${d1} and ${d2}${said}.`,
  };
});
