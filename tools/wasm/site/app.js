// The page: a search over the solver index (solvers.json, generated with the catalogue), a page
// per solver with what it answers, its input and limits, its output, an example, and a box to
// run it on any input in a worker (worker.js), showing the output exactly.
//
// Addresses (the fragment only, so nothing about a run is ever sent to a server):
//   #                   the list of every solver, by subsystem
//   #list/SUBSYSTEM     the same list, at that subsystem's heading
//   #NAME               a solver's page, its example in the input box
//   #NAME?in=INPUT      a solver's page with that input (percent-encoded), run at once: a copied
//                       link reproduces the run
// Anything else is a solver that does not exist: the page says so and offers the closest names.
"use strict";
const $ = (id) => document.getElementById(id);
let solvers = [];
let worker = null;
let current = null;   // the solver entry shown, or null
let lastRun = null;   // {name, stdout bytes} of the last finished run, for copy and download

const SHOWN_RESULTS = 25;
const SHOWN_OUTPUT = 1 << 20;  // bytes of output shown on the page; the download has all of it
const LINK_INPUT = 1 << 16;    // the longest encoded input an address carries (browsers cap addresses)

// ------------------------------------------------------------------ search

// Ranking is search.js (SolverSearch), the same method as `solve find`: the index of terms and
// weights comes with solvers.json, and both front ends only normalise the query the same way.
let searchIndex = null;

// The entries matching the query text, best first (none for a query without words).
function rank(entries, text) {
  return SolverSearch.find(searchIndex, entries, text) || [];
}

const hasWords = (text) => SolverSearch.tokens(text).length > 0;

// ------------------------------------------------------------------ the list and the search

function link(entry) {
  const li = document.createElement("li");
  const a = document.createElement("a");
  a.href = "#" + entry.name;
  a.textContent = entry.name;
  li.append(a, " \u2014 " + entry.title);
  return li;
}

const subsystemId = (subsystem) => "subsystem-" + subsystem;
const subsystemLabel = (subsystem) => subsystem.replace(/_/g, " ");

function showOnly(id) {
  for (const section of ["list", "missing", "solver"]) $(section).hidden = section !== id;
}

// The whole list by subsystem, with jump links to each subsystem and its count.
function showHome() {
  showOnly("list");
  const list = $("list");
  list.replaceChildren();
  const title = document.createElement("h1");
  title.textContent = solvers.length + " solvers";
  const intro = document.createElement("p");
  intro.textContent = "Search above, or pick one below; each runs here on the input you give it, " +
    "exactly as the program does on the command line.";
  const groups = new Map();
  for (const e of solvers) {
    if (!groups.has(e.subsystem)) groups.set(e.subsystem, []);
    groups.get(e.subsystem).push(e);
  }
  const nav = document.createElement("nav");
  nav.setAttribute("aria-label", "Subsystems");
  const jumps = document.createElement("ul");
  jumps.className = "jumps";
  for (const [subsystem, entries] of groups) {
    const li = document.createElement("li");
    const a = document.createElement("a");
    a.href = "#list/" + subsystem;
    a.textContent = subsystemLabel(subsystem) + " (" + entries.length + ")";
    li.append(a);
    jumps.append(li);
  }
  nav.append(jumps);
  list.append(title, intro, nav);
  for (const [subsystem, entries] of groups) {
    const h = document.createElement("h2");
    h.id = subsystemId(subsystem);
    h.tabIndex = -1;
    h.textContent = subsystemLabel(subsystem) + " (" + entries.length + ")";
    const ul = document.createElement("ul");
    ul.className = "solvers";
    entries.forEach((e) => ul.append(link(e)));
    list.append(h, ul);
  }
}

// The search results for the box's text (at most SHOWN_RESULTS), or the home list when the box
// is empty. Only the short status line is announced, not the list.
function showResults() {
  const text = $("search").value;
  if (!hasWords(text)) {
    $("search-status").textContent = "";
    showHome();
    return;
  }
  showOnly("list");
  const ranked = rank(solvers, text);
  const shown = ranked.slice(0, SHOWN_RESULTS);
  const list = $("list");
  list.replaceChildren(Object.assign(document.createElement("h1"), { textContent: "Search results" }));
  if (shown.length) {
    const ul = document.createElement("ul");
    ul.id = "results";
    ul.className = "solvers";
    ul.setAttribute("aria-label", "Search results");
    shown.forEach((e) => ul.append(link(e)));
    list.append(ul);
  } else {
    list.append(Object.assign(document.createElement("p"), { textContent: "No solver matches; try other words." }));
  }
  $("search-status").textContent = ranked.length === 0 ? "No solver matches"
    : (ranked.length === 1 ? "1 solver matches" : ranked.length + " solvers match") +
      (ranked.length > shown.length ? ", the first " + shown.length + " shown" : "");
}

const resultLinks = () => [...document.querySelectorAll("#results a")];

function onSearchKey(event) {
  const links = resultLinks();
  if (event.key === "Enter" && links.length) {
    event.preventDefault();
    links[0].click();
  } else if (event.key === "ArrowDown" && links.length) {
    event.preventDefault();
    links[0].focus();
  }
}

// Arrow keys move through the results; Escape or the up arrow from the first returns to the box.
function onResultsKey(event) {
  const links = resultLinks();
  const at = links.indexOf(document.activeElement);
  if (at < 0) return;
  if (event.key === "ArrowDown") {
    event.preventDefault();
    links[Math.min(at + 1, links.length - 1)].focus();
  } else if (event.key === "ArrowUp") {
    event.preventDefault();
    (at === 0 ? $("search") : links[at - 1]).focus();
  } else if (event.key === "Escape" || event.key === "Home" && event.ctrlKey) {
    event.preventDefault();
    $("search").focus();
  }
}

// ------------------------------------------------------------------ a solver that does not exist

function distance(a, b) {
  let previous = Array.from({ length: b.length + 1 }, (_, j) => j);
  for (let i = 1; i <= a.length; i++) {
    const row = [i];
    for (let j = 1; j <= b.length; j++)
      row[j] = Math.min(previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1));
    previous = row;
  }
  return previous[b.length];
}

// The closest names: the three nearest by edit distance, then the search's first two for the
// name's words, then the next nearest.
function closest(name) {
  const byDistance = solvers.map((e) => [distance(name.toLowerCase(), e.name), e])
    .sort((a, b) => a[0] - b[0] || a[1].name.localeCompare(b[1].name)).map(([, e]) => e);
  const picked = [...byDistance.slice(0, 3), ...rank(solvers, name.replace(/_/g, " ")).slice(0, 2), ...byDistance];
  return [...new Set(picked)].slice(0, 5);
}

function showMissing(name) {
  showOnly("missing");
  $("missing-title").textContent = "No solver named \u201c" + name + "\u201d";
  $("closest").replaceChildren(...closest(name).map(link));
  document.title = "No such solver \u2014 Solver suite";
  $("missing-title").focus();
}

// ------------------------------------------------------------------ one solver

function facts(dl, rows) {
  dl.replaceChildren();
  for (const [label, text] of rows) {
    if (!text) continue;
    const dt = document.createElement("dt"), dd = document.createElement("dd");
    dt.textContent = label;
    dd.textContent = text;
    dl.append(dt, dd);
  }
}

function showSolver(entry, input) {
  stop();
  showOnly("solver");
  current = entry;
  $("title").textContent = entry.title;
  $("name").textContent = entry.name;
  $("summary").textContent = entry.summary.charAt(0).toUpperCase() + entry.summary.slice(1);
  $("keywords").textContent = entry.keywords.length ? "Also: " + entry.keywords.join(", ") : "";
  const example = entry.example;
  facts($("facts"), [["Input", entry.input], ["Output", entry.output],
    ["Refused", "anything else: one line on standard error, exit status 2, nothing on standard output. " + entry.refusal],
    ["Example", example ? "the Example input button fills the box with the example \u201c" + example.name +
      "\u201d; it prints " + (example.output === "" ? "nothing" : JSON.stringify(example.output)) +
      (example.exit ? " and exits with status " + example.exit : "") : ""]]);
  facts($("more"), [["Method", entry.method], ["Cost", entry.cost]]);
  $("input").value = input !== null ? input : example ? example.input : "";
  $("example").disabled = !example;
  clearResult();
  document.title = entry.title + " \u2014 Solver suite";
  $("heading").focus();
  if (input !== null) run();
}

function clearResult() {
  for (const id of ["stdout", "stderr"]) {
    $(id).replaceChildren();
    delete $(id).dataset.raw;
  }
  $("cut").hidden = true;
  $("status").textContent = "";
  $("status").className = "";
  delete $("status").dataset.exit;
  lastRun = null;
  $("copy-output").disabled = $("download-output").disabled = true;
}

// Shows bytes exactly: each line's trailing blanks and end marked, and a mark where the text
// stops without a newline. Past SHOWN_OUTPUT bytes the rest is left out, and said so.
function render(pre, bytes) {
  pre.replaceChildren();
  const cut = bytes.length > SHOWN_OUTPUT;
  const text = new TextDecoder().decode(cut ? bytes.subarray(0, SHOWN_OUTPUT) : bytes);
  pre.dataset.raw = text;
  if (!text.length) return cut;
  const lines = text.split("\n");
  const endsWithNewline = lines[lines.length - 1] === "";
  if (endsWithNewline) lines.pop();
  const fragment = document.createDocumentFragment();
  lines.forEach((line, k) => {
    const body = line.replace(/ +$/, "");
    fragment.append(body);
    if (line.length > body.length) {
      const blanks = document.createElement("span");
      blanks.className = "mark";
      blanks.textContent = "\u2423".repeat(line.length - body.length);
      fragment.append(blanks);
    }
    if (k < lines.length - 1 || endsWithNewline) {
      const end = document.createElement("span");
      end.className = "mark";
      end.textContent = "\u23CE";
      fragment.append(end, "\n");
    }
  });
  if (!endsWithNewline && !cut) {
    const nonl = document.createElement("span");
    nonl.className = "mark nonl";
    nonl.textContent = "no newline at the end";
    fragment.append(nonl);
  }
  pre.append(fragment);
  return cut;
}

const megabytes = (n) => (n / 1048576).toFixed(n < 10485760 ? 1 : 0) + " MB";

// The fragment for the current solver with the input in the box, #NAME?in=INPUT, or null when
// the input is too long for an address.
function shareFragment() {
  const encoded = encodeURIComponent($("input").value);
  return encoded.length > LINK_INPUT ? null : "#" + current.name + "?in=" + encoded;
}

function run() {
  if (!current) return;
  const entry = current;
  const focusWasOnButtons = [document.body, $("run"), $("stop"), null].includes(document.activeElement);
  stop();
  clearResult();
  // The address follows the run, so that it can be copied from the address bar as well.
  history.replaceState(null, "", shareFragment() || "#" + entry.name);
  $("status").textContent = "Running\u2026";
  $("run").disabled = true;
  $("stop").disabled = false;
  if (focusWasOnButtons) $("stop").focus();
  const started = performance.now();
  worker = new Worker("worker.js");
  const finish = (text, className) => {
    stop(text);
    $("status").className = className || "";
    // Focus returns to Run unless the user has moved it elsewhere (into the input, say).
    if ([document.body, $("stop"), null].includes(document.activeElement)) $("run").focus();
  };
  worker.onmessage = (event) => {
    const result = event.data;
    if (result.error) return finish(result.error, "refused");
    const cut = render($("stdout"), result.stdout);
    render($("stderr"), result.stderr);
    if (cut) {
      $("cut").textContent = "The output is " + megabytes(result.stdout.length) + ": the first " +
        megabytes(SHOWN_OUTPUT) + " is shown. Download output saves all of it.";
      $("cut").hidden = false;
    }
    lastRun = { name: entry.name, stdout: result.stdout };
    $("copy-output").disabled = $("download-output").disabled = false;
    const seconds = ((performance.now() - started) / 1000).toFixed(2);
    $("status").dataset.exit = result.status;
    if (result.limit) {
      finish("Stopped by the browser, not an answer: " + result.limit + ". The program on the " +
        "command line has no such limit.", "refused");
      $("status").dataset.limit = "1";
      return;
    }
    delete $("status").dataset.limit;
    finish("Exit status " + result.status + (result.status === 0 ? " (answered)"
      : result.status === 2 ? " (refused)" : "") + " in " + seconds + " s",
      result.status === 0 ? "answered" : "refused");
  };
  worker.onerror = (event) => finish("Failed: " + event.message, "refused");
  worker.postMessage({ name: entry.name, input: $("input").value });
}

function stop(text) {
  if (worker) {
    worker.terminate();
    worker = null;
    $("status").textContent = text || "Stopped";
  }
  $("run").disabled = false;
  $("stop").disabled = true;
}

// Copies text, through the clipboard interface where the page may use it, else through a
// selection; says what happened in the status line.
async function copyText(text, what) {
  let done = false;
  try {
    await navigator.clipboard.writeText(text);
    done = true;
  } catch (e) {
    const area = document.createElement("textarea");
    area.value = text;
    area.setAttribute("readonly", "");
    area.className = "offscreen";
    document.body.append(area);
    area.select();
    try { done = document.execCommand("copy"); } catch (e2) { done = false; }
    area.remove();
  }
  const active = document.activeElement;
  $("status").textContent = done ? what + " copied." : "Could not copy the " + what.toLowerCase() + ".";
  if (active) active.focus();
}

function download() {
  if (!lastRun) return;
  const url = URL.createObjectURL(new Blob([lastRun.stdout], { type: "text/plain" }));
  const a = Object.assign(document.createElement("a"), { href: url, download: lastRun.name + "-output.txt" });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// ------------------------------------------------------------------ routing

// Reads the address: [kind, name or subsystem, input or null].
function parseAddress() {
  const hash = location.hash.slice(1);
  if (!hash) return ["home", null, null];
  if (hash.startsWith("list/")) return ["list", decodeURIComponent(hash.slice(5)), null];
  const q = hash.indexOf("?");
  const name = decodeURIComponent(q < 0 ? hash : hash.slice(0, q));
  let input = null;
  if (q >= 0) {
    const params = new URLSearchParams(hash.slice(q + 1).replace(/\+/g, "%2B"));
    input = params.get("in");
  }
  return ["solver", name, input];
}

function route() {
  const [kind, name, input] = parseAddress();
  if (kind === "home") {
    current = null;
    stop();
    $("search").value = "";
    showResults();
    document.title = "Solver suite";
    return;
  }
  if (kind === "list") {
    current = null;
    stop();
    $("search").value = "";
    showHome();
    document.title = "Solver suite";
    const heading = $(subsystemId(name));
    if (heading) {
      heading.scrollIntoView();
      heading.focus();
    }
    return;
  }
  const entry = solvers.find((e) => e.name === name);
  if (entry) showSolver(entry, input); else showMissing(name);
}

async function main() {
  try {
    ({ solvers, search: searchIndex } = await (await fetch("solvers.json")).json());
  } catch (e) {
    $("list").textContent = "Cannot load solvers.json: serve this folder over HTTP " +
      "(python3 -m http.server --bind 127.0.0.1) rather than opening the file directly.";
    return;
  }
  $("search").addEventListener("input", () => {
    if (location.hash.length > 1) history.pushState(null, "", "#");
    current = null;
    stop();
    showResults();
  });
  $("search").addEventListener("keydown", onSearchKey);
  $("list").addEventListener("keydown", onResultsKey);
  $("run").addEventListener("click", run);
  $("stop").addEventListener("click", () => stop());
  $("example").addEventListener("click", () => {
    if (current && current.example) $("input").value = current.example.input;
  });
  $("copy-link").addEventListener("click", () => {
    const fragment = shareFragment();
    if (fragment) copyText(new URL(fragment, location.href).href, "Link");
    else $("status").textContent = "The input is too long for a link; save it as a file instead.";
  });
  $("copy-output").addEventListener("click", () => {
    if (lastRun) copyText(new TextDecoder().decode(lastRun.stdout), "Output");
  });
  $("download-output").addEventListener("click", download);
  document.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && (event.ctrlKey || event.metaKey) && current && !$("solver").hidden) {
      event.preventDefault();
      run();
    }
  });
  window.addEventListener("hashchange", route);
  route();
  // Offline use: the service worker keeps the page, the index and each solver once used.
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
}
main();
