// Draws the unit cube in an oblique view and the two vertices joined by a dashed line; with the
// answer YES, a face they share is filled.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 6) return null;
  const v = t.map(k.num);
  // The oblique view: depth (z) goes up and to the right at half length.
  const at = ([x, y, z]) => [x + 0.45 * z, y + 0.3 * z];
  const shapes = [];
  for (const [a, b] of [
    [0, 1],
    [1, 2],
    [2, 0],
  ])
    for (let p = 0; p < 2; p++)
      for (let q = 0; q < 2; q++) {
        const s = [0, 0, 0];
        ((s[b] = p), (s[3 - a - b] = q));
        const e = [...s];
        e[a] = 1;
        shapes.push(k.segment(...at(s), ...at(e), { tone: "muted" }));
      }
  const first = v.slice(0, 3),
    second = v.slice(3);
  const yes = answer !== null && answer.trim() === "YES";
  if (yes) {
    // A coordinate the vertices agree in fixes the face.
    const c = [0, 1, 2].find((i) => first[i] === second[i]);
    if (c !== undefined) {
      const [i, j] = [0, 1, 2].filter((x) => x !== c);
      const face = [
        [0, 0],
        [1, 0],
        [1, 1],
        [0, 1],
      ].map(([p, q]) => {
        const s = [0, 0, 0];
        ((s[c] = first[c]), (s[i] = p), (s[j] = q));
        return at(s);
      });
      shapes.push(k.polygon(face, { tone: "answer", fill: true }));
    }
  }
  shapes.push(
    k.segment(...at(first), ...at(second), { tone: "b", dash: true }),
    k.point(...at(first), { tone: "a", label: `(${t.slice(0, 3).join(", ")})` }),
    k.point(...at(second), { tone: "a", label: `(${t.slice(3).join(", ")})` }),
  );
  const verdict =
    answer === null ? "" : yes ? "; they share a face, filled" : "; they share no face";
  return {
    shapes,
    alt: `The unit cube with the vertices (${t.slice(0, 3).join(", ")}) and (${t.slice(3).join(", ")})${verdict}.`,
  };
});
