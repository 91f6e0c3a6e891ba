// Draws the 8 x 8 board with its statues (S), the walker's start (bottom left) and goal (top
// right). After "WIN" a winning walk is drawn: one move per turn, while the statues fall one row
// per turn (so the walk is safe against the falling statues, not the board as drawn).
view((input, answer, k) => {
  const rows = k.tokens(input, 9);
  if (rows.length !== 8 || !rows.every((r) => /^[.S]{8}$/.test(r))) return null;
  const statue = (r, c, t) => r - t >= 0 && rows[r - t][c] === "S";
  // The walker's moves, tried in this order: up, up-right, right, down-right, left, up-left, stay.
  const DR = [-1, -1, 0, 1, 0, -1, 0], DC = [0, 1, 1, 1, -1, -1, 0];
  const failed = new Set();
  const walk = (r, c, t) => {
    if (r === 0 && c === 7) return [[r, c]];
    // From the eighth turn on every statue has left the board: straight on to the goal.
    if (t >= 8) return [[r, c], ...walk(r - (r > 0), c + (c < 7), t + 1)];
    if (failed.has(r * 100 + c * 10 + t)) return null;
    for (let m = 0; m < 7; m++) {
      const nr = r + DR[m], nc = c + DC[m];
      if (nr < 0 || nr > 7 || nc < 0 || nc > 7 || statue(nr, nc, t) || statue(nr, nc, t + 1)) continue;
      const rest = walk(nr, nc, t + 1);
      if (rest) return [[r, c], ...rest];
    }
    failed.add(r * 100 + c * 10 + t);
    return null;
  };
  const path = answer && answer.trim() === "WIN" ? walk(7, 0, 0) : null;
  const count = rows.join("").split("S").length - 1;
  const board = k.grid(8, 8, (r, c) =>
    rows[r][c] === "S" ? { tone: "b", text: "S" } : r === 7 && c === 0 ? { mark: "ring" } : r === 0 && c === 7 ? { mark: "dot" } : null);
  const shapes = [board];
  if (path) shapes.push(k.polyline(path.map(([r, c]) => k.cellCentre(r, c)), { tone: "answer", width: 2, arrow: true }));
  return {
    shapes,
    alt: `An 8 by 8 board with ${count} statues; the walker starts bottom left (ring) and goes for the top right (dot)` +
      (path ? `; a winning walk of ${path.length - 1} turns drawn.` : answer ? `; the answer is ${answer.trim()}.` : "."),
  };
});
