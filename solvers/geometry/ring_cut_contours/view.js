// Draws the two rings filled; with an answer, the boundary circles along which the picture can be
// cut out (those across which the colour changes all the way round) drawn thick.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 8) return null;
  const v = t.map(k.num);
  const rings = [v.slice(0, 4), v.slice(4)];
  const ring = ([x, y, r, R], tone) => k.ring(x, y, r, R, { tone });
  const shapes = [k.axes(true), ring(rings[0], "a"), ring(rings[1], "b")];
  let alt = "Two rings";
  if (answer !== null && answer.trim() !== "") {
    const d = Math.hypot(rings[1][0] - rings[0][0], rings[1][1] - rings[0][1]);
    const cuts = [];
    if (d > 0) {
      // A circle of one ring counts when it keeps clear of the other ring: outside it, inside its
      // hole, or round it whole (a touch at one point allowed).
      for (const [i, j] of [
        [0, 1],
        [1, 0],
      ]) {
        const [, , r, R] = rings[j];
        for (const rho of [rings[i][2], rings[i][3]])
          if (d >= rho + R || d + rho <= r || rho >= d + R)
            cuts.push([rings[i][0], rings[i][1], rho]);
      }
    } else {
      // Concentric: a radius counts when the colour just inside differs from the colour just outside.
      const black = (x) => rings.some(([, , r, R]) => r < x && x < R);
      const radii = [...new Set([v[2], v[3], v[6], v[7]])].sort((p, q) => p - q);
      radii.forEach((rho, i) => {
        const inside = (rho + (i > 0 ? radii[i - 1] : 0)) / 2;
        const outside = i + 1 < radii.length ? (rho + radii[i + 1]) / 2 : rho + 1;
        if (black(inside) !== black(outside)) cuts.push([v[0], v[1], rho]);
      });
    }
    for (const [x, y, rho] of cuts) shapes.push(k.circle(x, y, rho, { tone: "answer", width: 3 }));
    const n = answer.trim();
    alt +=
      n === "0"
        ? "; the picture cannot be cut out along any circle"
        : n === "1"
          ? "; the circle along which the picture can be cut out is drawn thick"
          : `; the ${n} circles along which the picture can be cut out are drawn thick`;
  }
  return { shapes, alt: alt + "." };
});
