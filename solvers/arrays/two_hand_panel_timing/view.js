// Draws the 4x4 panel grid with each panel's moment; when the answer is given, the panels of
// every moment that has more than 2k of them (more than two hands can press) are highlighted.
view((input, answer, k) => {
  const t = k.tokens(input);
  const hands = k.num(t[0]);
  // The 16 panels are read one by one, with any white space between them skipped.
  const panels = t.slice(1).join("");
  if (!(hands >= 1 && hands <= 5) || !/^[.0-9]{16}$/.test(panels))
    throw new Error("k from 1 to 5 and 16 panels expected");
  const count = {};
  for (const ch of panels) if (ch !== ".") count[ch] = (count[ch] || 0) + 1;
  const over = (ch) => answer !== null && count[ch] > 2 * hands;
  const shapes = [
    k.grid(4, 4, (r, c) => {
      const ch = panels[4 * r + c];
      if (ch === ".") return null;
      return { tone: over(ch) ? "answer" : "a", text: ch };
    }),
  ];
  const used = Object.keys(count).length;
  const busy = Object.keys(count).filter(over);
  const said =
    answer === null
      ? ""
      : busy.length
        ? `; the panels of moment${busy.length === 1 ? "" : "s"} ${busy.sort().join(", ")}, more than ${2 * hands} at once, are highlighted`
        : `; no moment has more than ${2 * hands} panels`;
  const pressed = 16 - (panels.split(".").length - 1);
  return {
    shapes,
    alt: `A 4 by 4 grid of ${pressed} timed panels at ${used} moment${used === 1 ? "" : "s"}${said}.`,
  };
});
