// Draws the 8x8 board of white and black cells; when the answer is given, every pair of equal
// neighbours in a row (what stops that row from alternating) is joined by a line.
view((input, answer, k) => {
  // The 64 cells are read one by one, with any white space between them skipped.
  const cells = input.replace(/\s+/g, "");
  if (!/^[WB]{64}$/.test(cells)) throw new Error("64 cells W or B expected");
  const at = (r, c) => cells[8 * r + c];
  const shapes = [k.grid(8, 8, (r, c) => (at(r, c) === "B" ? { tone: "a" } : null))];
  let said = "";
  if (answer !== null) {
    let pairs = 0;
    for (let r = 0; r < 8; r++)
      for (let c = 1; c < 8; c++)
        if (at(r, c) === at(r, c - 1)) {
          const [x1, y1] = k.cellCentre(r, c - 1);
          const [x2, y2] = k.cellCentre(r, c);
          shapes.push(k.segment(x1, y1, x2, y2, { tone: "answer", width: 3 }));
          pairs++;
        }
    said = pairs
      ? `; ${pairs} pair${pairs === 1 ? "" : "s"} of equal neighbours in a row ${pairs === 1 ? "is" : "are"} joined by lines`
      : "; every row alternates";
  }
  const black = cells.split("B").length - 1;
  return { shapes, alt: `An 8 by 8 board with ${black} black cells${said}.` };
});
