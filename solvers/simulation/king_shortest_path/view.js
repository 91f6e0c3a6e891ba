// Draws the chessboard with the king on its start square and the target square ringed; the
// answer's moves are arrows from square to square.
view((input, answer, k) => {
  // Each square is a file letter and a rank digit; blanks between them are allowed, as when read.
  const m = /^([a-h])\s*([1-8])\s*([a-h])\s*([1-8])\s*$/.exec(input);
  if (!m) throw new Error("two squares from a1 to h8 expected");
  // Row 0 of the drawing is rank 8, so that White sits at the bottom as usual.
  const at = (file, rank) => [8 - Number(rank), file.charCodeAt(0) - 97];
  const [sr, sc] = at(m[1], m[2]);
  const [tr, tc] = at(m[3], m[4]);
  const shapes = [
    k.grid(
      8,
      8,
      (r, c) => {
        // The target is ringed on its own square colour; a walk of no move shows the king alone.
        if (r === sr && c === sc) return { tone: "a", text: "K" };
        return r === tr && c === tc ? { mark: "ring" } : null;
      },
      { checker: true, colLabels: [..."abcdefgh"], rowLabels: [..."87654321"] },
    ),
  ];
  let walk = "";
  if (answer !== null) {
    const lines = answer.trim().split(/\s+/);
    const step = { R: [0, 1], L: [0, -1], U: [-1, 0], D: [1, 0] };
    let [r, c] = [sr, sc];
    for (const move of lines.slice(1)) {
      let [nr, nc] = [r, c];
      for (const ch of move) {
        if (!step[ch]) return { shapes, alt: "An unreadable answer." };
        nr += step[ch][0];
        nc += step[ch][1];
      }
      const [x1, y1] = k.cellCentre(r, c);
      const [x2, y2] = k.cellCentre(nr, nc);
      shapes.push(k.segment(x1, y1, x2, y2, { tone: "answer", arrow: true, width: 2 }));
      [r, c] = [nr, nc];
    }
    walk = `; the king's ${lines.length - 1} moves are drawn as arrows`;
  }
  return {
    shapes,
    alt: `A chessboard with the king on ${m[1]}${m[2]} and the target ${m[3]}${m[4]} ringed${walk}.`,
  };
});
