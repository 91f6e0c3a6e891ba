// Draws the board with the white (W) and black (B) pawns; when the answer is given, each side's
// fastest pawn with a free column ahead is drawn running to its far row, the winner's in the
// answer's colour.
view((input, answer, k) => {
  const rows = k.tokens(input);
  if (rows.length !== 8 || rows.some((row) => !/^[WB.]{8}$/.test(row)))
    throw new Error("eight rows of eight W, B or . squares expected");
  const shapes = [
    k.grid(
      8,
      8,
      (r, c) => ({ W: { tone: "a", text: "W" }, B: { tone: "b", text: "B" } })[rows[r][c]] || null,
      {
        checker: true,
      },
    ),
  ];
  let said = "";
  const winner = (answer || "").trim();
  if (winner === "A" || winner === "B") {
    // A side's best pawn: the one with the fewest moves over empty squares, the leftmost on a tie.
    const best = (pawn, dir) => {
      let found = null;
      for (let c = 0; c < 8; c++) {
        for (let r = dir > 0 ? 0 : 7; r >= 0 && r < 8; r += dir) {
          if (rows[r][c] === ".") continue;
          const moves = dir > 0 ? r : 7 - r;
          if (rows[r][c] === pawn && (!found || moves < found[2])) found = [r, c, moves];
          break;
        }
      }
      return found;
    };
    const runs = { A: [best("W", 1), 0], B: [best("B", -1), 7] };
    for (const who of ["A", "B"]) {
      const [pawn, goal] = runs[who];
      if (!pawn) continue;
      const [x1, y1] = k.cellCentre(pawn[0], pawn[1]);
      const [x2, y2] = k.cellCentre(goal, pawn[1]);
      const tone = who === winner ? { tone: "answer", width: 3 } : { tone: "muted", dash: true };
      shapes.push(k.segment(x1, y1, x2, y2, { arrow: true, ...tone }));
    }
    said = `; player ${winner}'s fastest free pawn is drawn running to the far row`;
  }
  const count = (p) => rows.join("").split(p).length - 1;
  return {
    shapes,
    alt: `An 8 by 8 board with ${count("W")} white and ${count("B")} black pawns${said}.`,
  };
});
