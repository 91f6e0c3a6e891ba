// Draws the road as a strip of blocks with its footprints (R and L in two colours); when the
// answer is given, the walk from block s to block t is an arrow above the strip. A road longer
// than 40 blocks is drawn around its footprints only.
view((input, answer, k) => {
  const t = k.tokens(input);
  const n = k.num(t[0]);
  if (
    t.length !== 2 ||
    !(n >= 1 && n <= 1016) ||
    t[1].length !== n ||
    !/^\.*R*L*\.*$/.test(t[1]) ||
    !/[RL]/.test(t[1])
  )
    throw new Error(
      "n from 1 to 1016 and a road of n blocks with one stretch of footprints expected",
    );
  const road = t[1];
  const first = road.search(/[RL]/);
  // The blocks drawn, lo to lo + width - 1 (from 1), start a little before the footprints.
  const width = Math.min(n, 40);
  const lo = Math.max(1, Math.min(first + 1 - 5, n - width + 1));
  const shapes = [
    k.grid(
      1,
      width,
      (r, c) => {
        const ch = road[lo - 1 + c];
        return ch === "R" ? { tone: "a", text: "R" } : ch === "L" ? { tone: "b", text: "L" } : null;
      },
      {
        colLabels: Array.from({ length: width }, (_, c) =>
          (lo + c) % 5 === 0 || width <= 20 ? String(lo + c) : "",
        ),
      },
    ),
  ];
  let said = "";
  if (answer !== null) {
    const [s, e] = answer.trim().split(/\s+/).map(k.num);
    // Block b's centre is at x = b - lo + 0.5; the arrow runs just above the strip.
    const [xs, xe] = [s - lo + 0.5, e - lo + 0.5];
    shapes.push(k.point(xs, -0.35, { tone: "answer" }));
    if (s !== e)
      shapes.push(k.segment(xs, -0.35, xe, -0.35, { tone: "answer", arrow: true, width: 2 }));
    said =
      s === e
        ? `; the walk starts and ends on block ${s}, marked above it`
        : `; the walk from block ${s} to block ${e} is drawn as an arrow above it`;
  }
  const feet = (road.match(/[RL]/g) || []).length;
  return {
    shapes,
    alt: `A road of ${n} block${n === 1 ? "" : "s"} with ${feet} footprint${feet === 1 ? "" : "s"}${said}.`,
    note: n > width ? `Only blocks ${lo} to ${lo + width - 1} of the ${n} are drawn.` : undefined,
  };
});
