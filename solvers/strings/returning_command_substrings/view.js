// Draws the robot's walk on the cells around it, from S to E. A piece of the command list
// returns exactly when the walk stands on the same cell before and after it, so when the answer
// is given the cells the walk stands on more than once are highlighted, each with its count of
// visits: v visits close v(v - 1)/2 returning pieces.
view((input, answer, k) => {
  const t = k.tokens(input);
  const n = k.num(t[0]);
  if (t.length !== 2 || !(n >= 1 && n <= 200) || !new RegExp(`^[UDLR]{${n}}$`).test(t[1]))
    throw new Error("n from 1 to 200 and n commands U, D, L or R expected");
  const step = { L: [-1, 0], R: [1, 0], U: [0, -1], D: [0, 1] };
  const cells = [[0, 0]];
  for (const ch of t[1]) {
    const [x, y] = cells[cells.length - 1];
    cells.push([x + step[ch][0], y + step[ch][1]]);
  }
  const visits = new Map();
  for (const p of cells) visits.set(p.join(), (visits.get(p.join()) || 0) + 1);
  const xs = cells.map((p) => p[0]);
  const ys = cells.map((p) => p[1]);
  const [x0, y0] = [Math.min(...xs), Math.min(...ys)];
  const last = cells[n].join();
  let again = 0;
  const shapes = [
    k.grid(Math.max(...ys) - y0 + 1, Math.max(...xs) - x0 + 1, (r, c) => {
      const key = [c + x0, r + y0].join();
      const v = visits.get(key);
      if (!v) return null;
      const end = key === "0,0" ? "S" : key === last ? "E" : undefined;
      if (answer === null || v < 2) return { tone: "a", text: end };
      again++;
      return { tone: "answer", text: String(v) };
    }),
    k.polyline(
      cells.map(([x, y]) => k.cellCentre(y - y0, x - x0)),
      { tone: "b", width: 2 },
    ),
  ];
  const said =
    answer === null
      ? ""
      : `; the ${again} cell${again === 1 ? "" : "s"} it stands on more than once ${again === 1 ? "is" : "are"} highlighted with the number of visits`;
  return {
    shapes,
    alt: `The robot's walk of ${n} command${n === 1 ? "" : "s"} from S to E${said}.`,
  };
});
