// Every solver's view (solvers/<subsystem>/<solver>/view.js) on the instances of its
// view_test.json, under node with the site's drawing kit (tools/wasm/site/draw.js): the shapes it
// returns counted against the expectations (by kind, kind:tone, a grid's cells:TONE and
// marks:TONE (the marks given a tone of their own), a graph's nodes and edges, the note, words of
// the alt text), and each drawing rendered to SVG and checked
// to be well-formed, with a <title> and no unfinished numbers. A draw slower than 50 ms is
// reported as a warning line only.
//
// Usage: node tools/wasm/test_views.js [NAME...]   (all views without names)
// An input "gen:small" or "gen:max" is the instance `solve gen NAME --size small|max --seed 1`
// makes with the native solvers of build/release/bin (or SOLVE_BIN_DIR; in a linked worktree
// without a build, the main working tree's); without them such an entry is skipped.
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");
const { spawnSync } = require("child_process");

const ROOT = path.resolve(__dirname, "..", "..");
const Draw = require(path.join(__dirname, "site", "draw.js"));

function views(names) {
  const found = [];
  const top = path.join(ROOT, "solvers");
  for (const sub of fs.readdirSync(top).sort())
    for (const name of fs.existsSync(path.join(top, sub)) &&
    fs.statSync(path.join(top, sub)).isDirectory()
      ? fs.readdirSync(path.join(top, sub)).sort()
      : []) {
      const dir = path.join(top, sub, name);
      if (fs.existsSync(path.join(dir, "view.js")) && (!names.length || names.includes(name)))
        found.push({ name, dir });
    }
  return found;
}

// The view a file defines: it must call view(fn) exactly once.
function load(file) {
  const before = Draw.views.length;
  vm.runInThisContext(fs.readFileSync(file, "utf8"), { filename: file });
  if (Draw.views.length !== before + 1)
    throw new Error("calls view() " + (Draw.views.length - before) + " times");
  return Draw.views[Draw.views.length - 1];
}

// The native solvers: this tree's build/release/bin, or else that of the main working tree when
// this is one of its linked worktrees (which often has no build of its own).
function nativeBin() {
  const own = path.join(ROOT, "build", "release", "bin");
  if (fs.existsSync(own)) return own;
  const common = spawnSync("git", ["rev-parse", "--path-format=absolute", "--git-common-dir"], {
    cwd: ROOT,
    encoding: "utf8",
  });
  const main =
    common.status === 0
      ? path.join(path.dirname(common.stdout.trim()), "build", "release", "bin")
      : "";
  return main && fs.existsSync(main) ? main : own;
}

function generated(name, size) {
  const env = { ...process.env };
  if (!env.SOLVE_BIN_DIR) env.SOLVE_BIN_DIR = nativeBin();
  const done = spawnSync(
    process.env.PYTHON || "python3",
    [path.join(ROOT, "tools", "solve", "solve.py"), "gen", name, "--size", size, "--seed", "1"],
    { env, encoding: "utf8", maxBuffer: 1 << 28 },
  );
  return done.status === 0 ? done.stdout : null;
}

function counts(result) {
  const c = {};
  const add = (key, n = 1) => (c[key] = (c[key] || 0) + n);
  for (const s of result.shapes) {
    add(s.kind);
    if (s.tone) add(s.kind + ":" + s.tone);
    if (s.kind === "grid")
      for (const e of s.cells) {
        if (e.tone) add("cells:" + e.tone);
        if (e.mark && e.markTone) add("marks:" + e.markTone);
      }
    if (s.kind === "graph") {
      (add("nodes", s.nodes.length), add("edges", s.edges.length));
      for (const v of s.nodes) if (v.tone) add("nodes:" + v.tone);
      for (const e of s.edges) if (e.tone) add("edges:" + e.tone);
    }
  }
  return c;
}

// Well-formed enough for the page: tags balance, a role="img" root with a <title> first, every
// number finite.
function svgFaults(svg) {
  const faults = [];
  if (!/^<svg [^>]*role="img"[^>]*><title id="[^"]+">[^<]+<\/title>/.test(svg))
    faults.push("no role=img <svg> opening with a <title>");
  if (/NaN|undefined|Infinity/.test(svg)) faults.push("NaN, undefined or Infinity in the SVG");
  const stack = [];
  for (const m of svg.matchAll(/<(\/?)([a-zA-Z]+)[^>]*?(\/?)>/g)) {
    if (m[3]) continue;
    if (!m[1]) stack.push(m[2]);
    else if (stack.pop() !== m[2]) return faults.concat("unbalanced </" + m[2] + ">");
  }
  if (stack.length) faults.push("unclosed <" + stack.join("> <") + ">");
  return faults;
}

function main() {
  const list = views(process.argv.slice(2));
  let passed = 0,
    failed = 0,
    skipped = 0;
  const fail = (what, why) => (failed++, console.log(`FAIL ${what}: ${why}`));
  for (const { name, dir } of list) {
    let fn, cases;
    try {
      fn = load(path.join(dir, "view.js"));
      cases = JSON.parse(fs.readFileSync(path.join(dir, "view_test.json"), "utf8"));
      if (!Array.isArray(cases) || !cases.length) throw new Error("view_test.json holds no cases");
    } catch (e) {
      fail(name, e.message);
      continue;
    }
    cases.forEach((t, i) => {
      const what = `${name} #${i + 1}`;
      let input = t.input;
      const gen = /^gen:(small|max)$/.exec(input);
      if (gen && (input = generated(name, gen[1])) === null) {
        skipped++;
        return console.log(`skip ${what}: no native solver to make its instance (SOLVE_BIN_DIR)`);
      }
      // Timed as the best of a few draws: one cold run on a busy machine says little.
      let result,
        error = null,
        svg = "",
        ms = Infinity;
      for (let run = 0; run < 3; run++) {
        const start = process.hrtime.bigint();
        try {
          result = fn(input, t.answer == null ? null : t.answer, Draw.k);
        } catch (e) {
          ((result = null), (error = e));
        }
        svg = result ? Draw.render(result) : "";
        ms = Math.min(ms, Number(process.hrtime.bigint() - start) / 1e6);
        if (ms <= 50) break;
      }
      if (ms > 50)
        console.log(`warning: ${what} took ${ms.toFixed(1)} ms to draw (aim: under 50 ms)`);
      if (t.expect === null) {
        if (result) return fail(what, "drew something where nothing is to be drawn");
        passed++;
        return console.log(`ok ${what}: nothing drawn${error ? " (" + error.message + ")" : ""}`);
      }
      if (!result) return fail(what, "drew nothing" + (error ? ": " + error.stack : ""));
      const have = counts(result),
        wrong = [];
      for (const [key, want] of Object.entries(t.expect || {})) {
        const got = key === "note" ? !!result.note : have[key] || 0;
        if (got !== want)
          wrong.push(`${key} ${JSON.stringify(got)}, expected ${JSON.stringify(want)}`);
      }
      if (typeof result.alt !== "string" || !result.alt.trim()) wrong.push("no alt text");
      else if (t.alt && !result.alt.includes(t.alt))
        wrong.push(`alt "${result.alt}" lacks "${t.alt}"`);
      // A result with nothing to draw renders as nothing (the page says so, or the view's note).
      if (svg) wrong.push(...svgFaults(svg));
      if (wrong.length) return fail(what, wrong.join("; "));
      passed++;
      console.log(
        `ok ${what}: ${JSON.stringify(have)}${result.note ? " note: " + result.note : ""} (${ms.toFixed(1)} ms, ${svg.length} bytes)`,
      );
    });
  }
  console.log(`${list.length} views`);
  console.log(`${passed} passed, ${failed} failed` + (skipped ? `, ${skipped} skipped` : ""));
  process.exitCode = failed ? 1 : 0;
}

main();
