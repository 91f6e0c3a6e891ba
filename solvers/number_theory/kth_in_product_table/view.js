// Draws the n x m multiplication table (cell (i, j) holds i * j), at most its first 20 rows and
// columns, with the values written up to 12 x 12; when the answer is given, the cells below
// the k-th smallest value are shaded and the cells holding it are highlighted.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 3) throw new Error("n, m and k expected");
  const [n, m, kth] = t.map(k.num);
  if (!(n >= 1 && m >= 1 && kth >= 1 && kth <= n * m)) throw new Error("no such table or place");
  const rows = Math.min(n, 20);
  const cols = Math.min(m, 20);
  const v = answer === null ? null : k.num(answer.trim());
  const nth = (q) =>
    q + (q % 100 >= 11 && q % 100 <= 13 ? "th" : ["th", "st", "nd", "rd"][q % 10] || "th");
  const labels = (count) => Array.from({ length: count }, (_, i) => String(i + 1));
  const shapes = [
    k.grid(
      rows,
      cols,
      (r, c) => {
        const x = (r + 1) * (c + 1);
        const text = rows <= 12 && cols <= 12 ? String(x) : undefined;
        const tone = v === null ? undefined : x < v ? "a" : x === v ? "answer" : undefined;
        return tone || text ? { tone, text } : null;
      },
      { colLabels: labels(cols), rowLabels: labels(rows) },
    ),
  ];
  const part =
    n > 20 || m > 20
      ? `The first ${rows} rows and ${cols} columns of the ${n} by ${m}`
      : `The ${n} by ${m}`;
  const said =
    v === null
      ? ""
      : `; the values below ${v} are shaded and the cells holding ${v}, the ${nth(kth)} smallest, highlighted`;
  return {
    shapes,
    alt: `${part} multiplication table${said}.`,
    note:
      n > 20 || m > 20
        ? `Only the first ${rows} rows and ${cols} columns of the ${n} by ${m} table are drawn.`
        : undefined,
  };
});
