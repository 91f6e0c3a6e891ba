// Draws the three circles; the answer's viewpoint with the tangents from it to each circle, which
// show the equal angles under which the circles are seen.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 9) return null;
  const v = t.map(k.num);
  const shapes = [k.axes(true)];
  for (let i = 0; i < 9; i += 3) {
    shapes.push(k.circle(v[i], v[i + 1], v[i + 2], { tone: "a", label: `${i / 3}` }));
  }
  let alt = "Three circles";
  let note;
  const a = answer === null ? [] : k.tokens(answer);
  if (a.length === 2) {
    const [px, py] = a.map(k.num);
    for (let i = 0; i < 9; i += 3) {
      // The two tangent points: seen from P, the centre is at distance d and the tangent
      // touches the circle at angle acos(r / d) on either side of the line from the centre to P.
      const [cx, cy, r] = v.slice(i, i + 3);
      const d = Math.hypot(px - cx, py - cy);
      if (!(d > r)) continue;
      const base = Math.atan2(py - cy, px - cx);
      const spread = Math.acos(r / d);
      for (const s of [-1, 1]) {
        const e = base + s * spread;
        shapes.push(
          k.segment(px, py, cx + r * Math.cos(e), cy + r * Math.sin(e), {
            tone: "answer",
            dash: true,
          }),
        );
      }
    }
    shapes.push(k.point(px, py, { tone: "answer", label: `(${a[0]}, ${a[1]})` }));
    alt += `; the answer's viewpoint (${a[0]}, ${a[1]}) with its tangents to each circle`;
  } else if (answer !== null) {
    note = "No point sees the three circles under the same angle.";
  }
  return { shapes, alt: alt + ".", note };
});
