// Draws the street: the first row of houses on top, the avenue, the second row below, with the
// waits written while they fit (along the rows between houses, on the avenue at each column).
// When the answer is given, the two cheapest routes from the last house of the second row to
// the first house of the first row are drawn, the cheapest solid and the other dashed.
view((input, answer, k) => {
  const t = k.tokens(input);
  const n = k.num(t[0]);
  if (!(n >= 2 && n <= 100) || t.length !== 3 * n - 1)
    throw new Error("n from 2 to 100 and its 3n - 2 waits expected");
  const v = t.slice(1).map(k.num);
  const [top, bottom, cross] = [v.slice(0, n - 1), v.slice(n - 1, 2 * n - 2), v.slice(2 * n - 2)];
  const words = n <= 20;
  // Rows 0 and 2 of the grid are the houses, row 1 the avenue.
  const shapes = [
    k.grid(3, n, (r, c) =>
      r === 1 ? { tone: "muted", text: words ? String(cross[c]) : undefined } : null,
    ),
  ];
  if (words)
    for (let j = 0; j + 1 < n; j++) {
      // On the line between two houses, clear of the routes along the rows' middles.
      shapes.push(k.text(j + 1, 0.2, top[j], { size: 0.3 }));
      shapes.push(k.text(j + 1, 2.8, bottom[j], { size: 0.3 }));
    }
  let said = "";
  if (answer !== null) {
    // The route crossing at column i walks the first row left of i and the second row from i on.
    const cost = cross.map(
      (b, i) =>
        top.slice(0, i).reduce((s, x) => s + x, 0) + b + bottom.slice(i).reduce((s, x) => s + x, 0),
    );
    const order = cost.map((c, i) => i).sort((x, y) => cost[x] - cost[y] || x - y);
    order.slice(0, 2).forEach((i, rank) => {
      const route = [
        k.cellCentre(2, n - 1),
        k.cellCentre(2, i),
        k.cellCentre(0, i),
        k.cellCentre(0, 0),
      ];
      shapes.push(k.polyline(route, { tone: "answer", width: 3, dash: rank === 1 }));
    });
    said = `; the two cheapest routes cross at columns ${order[0] + 1} and ${order[1] + 1}, costing ${cost[order[0]]} and ${cost[order[1]]}`;
  }
  return { shapes, alt: `A street of two rows of ${n} houses divided by an avenue${said}.` };
});
