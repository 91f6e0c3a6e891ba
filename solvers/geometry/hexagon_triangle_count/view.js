// Draws the hexagon and, while it is at most 60 units across, the lines parallel to its sides
// that cut it into unit triangles.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 6) return null;
  const s = t.map(k.num);
  // Lattice coordinates (i, j) stand for the point i * (1, 0) + j * (1/2, sqrt(3)/2). From the top
  // side's left end, clockwise: a1 to the right, then each side turned 60 degrees further.
  const steps = [
    [1, 0],
    [1, -1],
    [0, -1],
    [-1, 0],
    [-1, 1],
    [0, 1],
  ];
  const corners = [[0, 0]];
  for (let e = 0; e < 5; e++) {
    const [i, j] = corners[e];
    corners.push([i + s[e] * steps[e][0], j + s[e] * steps[e][1]]);
  }
  const xy = ([i, j]) => [i + j / 2, (j * Math.sqrt(3)) / 2];
  // Sides that do not close up (a1 + a2 != a4 + a5 or a2 + a3 != a5 + a6) are drawn as they run,
  // open, so that the faulty side shows.
  if (s[0] + s[1] !== s[3] + s[4] || s[1] + s[2] !== s[4] + s[5]) {
    const [i, j] = corners[5];
    corners.push([i + s[5] * steps[5][0], j + s[5] * steps[5][1]]);
    return {
      shapes: [k.polyline(corners.map(xy), { tone: "a", width: 2 })],
      alt: `Six sides ${t.join(", ")} that do not close into a hexagon.`,
      note: "These sides do not close into a hexagon.",
    };
  }
  const shapes = [k.polygon(corners.map(xy), { tone: "a", width: 2 })];
  const across = s[0] + s[1] + s[2];
  let note;
  if (across <= 60) {
    // Each family of lattice lines is a level set of one linear function of (i, j); a line meets
    // the convex hexagon in the segment between its two extreme crossings of the border.
    for (const f of [([i, j]) => j, ([i, j]) => i, ([i, j]) => i + j]) {
      const values = corners.map(f);
      for (let c = Math.min(...values) + 1; c < Math.max(...values); c++) {
        const cross = [];
        for (let e = 0; e < 6; e++) {
          const p = corners[e],
            q = corners[(e + 1) % 6];
          const fp = f(p),
            fq = f(q);
          if ((fp - c) * (fq - c) > 0 || fp === fq) continue;
          const u = (c - fp) / (fq - fp);
          cross.push(xy([p[0] + u * (q[0] - p[0]), p[1] + u * (q[1] - p[1])]));
        }
        cross.sort((a, b) => a[0] - b[0] || a[1] - b[1]);
        if (cross.length >= 2) {
          const [a, b] = [cross[0], cross[cross.length - 1]];
          shapes.push(k.segment(a[0], a[1], b[0], b[1], { tone: "muted" }));
        }
      }
    }
  } else note = "The hexagon is too large to draw its unit triangles: only its outline is drawn.";
  const count = answer === null ? "" : `, cut into ${answer.trim()} unit triangles`;
  return { shapes, alt: `A hexagon with sides ${t.join(", ")}${count}.`, note };
});
