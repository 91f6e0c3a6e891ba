// Draws the trip as distance against time: the road's start, light and end as levels, the light's
// green and red phases just under its level; with an answer, the car's course (up to the light, the
// wait if any, then on to the end). Time and distance each have a scale of their own on the axes.
view((input, answer, k) => {
  const t = k.tokens(input);
  if (t.length !== 5) return null;
  const [l, d, v, g, r] = t.map(k.num);
  if (!(l > 0 && d >= 0 && v > 0 && g > 0 && r > 0)) return null;
  const arrive = d / v;
  const total = answer === null ? NaN : Number(answer.trim());
  const T = total > 0 ? total : l / v + r;
  const shapes = [
    k.axes(true, { free: true }),
    k.segment(0, 0, T, 0, { tone: "muted" }),
    k.segment(0, l, T, l, { tone: "muted", dash: true }),
  ];
  // The phases within the drawing: all of them while there are at most 200, otherwise the cycle
  // in which the car arrives.
  const cycle = g + r;
  const cycles = Math.ceil(T / cycle);
  const firstCycle = cycles <= 100 ? 0 : Math.floor(arrive / cycle);
  const lastCycle = cycles <= 100 ? cycles - 1 : firstCycle;
  for (let c = firstCycle; c <= lastCycle; c++) {
    const start = c * cycle;
    for (const [from, to, tone] of [
      [start, start + g, "a"],
      [start + g, start + cycle, "b"],
    ]) {
      if (from >= T) break;
      shapes.push(k.segment(from, d - 0.03 * l, Math.min(to, T), d - 0.03 * l, { tone, width: 3 }));
    }
  }
  let alt = `A road of length ${t[0]} driven at ${t[2]}, with a light at ${t[1]} that is green for ${t[3]} and red for ${t[4]} in turn`;
  if (total > 0) {
    const leave = total - (l - d) / v;
    shapes.push(
      k.polyline(
        [
          [0, 0],
          [arrive, d],
          [leave, d],
          [total, l],
        ],
        { tone: "answer", width: 2 },
      ),
      k.point(total, l, { tone: "answer", label: `${answer.trim()}` }),
    );
    alt += `; the car's course${leave > arrive ? `, waiting at the light from ${+arrive.toPrecision(6)} to ${+leave.toPrecision(6)}` : ""}, arriving at time ${answer.trim()}`;
  }
  return {
    shapes,
    alt: alt + ".",
    note:
      firstCycle > 0 || lastCycle < cycles - 1
        ? `The light changes ${2 * cycles} times: only the green and red phase in which the car arrives are drawn.`
        : undefined,
  };
});
