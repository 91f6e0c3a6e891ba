// Draws the 5x5 matrix with its values, the 1 highlighted and the centre ringed; the answer's
// moves are arrows, the row swaps first and then the column swaps, carrying the 1 to the centre.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 25) throw new Error("25 numbers expected");
  const v = t.map(k.num);
  const at = v.indexOf(1);
  const [i, j] = [Math.floor(at / 5), at % 5];
  const shapes = [
    k.grid(5, 5, (r, c) => ({
      tone: 5 * r + c === at ? "a" : undefined,
      text: String(v[5 * r + c]),
      mark: r === 2 && c === 2 ? "ring" : undefined,
    })),
  ];
  let said = "";
  if (answer !== null && at >= 0) {
    const path = [[i, j]];
    while (path[path.length - 1][0] !== 2)
      path.push([path[path.length - 1][0] + Math.sign(2 - i), j]);
    while (path[path.length - 1][1] !== 2)
      path.push([2, path[path.length - 1][1] + Math.sign(2 - j)]);
    for (let s = 1; s < path.length; s++) {
      const [x1, y1] = k.cellCentre(...path[s - 1]);
      const [x2, y2] = k.cellCentre(...path[s]);
      shapes.push(k.segment(x1, y1, x2, y2, { tone: "answer", arrow: true, width: 2 }));
    }
    said = `; its ${path.length - 1} move${path.length === 2 ? " is" : "s are"} drawn as arrows`;
  }
  const where = at < 0 ? "no 1" : `the 1 in row ${i + 1}, column ${j + 1}`;
  return { shapes, alt: `A 5 by 5 matrix with ${where} and the centre ringed${said}.` };
});
