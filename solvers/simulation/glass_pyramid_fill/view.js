// Draws the pyramid of n levels of glasses; when the answer is given, each glass is filled to
// its level after t seconds of pouring (in units of 1/512 of a glass, as the overflow halves
// exactly), and the full glasses are in the answer's colour.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 2) throw new Error("n and t expected");
  const [n, secs] = t.map(k.num);
  if (!(n >= 1 && n <= 10 && secs >= 0 && secs <= 10000))
    throw new Error("n from 1 to 10 and t from 0 to 10000 expected");
  const glass = Array.from({ length: n }, (_, i) => new Array(i + 1).fill(0));
  if (answer !== null)
    for (let s = 0; s < secs; s++) {
      glass[0][0] += 512;
      for (let i = 0; i + 1 < n; i++)
        for (let j = 0; j <= i; j++)
          if (glass[i][j] > 512) {
            const half = (glass[i][j] - 512) / 2;
            glass[i + 1][j] += half;
            glass[i + 1][j + 1] += half;
            glass[i][j] = 512;
          }
    }
  // Glass j of level i stands centred at x = j - i/2, level 0 at the top (y upwards).
  const shape = (i, j, f) => {
    const [x, y] = [j - i / 2, -1.1 * i - 0.45];
    const w = 0.25 + 0.15 * f;
    return [
      [x - 0.25, y],
      [x + 0.25, y],
      [x + w, y + 0.9 * f],
      [x - w, y + 0.9 * f],
    ];
  };
  const shapes = [];
  let full = 0;
  for (let i = 0; i < n; i++)
    for (let j = 0; j <= i; j++) {
      const f = Math.min(glass[i][j], 512) / 512;
      if (f >= 1) full++;
      if (f > 0)
        shapes.push(k.polygon(shape(i, j, f), { tone: f >= 1 ? "answer" : "a", fill: true }));
      shapes.push(k.polygon(shape(i, j, 1), { tone: "muted" }));
    }
  const said = answer === null ? "" : ` after ${secs} seconds of pouring; ${full} of them are full`;
  return { shapes, alt: `A pyramid of ${n} levels of ${(n * (n + 1)) / 2} glasses${said}.` };
});
