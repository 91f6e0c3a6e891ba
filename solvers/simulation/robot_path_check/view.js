// Draws the robot's path on the cells around it, from S to E; when the answer is given, the
// cells entered against the rule (a revisit, or a side touching an earlier cell other than the
// one just left) are marked, each joined to the earlier cell it touches.
view((input, answer, k) => {
  const words = k.tokens(input);
  if (words.length !== 1 || words[0].length > 100)
    throw new Error("one word of 1 to 100 moves expected");
  const step = { L: [-1, 0], R: [1, 0], U: [0, -1], D: [0, 1] };
  // Any other letter leaves the robot where it is.
  const cells = [[0, 0]];
  for (const ch of words[0]) {
    const [x, y] = cells[cells.length - 1];
    const [dx, dy] = step[ch] || [0, 0];
    cells.push([x + dx, y + dy]);
  }
  const xs = cells.map((p) => p[0]);
  const ys = cells.map((p) => p[1]);
  // One free cell of margin on every side shows the neighbours the rule looks at.
  const [x0, y0] = [Math.min(...xs) - 1, Math.min(...ys) - 1];
  const cols = Math.max(...xs) - x0 + 2;
  const rows = Math.max(...ys) - y0 + 2;
  const visited = new Map(cells.map((p, i) => [p.join(), i]));
  const faults = [];
  if (answer !== null) {
    const seen = new Map([[cells[0].join(), 0]]);
    for (let i = 1; i < cells.length; i++) {
      const [x, y] = cells[i];
      for (const [dx, dy] of [
        [0, 0],
        [1, 0],
        [-1, 0],
        [0, 1],
        [0, -1],
      ]) {
        const key = [x + dx, y + dy].join();
        const from = seen.get(key);
        if (from !== undefined && from !== i - 1) faults.push([cells[i], cells[from]]);
        else if (from === i - 1 && dx === 0 && dy === 0) faults.push([cells[i], cells[from]]);
      }
      seen.set(cells[i].join(), i);
    }
  }
  const bad = new Set(faults.map((f) => f[0].join()));
  const last = cells[cells.length - 1].join();
  const shapes = [
    k.grid(rows, cols, (r, c) => {
      const key = [c + x0, r + y0].join();
      if (!visited.has(key)) return null;
      const text = key === "0,0" ? "S" : key === last ? "E" : undefined;
      return { tone: bad.has(key) ? "answer" : "a", text };
    }),
  ];
  const centre = ([x, y]) => k.cellCentre(y - y0, x - x0);
  shapes.push(k.polyline(cells.map(centre), { tone: "b", width: 2 }));
  for (const [a, b] of faults) {
    const [p, q] = [centre(a), centre(b)];
    if (p[0] !== q[0] || p[1] !== q[1])
      shapes.push(k.segment(p[0], p[1], q[0], q[1], { tone: "answer", dash: true }));
  }
  const n = words[0].length;
  const said =
    answer === null
      ? ""
      : bad.size
        ? `; ${bad.size} cell${bad.size === 1 ? " breaks" : "s break"} the rule`
        : "; no cell breaks the rule";
  return { shapes, alt: `The robot's path of ${n} move${n === 1 ? "" : "s"} from S to E${said}.` };
});
