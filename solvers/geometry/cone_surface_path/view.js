// Draws the cone's net: the lateral surface unrolled into a sector around the apex, and the base
// disc touching its arc. A and B are placed on it; with an answer, the shortest path is drawn
// as straight pieces on the net. Where the path crosses the rim, the disc touches the sector at
// that rim point P, so the path runs on unbroken; a second crossing Q is marked on both pieces.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 8) return null;
  const [r, h, ...p] = t.map(k.num);
  if (!(r > 0 && h > 0)) return null;
  const TAU = 2 * Math.PI;
  const d = Math.hypot(h, r); // slant height: the sector's radius
  const q = r / d; // an angle around the axis becomes q times that angle on the sector
  const wrap = (a) => a - TAU * Math.round(a / TAU); // into [-pi, pi]
  const pts = [p.slice(0, 3), p.slice(3)].map(([x, y, z], i) => ({
    name: "AB"[i],
    x,
    y,
    base: z < 1e-10,
    th: Math.atan2(y, x),
    rho: Math.hypot(x, y, z - h), // distance from the apex (lateral points)
    apex: Math.abs(z - h) < 1e-10,
  }));
  const [A, B] = p[2] > p[5] ? [pts[1], pts[0]] : pts; // A is the lower point, as the solver has it
  // Lateral distance between points at distances s1, s2 from the apex, an angle a apart around the
  // axis: the law of cosines on the sector, written with a half-angle sine so that it stays exact
  // for far points close together (a tall cone's rim is far from its apex).
  const lat = (s1, s2, a) =>
    Math.hypot(s1 - s2, 2 * Math.sqrt(s1 * s2) * Math.sin((q * wrap(a)) / 2));
  const chord = (a, b) => 2 * r * Math.abs(Math.sin((a - b) / 2));
  const toRim = (P, a) => Math.hypot(P.x - r * Math.cos(a), P.y - r * Math.sin(a));
  // Least value of fn over the angle: samples, then a golden-section search around the best one.
  const least = (fn, n) => {
    let best = 0,
      bv = Infinity;
    for (let i = 0; i < n; i++) {
      const v = fn((i * TAU) / n);
      if (v < bv) {
        bv = v;
        best = (i * TAU) / n;
      }
    }
    let lo = best - TAU / n,
      hi = best + TAU / n;
    const g = (Math.sqrt(5) - 1) / 2;
    for (let i = 0; i < 30; i++) {
      const m1 = hi - g * (hi - lo),
        m2 = lo + g * (hi - lo);
      if (fn(m1) < fn(m2)) hi = m2;
      else lo = m1;
    }
    const a = (lo + hi) / 2,
      v = fn(a);
    return v < bv ? [a, v] : [best, bv];
  };
  // The path as pieces, each drawn as one polyline through its stops: L(P) a point on the lateral
  // surface, D(P) one on the base, rim(angle, side) the rim point at that angle, placed on the
  // sector ("lat") or on the disc ("disc").
  let phi = 0,
    psi = null,
    path = [];
  const L = (P) => ({ lat: P }),
    D = (P) => ({ disc: P }),
    rim = (a, w) => ({ rim: a, w });
  if (A.base && B.base) path = [[D(A), D(B)]];
  else if (A.base) {
    if (B.apex) phi = Math.hypot(A.x, A.y) > 0 ? A.th : 0;
    else phi = least((a) => toRim(A, a) + lat(d, B.rho, B.th - a), 360)[0];
    path = [[D(A), rim(phi, "disc"), L(B)]];
  } else if (B.apex) path = [[L(A), L(B)]];
  else {
    const inner = (a) => least((b) => chord(a, b) + lat(d, B.rho, B.th - b), 24);
    const [a, v] = least((a) => lat(d, A.rho, A.th - a) + inner(a)[1], 48);
    if (v < lat(A.rho, B.rho, B.th - A.th)) {
      phi = a;
      psi = inner(a)[0];
      path = [
        [L(A), rim(phi, "lat")],
        [rim(phi, "disc"), rim(psi, "disc")],
        [rim(psi, "lat"), L(B)],
      ];
    } else path = [[L(A), L(B)]];
  }
  // Where to cut the lateral surface open: away from every arc that the path covers on it.
  const arcs = [];
  for (const piece of path) {
    // A piece with a lateral point runs on the lateral surface, rim stops included.
    const lats = piece.filter((e) => e.lat || (e.rim !== undefined && piece.some((f) => f.lat)));
    const th = lats
      .map((e) => (e.lat ? (e.lat.apex ? null : e.lat.th) : e.rim))
      .filter((x) => x !== null);
    if (th.length === 2) arcs.push([th[0], wrap(th[1] - th[0])]);
  }
  let cut = phi + Math.PI,
    far = -1;
  for (let i = 0; i < 72; i++) {
    const c = (i * TAU) / 72;
    let m = Infinity;
    for (const [s, len] of arcs) {
      const o = wrap(c - s);
      if (o * len > 0 && Math.abs(o) < Math.abs(len))
        m = -1; // inside the arc
      else m = Math.min(m, Math.abs(o), Math.abs(wrap(c - s - len)));
    }
    if (arcs.length === 0) m = Math.abs(wrap(c - phi));
    if (m > far) {
      far = m;
      cut = c;
    }
  }
  const netAngle = (th) => -Math.PI / 2 - Math.PI * q + q * ((((th - cut) % TAU) + TAU) % TAU);
  const onSector = (rho, th) => [rho * Math.cos(netAngle(th)), rho * Math.sin(netAngle(th))];
  const a0 = netAngle(phi);
  const centre = [(d + r) * Math.cos(a0), (d + r) * Math.sin(a0)];
  const onDisc = (x, y) => {
    const b = a0 + Math.PI - (Math.atan2(y, x) - phi),
      s = Math.hypot(x, y);
    return [centre[0] + s * Math.cos(b), centre[1] + s * Math.sin(b)];
  };
  const place = (e) =>
    e.disc
      ? onDisc(e.disc.x, e.disc.y)
      : e.lat
        ? e.lat.apex
          ? [0, 0]
          : onSector(e.lat.rho, e.lat.th)
        : e.w === "disc"
          ? onDisc(r * Math.cos(e.rim), r * Math.sin(e.rim))
          : onSector(d, e.rim);
  const sector = [[0, 0]];
  for (let i = 0; i <= 64; i++)
    sector.push(onSector(d, cut + (i * TAU) / 64 - (i === 64 ? 1e-9 : 0)));
  const shapes = [
    k.polygon(sector, { tone: "muted", fill: true }),
    k.circle(centre[0], centre[1], r, { tone: "muted", fill: true }),
    k.point(0, 0, { tone: "muted", label: "apex" }),
  ];
  let alt = `The net of a cone of radius ${t[0]} and height ${t[1]}, with A and B on it`;
  const ans = answer === null ? [] : k.tokens(answer);
  let note;
  if (
    ans.length === 1 &&
    !(A.base && B.base && A.x === B.x && A.y === B.y) &&
    Math.abs(p[0] - p[3]) + Math.abs(p[1] - p[4]) + Math.abs(p[2] - p[5]) >= 3e-10
  ) {
    let drawn = 0; // the drawn path's length: the net keeps lengths
    for (const piece of path) {
      const pts = piece.map(place);
      for (let i = 1; i < pts.length; i++)
        drawn += Math.hypot(pts[i][0] - pts[i - 1][0], pts[i][1] - pts[i - 1][1]);
      shapes.push(k.polyline(pts, { tone: "answer", width: 2 }));
    }
    // The answer comes from the solver's own searches over the rim, which can settle on a longer
    // path than the one drawn here; then both lengths are said.
    const told = k.num(ans[0]);
    if (Math.abs(drawn - told) > 1e-6 * Math.max(1, told))
      note = `The path drawn, the shortest this drawing finds, is ${+drawn.toPrecision(12)} long; the answer is ${ans[0]}.`;
    if (path.length > 1 || A.base !== B.base)
      shapes.push(k.point(...place(rim(phi, "disc")), { tone: "answer", label: "P" }));
    if (psi !== null) {
      shapes.push(k.point(...place(rim(psi, "disc")), { tone: "answer", label: "Q" }));
      shapes.push(k.point(...place(rim(psi, "lat")), { tone: "answer", label: "Q" }));
    }
    alt += `; the shortest path, of length ${note ? +drawn.toPrecision(12) : ans[0]}, ${psi !== null ? "down to the rim at P, across the base and up again at Q" : A.base !== B.base ? "over the rim at P" : A.base ? "across the base" : "on the lateral surface"}`;
  }
  for (const P of pts) {
    const at = P.base ? onDisc(P.x, P.y) : P.apex ? [0, 0] : onSector(P.rho, P.th);
    shapes.push(k.point(at[0], at[1], { tone: "a", label: P.name }));
  }
  return { shapes, alt: alt + ".", note };
});
