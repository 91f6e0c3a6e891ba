// Draws the hall of a rows by b seats; when the answer seats the members, each seat is coloured
// by its member's party (odd numbers one colour, even the other) and numbered while it fits, so
// that no two neighbours of one colour are seen side by side.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 3) throw new Error("n, a and b expected");
  const [n, a, b] = t.map(k.num);
  if (!(n >= 1 && n <= 10000 && a >= 1 && a <= 100 && b >= 1 && b <= 100))
    throw new Error("no such hall");
  const hall = `a hall of ${a} row${a === 1 ? "" : "s"} by ${b} seat${b === 1 ? "" : "s"}`;
  // Up to 3600 seats (60 x 60) the hall is drawn seat by seat; beyond that, only its outline.
  if (a * b > 3600)
    return {
      shapes: [
        k.polygon(
          [
            [0, 0],
            [b, 0],
            [b, a],
            [0, a],
          ],
          { tone: "muted" },
        ),
      ],
      alt: `The outline of ${hall} for ${n} members.`,
      note: `Too large to draw seat by seat: ${hall}; only its outline is drawn.`,
    };
  const seats = answer === null || answer.trim() === "-1" ? null : answer.trim().split(/\s+/);
  const shapes = [
    k.grid(a, b, (r, c) => {
      const v = seats ? Number(seats[r * b + c]) : 0;
      if (!v) return null;
      return { tone: v % 2 ? "a" : "b", text: a <= 15 && b <= 15 ? String(v) : undefined };
    }),
  ];
  const said = seats
    ? `; the ${n} members sit with the odd numbers in one colour and the even in the other`
    : answer === null
      ? ` for ${n} members`
      : `, too small for ${n} members`;
  return { shapes, alt: `${hall[0].toUpperCase()}${hall.slice(1)}${said}.` };
});
