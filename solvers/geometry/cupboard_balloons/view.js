// Draws the cupboard from the front: a rectangle 2r wide and h high under a half circle of radius
// r. With an answer, the balloons (circles of radius r/2): two in each full layer of height r, and
// one to three more in the room left at the top; only the top 30 layers are drawn.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 2) return null;
  const [r, h] = t.map(k.num);
  if (!(r > 0 && h >= 0)) return null;
  const layers = Math.floor(h / r);
  const from = Math.max(0, layers - 30); // the lowest layer drawn
  const y0 = from * r;
  const shapes = [
    k.polyline(
      [
        [-r, y0],
        [-r, h],
      ],
      { tone: "a", width: 2 },
    ),
    k.polyline(
      [
        [r, h],
        [r, y0],
      ],
      { tone: "a", width: 2 },
    ),
    k.arc(0, h, r, 0, Math.PI, { tone: "a", width: 2 }),
    k.segment(-r, y0, r, y0, { tone: "a", width: 2, dash: from > 0 }),
  ];
  let alt = `A cupboard ${2 * r} wide with walls ${t[1]} high under a half circle of radius ${t[0]}`;
  let note;
  const count = answer === null ? NaN : Number(answer.trim());
  const extra = count - 2 * layers;
  if (Number.isInteger(count) && extra >= 1 && extra <= 3) {
    const ball = (x, y) => shapes.push(k.circle(x, y, r / 2, { tone: "answer" }));
    for (let i = from; i < layers; i++) (ball(-r / 2, i * r + r / 2), ball(r / 2, i * r + r / 2));
    // Above the full layers: one balloon in the middle, or two side by side, and a third one
    // resting on the two in the half circle.
    const base = layers * r + r / 2;
    if (extra === 1) ball(0, base);
    else (ball(-r / 2, base), ball(r / 2, base));
    if (extra === 3) ball(0, base + (r * Math.sqrt(3)) / 2);
    alt += `; the ${count} balloons that fit`;
    if (from > 0) note = `Only the top 30 of ${layers} full layers are drawn.`;
  }
  return { shapes, alt: alt + ".", note };
});
