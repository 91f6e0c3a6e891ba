// Draws the 3x3 keypad with its pressed keys; when the answer is given, every pair of keys
// mirrored through the centre that differ (one pressed, one not) is joined by a line.
view((input, answer, k) => {
  // The nine keys are read one by one, with any white space between them skipped.
  const keys = input.replace(/\s+/g, "");
  if (!/^[X.]{9}$/.test(keys)) throw new Error("nine keys X or . expected");
  const shapes = [k.grid(3, 3, (r, c) => (keys[3 * r + c] === "X" ? { tone: "a" } : null))];
  let said = "";
  if (answer !== null) {
    let n = 0;
    // Key i and key 8 - i are mirror images; the centre, key 4, is its own.
    for (let i = 0; i < 4; i++)
      if (keys[i] !== keys[8 - i]) {
        const [x1, y1] = k.cellCentre(Math.floor(i / 3), i % 3);
        const [x2, y2] = k.cellCentre(Math.floor((8 - i) / 3), (8 - i) % 3);
        shapes.push(k.segment(x1, y1, x2, y2, { tone: "answer", width: 3, dash: true }));
        n++;
      }
    said = n
      ? `; ${n} mirrored pair${n === 1 ? " differs and is" : "s differ and are"} joined by a line`
      : "; every key matches its mirror image through the centre";
  }
  const pressed = keys.split("X").length - 1;
  return {
    shapes,
    alt: `A 3 by 3 keypad with ${pressed} pressed key${pressed === 1 ? "" : "s"}${said}.`,
  };
});
