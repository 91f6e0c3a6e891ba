// Draws the n x m grid; when the answer is given, each of its k tubes is a line through its
// cells, in turning colours, so that the grid is seen covered by them.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 3) throw new Error("n, m and k expected");
  const [n, m, tubes] = t.map(k.num);
  if (!(n >= 2 && n <= 300 && m >= 2 && m <= 300 && tubes >= 1 && 2 * tubes <= n * m))
    throw new Error("no such grid or number of tubes");
  const size = `${n} by ${m}`;
  const plural = tubes === 1 ? "1 tube" : `${tubes} tubes`;
  // Up to 1600 cells (40 x 40) the grid and every tube are drawn; beyond that only the grid's outline.
  if (n * m > 1600)
    return {
      shapes: [
        k.polygon(
          [
            [0, 0],
            [m, 0],
            [m, n],
            [0, n],
          ],
          { tone: "muted" },
        ),
      ],
      alt: `The outline of a ${size} grid to be split into ${plural}.`,
      note: `Too large to draw cell by cell: a ${size} grid; only its outline is drawn.`,
    };
  const shapes = [k.grid(n, m, () => null)];
  if (answer === null) return { shapes, alt: `A ${size} grid to be split into ${plural}.` };
  const lines = answer.trim().split("\n");
  const tones = ["a", "b", "c", "d"];
  lines.forEach((line, i) => {
    // A tube's line: its cell count, then the row and column of each cell, from 1.
    const v = line.trim().split(/\s+/).map(Number);
    const points = [];
    for (let j = 1; j + 1 < v.length; j += 2) points.push(k.cellCentre(v[j] - 1, v[j + 1] - 1));
    shapes.push(k.polyline(points, { tone: tones[i % 4], width: 3 }));
  });
  return {
    shapes,
    alt: `A ${size} grid covered by ${lines.length === 1 ? "1 tube" : `${lines.length} tubes`}, each drawn as a line through its cells.`,
  };
});
