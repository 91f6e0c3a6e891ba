// Draws the rectangle from the origin to (x, y); the answer's triangle A, B = (0, 0), C around it.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 2) return null;
  const x = k.num(t[0]);
  const y = k.num(t[1]);
  const shapes = [
    k.axes(true),
    k.polygon(
      [
        [0, 0],
        [x, 0],
        [x, y],
        [0, y],
      ],
      { tone: "a", fill: true },
    ),
    k.point(x, y, { tone: "a", label: `(${t[0]}, ${t[1]})` }),
  ];
  let alt = `The rectangle from the origin to (${t[0]}, ${t[1]})`;
  const a = answer === null ? [] : k.tokens(answer);
  if (a.length === 4) {
    const [x1, y1, x2, y2] = a.map(k.num);
    shapes.push(
      k.polygon(
        [
          [x1, y1],
          [0, 0],
          [x2, y2],
        ],
        { tone: "answer", width: 2 },
      ),
      k.point(x1, y1, { tone: "answer", label: "A" }),
      k.point(x2, y2, { tone: "answer", label: "C" }),
      k.point(0, 0, { tone: "answer", label: "B" }),
    );
    alt += ` inside the answer's right isosceles triangle A (${a[0]}, ${a[1]}), B (0, 0), C (${a[2]}, ${a[3]})`;
  }
  return { shapes, alt: alt + "." };
});
