// The page: a search over the solver index (solvers.json, generated with the catalogue), a page
// per solver (#NAME) with what it answers, its input and limits, its output, an example, and a
// box to run it on any input in a worker (worker.js), showing the output exactly.
"use strict";
const $ = (id) => document.getElementById(id);
let solvers = [];
let worker = null;

// ------------------------------------------------------------------ search

// Ranking is search.js (SolverSearch), the same method as `solve find`.
let searchIndex = null;

function link(entry) {
  const li = document.createElement("li");
  const a = document.createElement("a");
  a.href = "#" + entry.name;
  a.textContent = entry.name;
  li.append(a, " \u2014 " + entry.title);
  return li;
}

function showList() {
  $("solver").hidden = true;
  const list = $("list");
  list.hidden = false;
  list.replaceChildren();
  const ranked = SolverSearch.find(searchIndex, solvers, $("search").value);
  if (ranked) {
    const ul = document.createElement("ul");
    ul.id = "results";
    ranked.forEach((e) => ul.append(link(e)));
    list.append(ranked.length ? ul : Object.assign(document.createElement("p"),
      { textContent: "No solver matches; try other words." }));
    return;
  }
  const intro = document.createElement("p");
  intro.textContent = solvers.length + " solvers. Search above, or pick one below; each runs here " +
    "on the input you give it, exactly as the program does on the command line.";
  list.append(intro);
  let current = null, ul = null;
  for (const e of solvers) {
    if (e.subsystem !== current) {
      current = e.subsystem;
      const h = document.createElement("h2");
      h.textContent = current.replace(/_/g, " ");
      ul = document.createElement("ul");
      list.append(h, ul);
    }
    ul.append(link(e));
  }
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

function showSolver(entry) {
  $("list").hidden = true;
  $("solver").hidden = false;
  $("title").textContent = entry.title;
  $("name").textContent = entry.name;
  $("summary").textContent = entry.summary.charAt(0).toUpperCase() + entry.summary.slice(1);
  $("keywords").textContent = entry.keywords.length ? "Also: " + entry.keywords.join(", ") : "";
  const example = entry.example;
  facts($("facts"), [["Input", entry.input], ["Output", entry.output],
    ["Refused", "anything else: one line on standard error, exit status 2, nothing on standard output. " + entry.refusal],
    ["Example", example ? "the input box holds the example \u201c" + example.name + "\u201d; it prints " +
      (example.output === "" ? "nothing" : JSON.stringify(example.output)) +
      (example.exit ? " and exits with status " + example.exit : "") : ""]]);
  facts($("more"), [["Method", entry.method], ["Cost", entry.cost]]);
  $("input").value = example ? example.input : "";
  $("example").disabled = !example;
  $("example").onclick = () => { $("input").value = example ? example.input : ""; };
  $("run").onclick = () => run(entry);
  $("stop").onclick = stop;
  clearResult();
  document.title = entry.title + " \u2014 Solver suite";
}

function clearResult() {
  for (const id of ["stdout", "stderr"]) {
    $(id).replaceChildren();
    delete $(id).dataset.raw;
  }
  $("status").textContent = "";
  $("status").className = "";
  delete $("status").dataset.exit;
}

// Shows bytes exactly: each line's trailing blanks and end marked, and a mark where the text
// stops without a newline.
function render(pre, bytes) {
  pre.replaceChildren();
  const text = new TextDecoder().decode(bytes);
  pre.dataset.raw = text;
  if (!text.length) return;
  const lines = text.split("\n");
  const endsWithNewline = lines[lines.length - 1] === "";
  if (endsWithNewline) lines.pop();
  lines.forEach((line, k) => {
    const body = line.replace(/ +$/, "");
    pre.append(body);
    if (line.length > body.length) {
      const blanks = document.createElement("span");
      blanks.className = "mark";
      blanks.textContent = "\u2423".repeat(line.length - body.length);
      pre.append(blanks);
    }
    if (k < lines.length - 1 || endsWithNewline) {
      const end = document.createElement("span");
      end.className = "mark";
      end.textContent = "\u23CE";
      pre.append(end, "\n");
    }
  });
  if (!endsWithNewline) {
    const nonl = document.createElement("span");
    nonl.className = "mark nonl";
    nonl.textContent = "no newline at the end";
    pre.append(nonl);
  }
}

function run(entry) {
  stop();
  clearResult();
  $("status").textContent = "running\u2026";
  $("run").disabled = true;
  $("stop").disabled = false;
  const started = performance.now();
  worker = new Worker("worker.js");
  worker.onmessage = (event) => {
    const result = event.data;
    stop();
    if (result.error) {
      $("status").textContent = result.error;
      return;
    }
    render($("stdout"), result.stdout);
    render($("stderr"), result.stderr);
    const seconds = ((performance.now() - started) / 1000).toFixed(2);
    const status = $("status");
    status.dataset.exit = result.status;
    status.textContent = "exit status " + result.status + (result.status === 0 ? " (answered)"
      : result.status === 2 ? " (refused)" : "") + " in " + seconds + " s";
    status.className = result.status === 0 ? "answered" : "refused";
  };
  worker.onerror = (event) => { stop(); $("status").textContent = "failed: " + event.message; };
  worker.postMessage({ name: entry.name, input: $("input").value });
}

function stop() {
  if (worker) {
    worker.terminate();
    worker = null;
    if ($("status").textContent.startsWith("running")) $("status").textContent = "stopped";
  }
  $("run").disabled = false;
  $("stop").disabled = true;
}

// ------------------------------------------------------------------ routing

function route() {
  const name = decodeURIComponent(location.hash.slice(1));
  const entry = solvers.find((e) => e.name === name);
  if (entry) showSolver(entry); else showList();
}

async function main() {
  try {
    ({ solvers, search: searchIndex } = await (await fetch("solvers.json")).json());
  } catch (e) {
    $("list").textContent = "Cannot load solvers.json: serve this folder over HTTP " +
      "(python3 -m http.server) rather than opening the file directly.";
    return;
  }
  $("search").addEventListener("input", () => {
    if (location.hash.length > 1) history.pushState(null, "", "#");
    showList();
  });
  window.addEventListener("hashchange", route);
  route();
}
main();
