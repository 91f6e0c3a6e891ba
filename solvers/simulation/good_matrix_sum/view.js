// Draws the n x n matrix with its good elements (both diagonals, the middle row and the middle
// column) highlighted, and the values written in the cells while they fit.
view((input, answer, k) => {
  const t = k.tokens(input);
  const n = k.num(t[0]);
  if (!(n >= 1 && n <= 101 && n % 2 === 1) || t.length !== n * n + 1)
    throw new Error("an odd order up to 101 and its n*n elements expected");
  const mid = (n - 1) / 2;
  const good = (r, c) => r === c || r + c === n - 1 || r === mid || c === mid;
  const sum = answer === null ? "" : `; they sum to ${answer.trim()}`;
  const alt = `A ${n} by ${n} matrix with its ${n === 1 ? "1 good element" : `${4 * n - 3} good elements`} highlighted${sum}.`;
  // A matrix of up to 61 x 61 cells is drawn cell by cell, its values written up to 15 x 15.
  if (n <= 61) {
    const text = (r, c) => (n <= 15 ? t[1 + r * n + c] : undefined);
    const shapes = [
      k.grid(n, n, (r, c) => (good(r, c) ? { tone: "a", text: text(r, c) } : { text: text(r, c) })),
    ];
    return {
      shapes,
      alt,
      note: n <= 15 ? undefined : `The values are not written in a matrix larger than 15 by 15.`,
    };
  }
  // Larger: its outline and the four good lines only.
  const shapes = [
    k.polygon(
      [
        [0, 0],
        [n, 0],
        [n, n],
        [0, n],
      ],
      { tone: "muted" },
    ),
    k.segment(0, 0, n, n, { tone: "a", width: 3 }),
    k.segment(0, n, n, 0, { tone: "a", width: 3 }),
    k.segment(0, n / 2, n, n / 2, { tone: "a", width: 3 }),
    k.segment(n / 2, 0, n / 2, n, { tone: "a", width: 3 }),
  ];
  return {
    shapes,
    alt,
    note: `Too large to draw cell by cell: a ${n} by ${n} matrix; only its outline and its four good lines are drawn.`,
  };
});
