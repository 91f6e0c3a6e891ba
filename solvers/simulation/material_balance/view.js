// Draws the chess position with White's pieces (capital letters) and Black's (small letters)
// on squares of two tones, and the two material totals under the board.
view((input, answer, k) => {
  const rows = k.tokens(input);
  if (rows.length !== 8 || rows.some((row) => row.length !== 8))
    throw new Error("eight rows of eight squares expected");
  const weight = { q: 9, r: 5, b: 3, n: 3, p: 1, k: 0 };
  const total = { a: 0, b: 0 };
  const side = (ch) => (ch in weight ? "b" : ch.toLowerCase() in weight ? "a" : null);
  for (const ch of rows.join("")) if (side(ch)) total[side(ch)] += weight[ch.toLowerCase()];
  const shapes = [
    k.grid(
      8,
      8,
      (r, c) => {
        const ch = rows[r][c];
        if (ch === ".") return null;
        // Anything that is not a piece weighs nothing and is shown as it stands.
        return side(ch) ? { tone: side(ch), text: ch } : { tone: "muted", text: ch };
      },
      { checker: true, colLabels: [..."abcdefgh"], rowLabels: [..."87654321"] },
    ),
    k.text(4, 8.9, `White ${total.a}, Black ${total.b}`, { size: 0.4 }),
  ];
  const pieces = (s) =>
    rows
      .join("")
      .split("")
      .filter((ch) => side(ch) === s).length;
  return {
    shapes,
    alt: `A chessboard with ${pieces("a")} white and ${pieces("b")} black pieces; White's material is ${total.a} and Black's ${total.b}.`,
  };
});
