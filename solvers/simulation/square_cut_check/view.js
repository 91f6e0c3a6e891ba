// Draws the square board of side 2n with its marked cell and its four central cells; when the
// answer is YES, a cut into two equal halves that keeps off the marked cell is drawn: the
// middle line across the board between the rows, or between the columns when the marked cell
// lies in one of the two central rows.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 3) throw new Error("the side, a row and a column expected");
  const [s, x, y] = t.map(k.num);
  if (!(s >= 2 && s % 2 === 0 && x >= 1 && x <= s && y >= 1 && y <= s))
    throw new Error("no such board or cell");
  const h = s / 2;
  const central = (v) => v === h || v === h + 1;
  const cut = (answer || "").trim() === "YES" ? (central(x) ? "columns" : "rows") : null;
  // Board units with row 1 at the top: cell (row, column) spans [column - 1, column] x [row - 1, row].
  const line =
    cut === "rows"
      ? k.segment(0, h, s, h, { tone: "answer", width: 3 })
      : cut
        ? k.segment(h, 0, h, s, { tone: "answer", width: 3 })
        : null;
  const said = `A ${s} by ${s} board with the cell in row ${x}, column ${y} marked and its four central cells shaded${
    cut ? `; a cut between the two middle ${cut} keeps off it` : ""
  }.`;
  if (s <= 40) {
    const shapes = [
      k.grid(s, s, (r, c) =>
        r + 1 === x && c + 1 === y
          ? { tone: "a" }
          : central(r + 1) && central(c + 1)
            ? { tone: "muted" }
            : null,
      ),
    ];
    if (line) shapes.push(line);
    return { shapes, alt: said };
  }
  // A larger board is drawn as outlines; without a grid the y axis points up, so rows are flipped.
  const box = (x0, y0, x1, y1, opts) =>
    k.polygon(
      [
        [x0, s - y0],
        [x1, s - y0],
        [x1, s - y1],
        [x0, s - y1],
      ],
      opts,
    );
  const shapes = [
    box(0, 0, s, s, { tone: "muted" }),
    box(h - 1, h - 1, h + 1, h + 1, { tone: "muted", fill: true }),
    box(y - 1, x - 1, y, x, { tone: "a", fill: true }),
    // The marked cell may be far smaller than a pixel: a point shows where it is.
    k.point(y - 0.5, s - x + 0.5, { tone: "a" }),
  ];
  if (cut === "rows") shapes.push(k.segment(0, h, s, h, { tone: "answer", width: 3 }));
  else if (cut) shapes.push(k.segment(h, 0, h, s, { tone: "answer", width: 3 }));
  return {
    shapes,
    alt: said,
    note: `Too large to draw cell by cell: a ${s} by ${s} board; its outline, the central cells and the marked cell are drawn.`,
  };
});
