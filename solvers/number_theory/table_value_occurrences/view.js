// Draws the n x n multiplication table (cell (i, j) holds i * j), at most its first 20 rows and
// columns, with the values written up to 12 x 12; when the answer is given, the cells holding
// x are highlighted.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 2 || t.some((v) => !/^[-+]?\d+$/.test(v))) throw new Error("n and x expected");
  // Both may be far beyond 2^53: they are compared exactly as big integers.
  const [n, x] = t.map((v) => BigInt(v));
  if (n < 1n) return null;
  const size = n > 20n ? 20 : Number(n);
  const shapes = [
    k.grid(
      size,
      size,
      (r, c) => {
        const v = BigInt((r + 1) * (c + 1));
        const text = size <= 12 ? String(v) : undefined;
        return answer !== null && v === x ? { tone: "answer", text } : text ? { text } : null;
      },
      {
        colLabels: Array.from({ length: size }, (_, i) => String(i + 1)),
        rowLabels: Array.from({ length: size }, (_, i) => String(i + 1)),
      },
    ),
  ];
  const said = answer === null ? "" : `; the cells holding ${x} are highlighted`;
  const part = n > 20n ? `The first 20 rows and columns of the ${n} by ${n}` : `The ${n} by ${n}`;
  return {
    shapes,
    alt: `${part} multiplication table${said}.`,
    note: n > 20n ? `Only the first 20 of the ${n} rows and columns are drawn.` : undefined,
  };
});
