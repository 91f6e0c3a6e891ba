// Draws a clock face showing the time; with an answer, the turn of each hand from 12 o'clock as
// an arc (clockwise, as the hands go).
view((input, answer, k) => {
  const m = /^\s*([+-]?[\d.]+)\s*:\s*([+-]?[\d.]+)\s*$/.exec(input);
  if (m === null) return null;
  const hours = k.num(m[1]);
  const minutes = k.num(m[2]);
  // A hand turned clockwise by deg degrees from 12 points at this angle (counter-clockwise from +x).
  const dir = (deg) => Math.PI / 2 - (deg * Math.PI) / 180;
  const hand = (deg, len, opts) =>
    k.segment(0, 0, len * Math.cos(dir(deg)), len * Math.sin(dir(deg)), opts);
  const shapes = [k.circle(0, 0, 1, { tone: "muted", width: 2 })];
  for (let i = 1; i <= 12; i++) {
    const a = dir(i * 30);
    shapes.push(
      k.segment(0.9 * Math.cos(a), 0.9 * Math.sin(a), Math.cos(a), Math.sin(a), { tone: "muted" }),
    );
    shapes.push(k.text(0.78 * Math.cos(a), 0.78 * Math.sin(a), `${i}`, { size: "small" }));
  }
  let alt = `A clock face showing ${m[1]}:${m[2]}`;
  const a = answer === null ? [] : k.tokens(answer);
  if (a.length === 2) {
    const [h, mi] = a.map(k.num);
    // Each turn as an arc from 12, labelled with its size.
    const turn = (deg, radius, text, opts) => {
      if (deg > 0)
        shapes.push(
          k.arc(0, 0, radius, dir(deg), Math.PI / 2, {
            tone: "answer",
            label: `${text}°`,
            ...opts,
          }),
        );
    };
    turn(h, 0.25, a[0], { width: 2 });
    turn(mi, 0.55, a[1], { dash: true });
    alt += `; the hour hand turned ${a[0]} and the minute hand ${a[1]} degrees from 12`;
  }
  shapes.push(
    hand(30 * (hours % 12) + minutes / 2, 0.5, { tone: "a", width: 3 }),
    hand(6 * minutes, 0.75, { tone: "b", width: 2 }),
    k.point(0, 0, { tone: "a" }),
  );
  return { shapes, alt: alt + "." };
});
