// Draws the walk from A to B and on to C; with an answer, the line of travel beyond B (dashed),
// which C lies to the left of, to the right of, or on.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 6) return null;
  const [ax, ay, bx, by, cx, cy] = t.map(k.num);
  const shapes = [
    k.axes(true),
    k.segment(ax, ay, bx, by, { tone: "a", arrow: true, width: 2 }),
    k.segment(bx, by, cx, cy, { tone: "b", arrow: true }),
  ];
  let alt = `A walk from A (${t[0]}, ${t[1]}) to B (${t[2]}, ${t[3]}), then towards C (${t[4]}, ${t[5]})`;
  const a = answer === null ? "" : answer.trim();
  const len = Math.hypot(bx - ax, by - ay);
  if (a !== "" && len > 0) {
    // Carry the line of travel on past B as far as C is from B.
    const s = Math.max(Math.hypot(cx - bx, cy - by), len) / len;
    shapes.push(
      k.segment(bx, by, bx + (bx - ax) * s, by + (by - ay) * s, { tone: "answer", dash: true }),
    );
    alt += `; C lies ${a === "TOWARDS" ? "on the line of travel" : `to the ${a.toLowerCase()} of the line of travel`}`;
  }
  shapes.push(
    k.point(ax, ay, { tone: "a", label: "A" }),
    k.point(bx, by, { tone: "a", label: "B" }),
    k.point(cx, cy, { tone: a === "" ? "b" : "answer", label: a === "" ? "C" : `C: ${a}` }),
  );
  return { shapes, alt: alt + "." };
});
