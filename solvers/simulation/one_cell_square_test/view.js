// Draws the 4x4 grid of white (.) and black (#) cells; when the answer is given, every 2x2
// square that one repaint at most makes single-coloured (it has 0, 1, 3 or 4 black cells) is
// outlined.
view((input, answer, k) => {
  const lines = input.split("\n");
  const rows = lines.slice(0, 4);
  if (!rows.every((row) => /^[.#]{4}$/.test(row)) || lines.slice(4).join("").trim())
    throw new Error("four rows of four cells . or # expected");
  const black = (r, c) => rows[r][c] === "#";
  const shapes = [k.grid(4, 4, (r, c) => (black(r, c) ? { tone: "a" } : null))];
  let said = "";
  if (answer !== null) {
    let n = 0;
    for (let r = 0; r < 3; r++)
      for (let c = 0; c < 3; c++) {
        const dark = black(r, c) + black(r, c + 1) + black(r + 1, c) + black(r + 1, c + 1);
        if (dark === 2) continue;
        // Inset a little, so that the outlines of overlapping squares stay apart.
        const [a, b] = [0.12 + 0.04 * ((r + c) % 2), 1.88 - 0.04 * ((r + c) % 2)];
        shapes.push(
          k.polygon(
            [
              [c + a, r + a],
              [c + b, r + a],
              [c + b, r + b],
              [c + a, r + b],
            ],
            { tone: "answer", width: 2 },
          ),
        );
        n++;
      }
    said = n
      ? `; ${n} 2 by 2 square${n === 1 ? " needs" : "s need"} one repaint at most and ${n === 1 ? "is" : "are"} outlined`
      : "; no 2 by 2 square can be made one colour";
  }
  const count = rows
    .join("")
    .slice(0, 16)
    .split("")
    .filter((ch) => ch !== ".").length;
  return { shapes, alt: `A 4 by 4 grid with ${count} black cells${said}.` };
});
