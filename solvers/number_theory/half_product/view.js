// Draws the M x N board; when the answer is given, one way to lay that many 2x1 tiles: along
// the rows when a row is even, otherwise down the columns when a column is even, otherwise
// along the rows but the last column, which takes tiles down it.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 2) throw new Error("M and N expected");
  const [rows, cols] = t.map(k.num);
  if (!(rows >= 1 && rows <= cols && cols <= 16))
    throw new Error("sides 1 <= M <= N <= 16 expected");
  const shapes = [k.grid(rows, cols, () => null)];
  // A tile over the cells from (r, c) to (r2, c2), inset so that neighbouring tiles stay apart.
  const tile = (r, c, r2, c2) =>
    k.polygon(
      [
        [c + 0.1, r + 0.1],
        [c2 + 0.9, r + 0.1],
        [c2 + 0.9, r2 + 0.9],
        [c + 0.1, r2 + 0.9],
      ],
      { tone: "answer", fill: true },
    );
  if (answer !== null) {
    if (cols % 2 === 0 || rows % 2 === 1)
      for (let r = 0; r < rows; r++)
        for (let c = 0; c + 1 < cols; c += 2) shapes.push(tile(r, c, r, c + 1));
    else
      for (let c = 0; c < cols; c++)
        for (let r = 0; r + 1 < rows; r += 2) shapes.push(tile(r, c, r + 1, c));
    if (cols % 2 === 1 && rows % 2 === 1)
      for (let r = 0; r + 1 < rows; r += 2) shapes.push(tile(r, cols - 1, r + 1, cols - 1));
  }
  const laid = shapes.length - 1;
  const said =
    answer === null ? "" : ` with ${laid} tile${laid === 1 ? "" : "s"} of 2 by 1 laid on it`;
  return { shapes, alt: `A ${rows} by ${cols} board${said}.` };
});
