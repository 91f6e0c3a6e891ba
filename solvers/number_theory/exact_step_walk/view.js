// Draws the start (0, 0) and the target (a, b) with a scale, and a shortest walk between them
// along the grid lines (first along x, then along y); when the answer is Yes, that walk is in
// the answer's colour: the s - d steps it lacks are spent going back and forth.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 3) throw new Error("a, b and s expected");
  const [a, b, s] = t.map(k.num);
  if (!(s >= 1)) throw new Error("a positive s expected");
  const d = Math.abs(a) + Math.abs(b);
  const yes = (answer || "").trim() === "Yes";
  const shapes = [k.axes(true)];
  if (d > 0)
    shapes.push(
      k.polyline(
        [
          [0, 0],
          [a, 0],
          [a, b],
        ],
        yes ? { tone: "answer", width: 3 } : { tone: "muted", dash: true, width: 2 },
      ),
    );
  shapes.push(k.point(0, 0, { tone: "a", label: "(0, 0)" }));
  if (d > 0) shapes.push(k.point(a, b, { tone: "b", label: `(${a}, ${b})` }));
  const said = yes
    ? `; the walk takes it and spends the other ${s - d} in back-and-forth pairs`
    : answer === null
      ? ""
      : s < d
        ? `; ${s} steps are too few`
        : `; the ${s - d === 1 ? "1 step" : `${s - d} steps`} over it cannot be spent in back-and-forth pairs`;
  return {
    shapes,
    alt: `The start (0, 0) and the target (${a}, ${b}), a shortest walk of ${d} step${d === 1 ? "" : "s"} between them, for a walk of ${s} steps${said}.`,
  };
});
