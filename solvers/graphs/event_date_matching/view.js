// Draws each event's interval of dates as a bar at the event's height (event 1 lowest), on axes
// of dates; after an answer, the date each event gets as a dot on its bar.
view((input, answer, k) => {
  const n = k.num(k.tokens(input, 1)[0]);
  if (!(n >= 0 && n <= 100)) return null;
  const t = k.tokens(input, 1 + 2 * n);
  if (t.length < 1 + 2 * n) return null;
  if (n === 0) return { shapes: [], alt: "No events.", note: "No events: nothing to draw." };
  const shapes = [k.axes(true)];
  for (let i = 1; i <= n; i++) {
    const l = k.num(t[2 * i - 1]), r = k.num(t[2 * i]);
    shapes.push(l === r ? k.point(l, i) : k.segment(l, i, r, i, { width: 3 }));
  }
  const dates = answer ? k.tokens(answer, n).map(k.num) : [];
  dates.forEach((d, i) => shapes.push(k.point(d, i + 1, { tone: "answer", width: 2 })));
  return {
    shapes,
    alt: `${n} events, each a bar over its interval of dates` + (dates.length ? `, with the answer's ${dates.length} dates as dots.` : "."),
  };
});
