// Draws the 8x8 board with its black squares; the answer's strokes (every all-black row and
// column, or only the eight rows when the whole board is black) are lines through them.
view((input, answer, k) => {
  const rows = k.tokens(input);
  if (rows.length !== 8 || rows.some((row) => !/^[WB]{8}$/.test(row)))
    throw new Error("eight rows of eight W or B squares expected");
  const shapes = [k.grid(8, 8, (r, c) => (rows[r][c] === "B" ? { tone: "a" } : null))];
  let said = "";
  if (answer !== null) {
    const full = [0, 1, 2, 3, 4, 5, 6, 7];
    const blackRows = full.filter((r) => !rows[r].includes("W"));
    const blackCols = full.filter((c) => rows.every((row) => row[c] === "B"));
    for (const r of blackRows)
      shapes.push(k.segment(0, r + 0.5, 8, r + 0.5, { tone: "answer", width: 3 }));
    // An all-black board needs its rows only.
    if (blackCols.length < 8)
      for (const c of blackCols)
        shapes.push(k.segment(c + 0.5, 0, c + 0.5, 8, { tone: "answer", width: 3 }));
    const n = shapes.length - 1;
    said = `; the ${n} stroke${n === 1 ? "" : "s"} that paint it are drawn as lines`;
  }
  const black = rows.join("").split("B").length - 1;
  return { shapes, alt: `An 8 by 8 board with ${black} black squares${said}.` };
});
