// Draws what the list of names says about the letters: a node for each letter that takes part,
// an arrow from e to f where two neighbouring names first differ in e and f. After an answer,
// its order of those letters is said; for "Impossible", a cycle of arrows (the contradiction) is
// marked, or the pair where a name comes after a longer one it begins.
view((input, answer, k) => {
  const t = k.tokens(input, 101);
  const n = k.num(t[0]);
  if (!(n >= 1 && n <= 100) || t.length < 1 + n) return null;
  const names = t.slice(1, 1 + n);
  if (!names.every((s) => /^[a-z]{1,99}$/.test(s))) return null;
  const edges = [],
    seen = new Set(),
    letters = [];
  let prefix = null;
  const node = (ch) => (letters.includes(ch) || letters.push(ch), letters.indexOf(ch) + 1);
  for (let i = 0; i + 1 < n; i++) {
    const a = names[i],
      b = names[i + 1];
    let j = 0;
    while (j < a.length && j < b.length && a[j] === b[j]) j++;
    if (j < a.length && j < b.length) {
      if (!seen.has(a[j] + b[j])) (seen.add(a[j] + b[j]), edges.push([node(a[j]), node(b[j])]));
    } else if (j < a.length && !prefix) prefix = `${a} before ${b}`;
  }
  // For a refusal of every order: a cycle among the arrows, found by a depth-first search.
  const cycle = new Set();
  if (answer && answer.trim() === "Impossible") {
    const state = new Array(letters.length + 1).fill(0),
      stack = [];
    const dfs = (v) => {
      ((state[v] = 1), stack.push(v));
      for (const [i, [u, w]] of edges.entries()) {
        if (u !== v || cycle.size) continue;
        if (state[w] === 1)
          for (let s = stack.indexOf(w); s < stack.length; s++) cycle.add(stack[s]);
        else if (!state[w]) dfs(w);
      }
      ((state[v] = 2), stack.pop());
    };
    for (let v = 1; v <= letters.length && !cycle.size; v++) if (!state[v]) dfs(v);
  }
  const order =
    answer && /^[a-z]{26}$/.test(answer.trim())
      ? [...answer.trim()].filter((c) => letters.includes(c))
      : null;
  const shapes = letters.length
    ? [
        k.graph(letters.length, edges, {
          directed: true,
          labels: letters,
          nodeTone: (v) => (cycle.has(v) ? "b" : order ? "answer" : null),
          edgeTone: (i) => (cycle.has(edges[i][0]) && cycle.has(edges[i][1]) ? "b" : null),
        }),
      ]
    : [];
  const said = order
    ? `; the answer orders them ${order.join(" < ") || "as the alphabet"}`
    : cycle.size
      ? "; a cycle of arrows, marked, allows no order"
      : prefix
        ? `; no order can put ${prefix}`
        : "";
  return {
    shapes,
    alt: `${letters.length} letters with ${edges.length} arrows from ${n} names${said}.`,
    note: letters.length
      ? undefined
      : "No two neighbouring names differ in a letter: nothing ties the letters.",
  };
});
