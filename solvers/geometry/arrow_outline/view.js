// Draws the base middle (px, py) and the direction towards the tip; the answer's seven corners as
// the arrow's outline, the tip marked.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 8) return null;
  const [px, py, vx, vy, , b] = t.map(k.num);
  // The direction drawn as long as the arrow's height, so that it shows where the tip should be.
  const g = Math.hypot(vx, vy);
  const [cx, cy] = g > 0 ? [vx / g, vy / g] : [1, 0];
  const shapes = [
    k.axes(true),
    k.segment(px, py, px + b * cx, py + b * cy, { tone: "a", arrow: true, dash: true }),
    k.point(px, py, { tone: "a", label: "p" }),
  ];
  let alt = `The base middle (${t[0]}, ${t[1]}) and the direction (${t[2]}, ${t[3]})`;
  const a = answer === null ? [] : k.tokens(answer).map(k.num);
  if (a.length === 14) {
    const corners = [];
    for (let i = 0; i < 14; i += 2) corners.push([a[i], a[i + 1]]);
    shapes.push(
      k.polygon(corners, { tone: "answer", width: 2 }),
      k.point(corners[0][0], corners[0][1], { tone: "answer", label: "tip" }),
    );
    alt += "; the answer's outline of seven corners, from the tip counter-clockwise";
  }
  return { shapes, alt: alt + "." };
});
