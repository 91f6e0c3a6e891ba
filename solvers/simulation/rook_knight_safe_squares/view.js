// Draws the chessboard with the rook (R) and the knight (N); when the answer is given, the
// squares where a second knight is safe (off the rook's lines, a knight's move from neither
// piece) are marked.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 2 || t.some((sq) => !/^[a-h][1-8]$/.test(sq)))
    throw new Error("two squares from a1 to h8 expected");
  // Columns and rows from 0, as on the board: column a is 0, row 1 is 0.
  const [rx, ry, kx, ky] = t.flatMap((sq) => [sq.charCodeAt(0) - 97, sq.charCodeAt(1) - 49]);
  const jump = (a, b, x, y) => {
    const [c, e] = [Math.abs(a - x), Math.abs(b - y)];
    return Math.abs(c - e) === 1 && c + e === 3;
  };
  const safe = (a, b) =>
    !jump(a, b, kx, ky) && !jump(a, b, rx, ry) && a !== rx && b !== ry && !(a === kx && b === ky);
  let n = 0;
  const shapes = [
    k.grid(
      8,
      8,
      (r, c) => {
        const [a, b] = [c, 7 - r];
        if (a === rx && b === ry) return { tone: "b", text: "R" };
        if (a === kx && b === ky) return { tone: "b", text: "N" };
        if (answer === null || !safe(a, b)) return null;
        n++;
        return { tone: "answer", mark: "dot" };
      },
      { checker: true, colLabels: [..."abcdefgh"], rowLabels: [..."87654321"] },
    ),
  ];
  const said = answer === null ? "" : `; the ${n} squares safe for a second knight are marked`;
  return { shapes, alt: `A chessboard with a rook on ${t[0]} and a knight on ${t[1]}${said}.` };
});
