// Draws the parabola y = a x^2 + b x + c over its roots and a margin of half their distance on
// each side, with the x axis; with an answer, the two roots marked. Heights are scaled to make the
// curve's shape visible whatever its steepness, so there is no scale on the drawing: the roots are
// labelled with their values instead.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 3) return null;
  const [a, b, c] = t.map(k.num);
  if (a === 0) return null;
  // The monic form x^2 + 2 p x + q has the same roots, and with a's sign the same shape; heights
  // are scaled anyway, and it keeps huge or tiny coefficients from overflowing.
  const p = b / (2 * a);
  const q = c / a;
  const disc = p * p - q;
  if (!Number.isFinite(disc)) return null;
  const half = disc > 0 ? Math.sqrt(disc) : Math.max(Math.abs(p), 1);
  const lo = -p - 2 * half,
    hi = -p + 2 * half;
  const ys = [];
  for (let i = 0; i <= 100; i++) {
    const x = lo + ((hi - lo) * i) / 100;
    ys.push([x, Math.sign(a) * ((x + 2 * p) * x + q)]);
  }
  const top = Math.max(...ys.map(([, y]) => Math.abs(y)));
  const sy = top > 0 ? (0.6 * (hi - lo)) / top : 1;
  const shapes = [
    k.segment(lo, 0, hi, 0, { tone: "muted", arrow: true, label: "x" }),
    k.polyline(
      ys.map(([x, y]) => [x, y * sy]),
      { tone: "a", width: 2 },
    ),
  ];
  let alt = `The parabola y = ${t[0]}x² + ${t[1]}x + ${t[2]}`;
  const r = answer === null ? [] : k.tokens(answer);
  if (r.length === 2) {
    r.forEach((v) => shapes.push(k.point(k.num(v), 0, { tone: "answer", label: v })));
    alt += `, crossing the x axis at its roots ${r[0]} and ${r[1]}`;
  }
  return { shapes, alt: alt + "." };
});
