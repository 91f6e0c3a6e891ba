// Draws the n nested squares from (0, 0) to (a, a) with a scale; when the answer is a point,
// it is marked and the k squares that hold it are drawn in their own colour.
view((input, answer, k) => {
  const t = k.tokens(input);
  const [n, want] = t.slice(0, 2).map(k.num);
  if (!(n >= 1 && n <= 51) || t.length !== n + 2)
    throw new Error("n from 1 to 51, k and n sides expected");
  const sides = t.slice(2).map(k.num);
  const p = answer === null || answer.trim() === "-1" ? null : k.num(answer.trim().split(/\s+/)[0]);
  const shapes = [k.axes(true)];
  // The largest first, so that the smaller squares' outlines are drawn over it.
  for (const a of [...sides].sort((x, y) => y - x)) {
    const holds = p !== null && a >= p;
    shapes.push(
      k.polygon(
        [
          [0, 0],
          [a, 0],
          [a, a],
          [0, a],
        ],
        { tone: holds ? "a" : "muted", width: holds ? 2 : 1 },
      ),
    );
  }
  let said = "";
  if (p !== null) {
    shapes.push(k.point(p, p, { tone: "answer", label: `(${p}, ${p})` }));
    said = `; the point (${p}, ${p}) lies in the ${want} largest, drawn in colour`;
  } else if (answer !== null) said = `; no point lies in exactly ${want} of them`;
  return {
    shapes,
    alt: `${n} nested square${n === 1 ? "" : "s"} with a corner at the origin${said}.`,
  };
});
