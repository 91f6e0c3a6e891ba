// Draws the concentric circles, largest first, with the red rings filled: the ring inside the
// largest circle, then every second one inwards (the innermost disc too when its turn comes).
// At most the 30 largest circles are drawn; smaller ones would not show.
view((input, answer, k) => {
  const t = k.tokens(input);
  const n = k.num(t[0]);
  if (t.length !== n + 1) return null;
  const radii = t
    .slice(1)
    .map(k.num)
    .sort((p, q) => q - p);
  const shown = radii.slice(0, 30);
  // A red ring as one outline: round the outer circle counter-clockwise, then round the inner one
  // clockwise, so that the fill leaves the inner disc open.
  const ring = (outer, inner) => {
    const pts = [];
    for (let i = 0; i <= 72; i++)
      pts.push([outer * Math.cos((i * Math.PI) / 36), outer * Math.sin((i * Math.PI) / 36)]);
    for (let i = 72; i >= 0; i--)
      pts.push([inner * Math.cos((i * Math.PI) / 36), inner * Math.sin((i * Math.PI) / 36)]);
    return k.polygon(pts, { tone: "b", fill: true, width: 1 });
  };
  const shapes = [];
  for (let i = 0; i < shown.length; i += 2)
    shapes.push(ring(shown[i], i + 1 < radii.length ? radii[i + 1] : 0));
  for (const r of shown) shapes.push(k.circle(0, 0, r, { tone: "a" }));
  const area = answer === null ? "" : `; the red area is ${answer.trim()}`;
  return {
    shapes: [k.axes(true), ...shapes],
    alt: `${n} concentric circle${n === 1 ? "" : "s"} with the red rings filled${area}.`,
    note:
      shown.length < n ? `Only the ${shown.length} largest of ${n} circles are drawn.` : undefined,
  };
});
