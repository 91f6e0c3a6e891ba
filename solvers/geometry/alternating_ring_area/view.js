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
  const shapes = [];
  for (let i = 0; i < shown.length; i += 2)
    shapes.push(k.ring(0, 0, i + 1 < radii.length ? radii[i + 1] : 0, shown[i], { tone: "b" }));
  for (const r of shown) shapes.push(k.circle(0, 0, r, { tone: "a" }));
  const area = answer === null ? "" : `; the red area is ${answer.trim()}`;
  return {
    shapes: [k.axes(true), ...shapes],
    alt: `${n} concentric circle${n === 1 ? "" : "s"} with the red rings filled${area}.`,
    note:
      shown.length < n ? `Only the ${shown.length} largest of ${n} circles are drawn.` : undefined,
  };
});
