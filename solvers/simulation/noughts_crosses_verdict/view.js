// Draws the 3x3 board with its crosses and noughts; when the answer is a win, the winner's
// complete lines are struck through.
view((input, answer, k) => {
  const rows = k.tokens(input);
  if (rows.length !== 3 || rows.some((row) => !/^[.X0O]{3}$/.test(row)))
    throw new Error("three rows of three cells expected");
  const cell = (r, c) => rows[r][c];
  // Crosses and noughts are the board's marks in colours of their own; the letter O is not a
  // nought and is shown as it stands.
  const marks = {
    X: { mark: "cross", markTone: "a" },
    0: { mark: "ring", markTone: "b" },
    O: { text: "O" },
  };
  const shapes = [k.grid(3, 3, (r, c) => marks[cell(r, c)] || null)];
  const count = (mark) => rows.join("").split(mark).length - 1;
  const [x, o] = [count("X"), count("0")];
  let struck = "";
  const winner = { "the first player won": "X", "the second player won": "0" }[
    (answer || "").trim()
  ];
  if (winner) {
    // Each line by its two end cells (row, column, row, column): rows, columns, diagonals.
    const lines = [
      [0, 0, 0, 2],
      [1, 0, 1, 2],
      [2, 0, 2, 2],
      [0, 0, 2, 0],
      [0, 1, 2, 1],
      [0, 2, 2, 2],
      [0, 0, 2, 2],
      [0, 2, 2, 0],
    ];
    let n = 0;
    for (const [r1, c1, r2, c2] of lines) {
      const [rm, cm] = [(r1 + r2) / 2, (c1 + c2) / 2];
      if (cell(r1, c1) !== winner || cell(rm, cm) !== winner || cell(r2, c2) !== winner) continue;
      const [x1, y1] = k.cellCentre(r1, c1);
      const [x2, y2] = k.cellCentre(r2, c2);
      shapes.push(k.segment(x1, y1, x2, y2, { tone: "answer", width: 3 }));
      n++;
    }
    struck = `; the winner's ${n === 1 ? "line is" : n + " lines are"} struck through`;
  }
  return {
    shapes,
    alt: `A noughts and crosses board with ${x} cross${x === 1 ? "" : "es"} and ${o} nought${o === 1 ? "" : "s"}${struck}.`,
  };
});
