// Draws the a x b rectangle with one disc of radius r at its centre, where the first player
// puts it; when the answer is given, the disc is in the answer's colour if it fits ("First":
// every later move is mirrored through the centre), dashed if it does not.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 3) throw new Error("a, b and r expected");
  const [a, b, r] = t.map(k.num);
  if (!(a >= 1 && b >= 1 && r >= 1)) throw new Error("positive sides and radius expected");
  const won = (answer || "").trim();
  const disc =
    won === "First"
      ? { tone: "answer", fill: true, width: 2 }
      : { tone: "b", dash: true, width: 2 };
  const shapes = [
    k.axes(true),
    k.polygon(
      [
        [0, 0],
        [a, 0],
        [a, b],
        [0, b],
      ],
      { tone: "a", width: 2 },
    ),
    k.circle(a / 2, b / 2, r, won ? disc : { tone: "b", width: 2 }),
  ];
  const said =
    won === "First"
      ? "; the disc fits, so the first player wins by mirroring"
      : won === "Second"
        ? "; the disc does not fit, so the first player cannot move"
        : "";
  return {
    shapes,
    alt: `A rectangle of ${a} by ${b} with a disc of radius ${r} at its centre${said}.`,
  };
});
