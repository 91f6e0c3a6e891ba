// The site's search: the same method as `solve find` (tools/suite/search.py, which describes it
// in full), on the search index that tools/catalogue.py writes into solvers.json (the site has it
// as search.json, with the solvers' names in its order). Only the query is normalised here, by
// the same rules; ranking adds the index's integer weights. Loaded by the page when the search is
// first needed (a global SolverSearch) and by node (module.exports) for the tests in
// tools/solve/test_search.py, which check both front ends against one table of queries.
"use strict";
(function (root) {
  const tokens = (text) =>
    text
      .toLowerCase()
      .replace(/['\u2019]/g, "")
      .match(/[a-z0-9]+/g) || [];
  const isVowel = (c) => "aeiouy".includes(c);
  const hasVowel = (s) => [...s].some(isVowel);

  // A word's stem: a plural ending, or -ing, -ed, -est or -er (a doubled last consonant after
  // those undoubled), then a final e; words with digits and short words stay as they are.
  function stem(word) {
    if (word.length < 4 || !/^[a-z]+$/.test(word)) return word;
    let w = word,
      stripped = false;
    if (w.endsWith("ies") && w.length >= 5) w = w.slice(0, -3) + "y";
    else if (w.endsWith("ied") && w.length >= 5) w = w.slice(0, -3) + "y";
    else if (w.endsWith("sses")) w = w.slice(0, -2);
    else if (w.endsWith("s") && !w.endsWith("ss") && !w.endsWith("us") && !w.endsWith("is"))
      w = w.slice(0, -1);
    else if (w.endsWith("ing") && w.length >= 6 && hasVowel(w.slice(0, -3))) {
      w = w.slice(0, -3);
      stripped = true;
    } else if (w.endsWith("ed") && w.length >= 5 && hasVowel(w.slice(0, -2))) {
      w = w.slice(0, -2);
      stripped = true;
    } else if (w.endsWith("est") && w.length >= 6 && hasVowel(w.slice(0, -3))) {
      w = w.slice(0, -3);
      stripped = true;
    } else if (w.endsWith("er") && w.length >= 5 && hasVowel(w.slice(0, -2))) {
      w = w.slice(0, -2);
      stripped = true;
    }
    const last = w[w.length - 1];
    if (
      stripped &&
      w.length >= 4 &&
      last === w[w.length - 2] &&
      !isVowel(last) &&
      !"lsz".includes(last)
    )
      w = w.slice(0, -1);
    if (w.endsWith("e") && w.length >= 4) w = w.slice(0, -1);
    return w;
  }

  // Whether b is a with one letter inserted, deleted or changed, or two neighbours swapped.
  function oneEdit(a, b) {
    if (a.length === b.length) {
      const diff = [];
      for (let k = 0; k < a.length; k++) if (a[k] !== b[k]) diff.push(k);
      return (
        diff.length === 1 ||
        (diff.length === 2 &&
          diff[1] === diff[0] + 1 &&
          a[diff[0]] === b[diff[1]] &&
          a[diff[1]] === b[diff[0]])
      );
    }
    if (a.length > b.length) [a, b] = [b, a];
    if (b.length !== a.length + 1) return false;
    let k = 0;
    while (k < a.length && a[k] === b[k]) k++;
    return a.slice(k) === b.slice(k + 1);
  }

  const queryWords = (text, stop) => tokens(text).filter((w) => !stop.has(w));

  // [[solver, weight]] of a term's packed postings: for each solver in order, the gap from the
  // previous one's number, then the weight (search.py writes them so).
  function postings(flat) {
    const out = [];
    for (let k = 0, solver = 0; k < flat.length; k += 2)
      out.push([(solver += flat[k]), flat[k + 1]]);
    return out;
  }

  // [[number of the solver, words matched, score]], best first, at most the index's limit of
  // them. `names` are the solvers' names in index order (ties go to the first in order).
  function rank(index, names, text) {
    const rules = index.rules,
      packed = index.terms,
      stop = new Set(index.stop);
    const has = (t) => Object.prototype.hasOwnProperty.call(packed, t);
    const terms = (t) => postings(packed[t]);
    const words = queryWords(text, stop);
    const n = words.length;
    const best = new Map();
    const offer = (positions, postings, factor) => {
      for (const [solver, weight] of postings) {
        let row = best.get(solver);
        if (!row) best.set(solver, (row = new Array(n).fill(0)));
        const value = weight * factor;
        for (const p of positions) if (value > row[p]) row[p] = value;
      }
    };
    words.forEach((word, p) => {
      const s = stem(word);
      if (has(s)) {
        offer([p], terms(s), rules.exact);
        return;
      }
      // Found nowhere as it is: two terms run together, a typo, or the start of a term.
      for (let k = rules.split_min; k <= word.length - rules.split_min; k++) {
        const left = word.slice(0, k),
          right = word.slice(k),
          a = stem(left),
          b = stem(right);
        if (stop.has(left) || stop.has(right) || !has(a) || !has(b)) continue;
        const weightsB = new Map(terms(b));
        offer(
          [p],
          terms(a)
            .filter(([solver]) => weightsB.has(solver))
            .map(([solver, weight]) => [solver, Math.min(weight, weightsB.get(solver))]),
          rules.split,
        );
      }
      const typo = word.length >= rules.typo_min,
        prefix = s.length >= rules.prefix_min;
      for (const term of Object.keys(packed)) {
        if (typo && Math.abs(term.length - s.length) <= 1 && oneEdit(s, term))
          offer([p], terms(term), rules.typo);
        else if (prefix && term.length > s.length && term.startsWith(s))
          offer([p], terms(term), rules.prefix);
      }
    });
    for (let size = 2; size <= rules.join_max; size++) {
      for (let p = 0; p + size <= n; p++) {
        const joined = stem(words.slice(p, p + size).join(""));
        if (has(joined))
          offer(
            Array.from({ length: size }, (_, k) => p + k),
            terms(joined),
            rules.exact,
          );
      }
    }
    // A single letter ("k", "n") is no word to require: it adds its weight where it matches,
    // but a solver matches all of a query without it.
    const required = words.map((w) => w.length > 1 || /^[0-9]+$/.test(w));
    const needed = required.filter(Boolean).length;
    const ranked = [];
    for (const [solver, row] of best) {
      const matched = row.filter((v, p) => v > 0 && required[p]).length;
      if (matched || needed === 0) ranked.push([solver, matched, row.reduce((x, y) => x + y, 0)]);
    }
    const key = (r) => [r[1] === needed ? 1 : 0, r[2] * Math.max(r[1], 1)];
    ranked.sort((x, y) => {
      const [ax, bx] = key(x),
        [ay, by] = key(y);
      return (
        ay - ax || by - bx || (names[x[0]] < names[y[0]] ? -1 : names[x[0]] > names[y[0]] ? 1 : 0)
      );
    });
    return ranked.slice(0, rules.limit);
  }

  // The solvers (entries of solvers.json) that a query finds, best first; null for a query
  // without a single word (the page then lists every solver).
  function find(index, solvers, text) {
    if (!tokens(text).length) return null;
    return rank(
      index,
      solvers.map((e) => e.name),
      text,
    ).map(([k]) => solvers[k]);
  }

  const api = { tokens, stem, oneEdit, queryWords, rank, find };
  if (typeof module !== "undefined" && module.exports) module.exports = api;
  else root.SolverSearch = api;
})(typeof self !== "undefined" ? self : this);
