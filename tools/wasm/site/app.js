// The page: the list of every solver (in the page itself, written by make_site.py), a search
// over the solver index, a page per solver with what it answers, its input and limits, its
// output, an example, and a box to run it on any input in a worker (worker.js), showing the
// output exactly. make_site.py puts this script at the end of the page and the site's version
// in place of @VERSION@.
//
// Addresses (the fragment only, so nothing about a run is ever sent to a server):
//   #                   the list of every solver, by subsystem
//   #list/SUBSYSTEM     the same list, at that subsystem's heading
//   #search?q=QUERY     the search results for QUERY (the box follows the address)
//   #NAME               a solver's page, its example in the input box
//   #NAME?in=INPUT      a solver's page with that input (percent-encoded), run at once: a copied
//                       link reproduces the run
// Anything else is a solver that does not exist: the page says so and offers the closest names.
//
// What a view needs is fetched when it is shown, with the site's version in the query (so that a
// server may let browsers keep it): a solver's entry (s/NAME.json) and module
// (bin/NAME.wasm.gz) when its page opens, the search (search.js and its index search.json) when
// the search box is first used, from the service worker's cache once it has kept it. Until it has
// arrived the view says what it is waiting for, in a line that keeps its place, so that nothing
// moves.
"use strict";
const VERSION = "@VERSION@";
const $ = (id) => document.getElementById(id);
const root = document.documentElement;
const description = document.querySelector('meta[name="description"]');
const HOME_DESCRIPTION = description.content;

const SHOWN_RESULTS = 25;
const SHOWN_OUTPUT = 1 << 20; // bytes of output shown on the page; the download has all of it
const LINK_INPUT = 1 << 16; // the longest encoded input an address carries (browsers cap addresses)

// Every solver's name, title and subsystem, read from the list in the page, in its order.
const catalogue = new Map();
for (const ul of document.querySelectorAll("#list ul.solvers")) {
  for (const a of ul.querySelectorAll("a")) {
    const name = a.textContent;
    catalogue.set(name, {
      name,
      title: a.parentElement.textContent.slice(name.length + 3),
      subsystem: ul.dataset.subsystem,
    });
  }
}

let current = null; // the solver entry shown and ready to run, or null
let viewToken = 0; // counts views shown: a load that returns after its view has gone is dropped
let lastRun = null; // {name, stdout bytes} of the last finished run, for copy and download
let answer = null; // {name, input, stdout bytes} of the last run if it answered, for the drawing
// Whether a view that opens moves focus to its heading: not for the view the page opens with
// (focus then starts at the top of the page, as on any page, and the first paint needs no
// layout forced from the script), for every one after it.
let moveFocus = false;

// ------------------------------------------------------------------ fetching

// A failed load: `offline` when nothing came back at all (no connection, the server gone).
class LoadFailure extends Error {
  constructor(message, offline) {
    super(message);
    this.offline = offline;
  }
}

const versioned = (path) => path + "?v=" + VERSION;

async function get(path, as) {
  let response;
  try {
    response = await fetch(versioned(path));
  } catch (e) {
    throw new LoadFailure(e.message, true);
  }
  if (!response.ok) throw new LoadFailure("the site answered HTTP " + response.status, false);
  return response[as]();
}

// One load per key at a time and kept once done; a failed one is tried again next time.
function once(map, key, load) {
  if (!map.has(key)) {
    const promise = load();
    map.set(key, promise);
    promise.then(
      (value) => {
        promise.value = value;
      },
      () => map.delete(key),
    );
  }
  return map.get(key);
}
const entries = new Map(),
  modules = new Map();
const loadEntry = (name) => once(entries, name, () => get("s/" + name + ".json", "json"));
const loadModule = (name) =>
  once(modules, name, () => get("bin/" + name + ".wasm.gz", "arrayBuffer"));

// What a reader is told when a solver could not be loaded.
function failureText(name, e) {
  if (e.offline || navigator.onLine === false)
    return (
      "There is no connection to the site, and " +
      name +
      " is not stored on this device yet. " +
      "A solver is stored for offline use once its page has been opened while online: open this one " +
      "again when you are back online."
    );
  return name + " could not be loaded: " + e.message + ".";
}

// ------------------------------------------------------------------ views

function setView(view) {
  root.dataset.view = view;
}

function describe(title, text) {
  document.title = title ? title + " \u2014 Solver suite" : "Solver suite";
  description.content = text || HOME_DESCRIPTION;
}

function link(entry) {
  const li = document.createElement("li");
  const a = document.createElement("a");
  a.href = "#" + entry.name;
  a.textContent = entry.name;
  li.append(a, " \u2014 " + entry.title);
  return li;
}

const subsystemId = (subsystem) => "subsystem-" + subsystem;

// ------------------------------------------------------------------ search

// Ranking is search.js (SolverSearch), the same method as `solve find`: the index of terms and
// weights is search.json, with the solvers' names in its order. Both load once, when first
// needed.
let search = null; // {index, ordered entries} once loaded
let searchLoad = null; // the load under way
let searchRun = 0;

function loadSearch() {
  if (search) return Promise.resolve(search);
  if (!searchLoad) {
    const script =
      typeof SolverSearch !== "undefined"
        ? Promise.resolve()
        : new Promise((resolve, reject) => {
            const tag = document.createElement("script");
            tag.src = versioned("search.js");
            tag.onload = resolve;
            tag.onerror = () => {
              tag.remove();
              reject(new LoadFailure("search.js could not be loaded", true));
            };
            document.head.append(tag);
          });
    searchLoad = Promise.all([script, get("search.json", "json")]).then(([, index]) => {
      search = { index, ordered: index.names.map((name) => catalogue.get(name)) };
      return search;
    });
    searchLoad.catch(() => {
      searchLoad = null;
    });
  }
  return searchLoad;
}

const hasWords = (text) => /[a-z0-9]/.test(text.toLowerCase());

function searchFailure(e) {
  return e.offline || navigator.onLine === false
    ? "There is no connection to the site, and the search is not stored on this device yet: it is once the page has been opened while online."
    : "The search could not be loaded: " + e.message + ".";
}

// The search results for the box's text (at most SHOWN_RESULTS), or the home list when the box
// has no words. Only the short status line is announced, not the list.
function showResults() {
  const text = $("search").value;
  const mine = ++searchRun;
  if (!hasWords(text)) {
    $("search-status").textContent = "";
    setView("home");
    describe();
    return;
  }
  setView("search");
  describe("Search results");
  const found = $("found");
  if (!search) {
    found.setAttribute("aria-busy", "true");
    $("found-note").textContent = $("search-status").textContent = "Loading the search\u2026";
    $("results").replaceChildren();
    loadSearch().then(
      () => {
        if (mine === searchRun) showResults();
      },
      (e) => {
        if (mine !== searchRun) return;
        found.removeAttribute("aria-busy");
        $("found-note").textContent = $("search-status").textContent = searchFailure(e);
      },
    );
    return;
  }
  const ranked = SolverSearch.find(search.index, search.ordered, text) || [];
  const shown = ranked.slice(0, SHOWN_RESULTS);
  $("results").replaceChildren(...shown.map(link));
  found.removeAttribute("aria-busy");
  found.dataset.query = text;
  $("found-note").textContent = $("search-status").textContent =
    ranked.length === 0
      ? "No solver matches; try other words."
      : (ranked.length === 1 ? "1 solver matches" : ranked.length + " solvers match") +
        (ranked.length > shown.length ? ", the first " + shown.length + " shown" : "");
}

const resultLinks = () => [...document.querySelectorAll("#results a")];

function onSearchKey(event) {
  const links = resultLinks();
  if (event.key === "Enter" && links.length && root.dataset.view === "search") {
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
  } else if (event.key === "Escape" || (event.key === "Home" && event.ctrlKey)) {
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
      row[j] = Math.min(
        previous[j] + 1,
        row[j - 1] + 1,
        previous[j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1),
      );
    previous = row;
  }
  return previous[b.length];
}

// The closest names: the three nearest by edit distance, then the search's first two for the
// name's words (when the search could be loaded), then the next nearest.
function closest(name) {
  const byDistance = [...catalogue.values()]
    .map((e) => [distance(name.toLowerCase(), e.name), e])
    .sort((a, b) => a[0] - b[0] || a[1].name.localeCompare(b[1].name))
    .map(([, e]) => e);
  const found = search
    ? SolverSearch.find(search.index, search.ordered, name.replace(/_/g, " ")) || []
    : [];
  return [...new Set([...byDistance.slice(0, 3), ...found.slice(0, 2), ...byDistance])].slice(0, 5);
}

function showMissing(name) {
  setView("missing");
  const mine = viewToken;
  $("missing-title").textContent = "No solver named \u201c" + name + "\u201d";
  describe(
    "No such solver",
    "There is no solver named \u201c" + name + "\u201d; the closest names.",
  );
  if (moveFocus) $("missing-title").focus();
  const fill = () => {
    if (mine !== viewToken) return;
    $("closest").replaceChildren(...closest(name).map(link));
    $("closest-title").textContent = "The closest names";
    $("missing").removeAttribute("aria-busy");
  };
  if (search) return fill();
  $("closest").replaceChildren();
  $("closest-title").textContent = "Looking for the closest names\u2026";
  $("missing").setAttribute("aria-busy", "true");
  loadSearch().then(fill, fill);
}

// ------------------------------------------------------------------ one solver

function facts(dl, rows) {
  dl.replaceChildren();
  for (const [label, text] of rows) {
    if (!text) continue;
    const dt = document.createElement("dt"),
      dd = document.createElement("dd");
    dt.textContent = label;
    dd.textContent = text;
    dl.append(dt, dd);
  }
}

const capital = (text) => text.charAt(0).toUpperCase() + text.slice(1);

// Opens a solver's page: its heading at once, the rest once its entry is there (the page says
// it is loading until then). Its module is fetched at the same time, so that a first run seldom
// waits for it, and a worker is started for that run.
function openSolver(name, input) {
  setView("solver");
  const mine = viewToken;
  const info = catalogue.get(name);
  const article = $("solver");
  $("title").textContent = info.title;
  $("name").textContent = name;
  describe(info.title, capital(info.title) + ": a solver of the suite, run in the browser.");
  clearResult();
  loadModule(name).catch(() => {});
  setTimeout(() => {
    if (mine === viewToken) prepareWorker();
  });
  remember(name);
  if (moveFocus) $("heading").focus();
  const entry = entries.get(name);
  if (entry && entry.value) return fill(entry.value, input);
  article.dataset.state = "loading";
  article.setAttribute("aria-busy", "true");
  $("loading").classList.remove("failed");
  $("loading").textContent = "Loading " + name + "\u2026";
  loadEntry(name).then(
    (value) => {
      if (mine === viewToken) fill(value, input);
    },
    (e) => {
      if (mine !== viewToken) return;
      article.dataset.state = "failed";
      article.removeAttribute("aria-busy");
      $("loading").classList.add("failed");
      $("loading").textContent = failureText(name, e);
    },
  );
}

function fill(entry, input) {
  current = entry;
  $("summary").textContent = capital(entry.summary);
  $("keywords").textContent = entry.keywords.length ? "Also: " + entry.keywords.join(", ") : "";
  const example = entry.example;
  facts($("facts"), [
    ["Input", entry.input],
    ["Output", entry.output],
    [
      "Refused",
      "anything else: one line on standard error, exit status 2, nothing on standard output. " +
        entry.refusal,
    ],
    [
      "Example",
      example
        ? "the Example input button fills the box with the example \u201c" +
          example.name +
          "\u201d; it prints " +
          (example.output === "" ? "nothing" : JSON.stringify(example.output)) +
          (example.exit ? " and exits with status " + example.exit : "")
        : "",
    ],
  ]);
  facts($("more"), [
    ["Method", entry.method],
    ["Cost", entry.cost],
  ]);
  $("input").value = input !== null ? input : example ? example.input : "";
  $("example").disabled = !example;
  describe(entry.title, capital(entry.summary));
  $("solver").dataset.state = "ready";
  $("solver").removeAttribute("aria-busy");
  showDrawing(entry);
  if (input !== null) run(true);
}

// ------------------------------------------------------------------ drawings

// A solver whose entry has a view is drawn beside its input: the page keeps the drawing's room
// from its first paint, and loads the drawing kit (draw.js) and the view (v/NAME.js) after that
// paint; the kit then draws the input as it is edited, and the answer of the last run on exactly
// that input where it answered. A page without a view loads neither.
const scripts = new Map();
const loadScript = (path) =>
  once(
    scripts,
    path,
    () =>
      new Promise((resolve, reject) => {
        const tag = document.createElement("script");
        tag.src = versioned(path);
        tag.onload = resolve;
        tag.onerror = () => {
          tag.remove();
          reject(new LoadFailure(path + " could not be loaded", true));
        };
        document.head.append(tag);
      }),
  );
const redraw = () => {
  if (typeof Draw !== "undefined") Draw.redraw();
};

function showDrawing(entry) {
  const mine = viewToken;
  if (typeof Draw !== "undefined") Draw.show(null);
  $("side").classList.toggle("drawn", !!entry.view);
  if (entry.view)
    requestAnimationFrame(() =>
      setTimeout(() =>
        loadScript("draw.js")
          .then(() => loadScript("v/" + entry.name + ".js"))
          .then(
            () => {
              drawn.add(entry.name);
              remember(entry.name);
              if (mine === viewToken) Draw.show(entry.name, $("input"), $("drawing"), () => answer);
            },
            () => {},
          ),
      ),
    );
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
  delete $("status").dataset.limit;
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

// ------------------------------------------------------------------ runs

let worker = null; // the worker of the run under way
let spare = null; // a worker started ahead, for the next run
let running = false;
let runToken = 0;

// A worker whose script could not be loaded says so once, perhaps before a run has asked for
// it: it is marked, and not used.
function startWorker() {
  const started = new Worker(versioned("worker.js"));
  started.addEventListener("error", () => {
    started.dead = true;
  });
  return started;
}

function prepareWorker() {
  if (!spare || spare.dead) spare = startWorker();
}

// Runs the solver on the input in the box. A run that the address asked for (auto) leaves focus
// where it is; one asked for by Run or Ctrl+Enter moves it to Stop, and back to Run at the end,
// unless the user has put it elsewhere.
function run(auto = false) {
  if (!current) return;
  const entry = current,
    input = $("input").value;
  const focusWasOnButtons =
    !auto && [document.body, $("run"), $("stop"), null].includes(document.activeElement);
  stop();
  clearResult();
  // The address follows the run, so that it can be copied from the address bar as well.
  history.replaceState(null, "", shareFragment() || "#" + entry.name);
  const mine = ++runToken;
  running = true;
  answer = null;
  const module = modules.get(entry.name);
  $("status").textContent = module && module.value ? "Running\u2026" : "Loading the solver\u2026";
  $("run").disabled = true;
  $("stop").disabled = false;
  if (focusWasOnButtons) $("stop").focus();
  const finish = (text, className) => {
    stop(text);
    $("status").className = className || "";
    redraw();
    prepareWorker();
    // Focus returns to Run unless the user has moved it elsewhere (into the input, say).
    if (!auto && [document.body, $("stop"), null].includes(document.activeElement))
      $("run").focus();
  };
  loadModule(entry.name).then(
    (bytes) => {
      if (mine !== runToken) return;
      $("status").textContent = "Running\u2026";
      const started = performance.now();
      worker = spare && !spare.dead ? spare : startWorker();
      spare = null;
      worker.onmessage = (event) => {
        const result = event.data;
        if (result.error) return finish(result.error, "refused");
        const cut = render($("stdout"), result.stdout);
        render($("stderr"), result.stderr);
        if (cut) {
          $("cut").textContent =
            "The output is " +
            megabytes(result.stdout.length) +
            ": the first " +
            megabytes(SHOWN_OUTPUT) +
            " is shown. Download output saves all of it.";
          $("cut").hidden = false;
        }
        lastRun = { name: entry.name, stdout: result.stdout };
        $("copy-output").disabled = $("download-output").disabled = false;
        const seconds = ((performance.now() - started) / 1000).toFixed(2);
        if (result.status === 0 && !result.limit)
          answer = { name: entry.name, input, stdout: result.stdout };
        $("status").dataset.exit = result.status;
        if (result.limit) {
          finish(
            "Stopped by the browser, not an answer: " +
              result.limit +
              ". The program on the " +
              "command line has no such limit.",
            "refused",
          );
          $("status").dataset.limit = "1";
          return;
        }
        finish(
          "Exit status " +
            result.status +
            (result.status === 0 ? " (answered)" : result.status === 2 ? " (refused)" : "") +
            " in " +
            seconds +
            " s",
          result.status === 0 ? "answered" : "refused",
        );
      };
      worker.onerror = (event) =>
        finish(
          event.message
            ? "Failed: " + event.message
            : navigator.onLine === false
              ? failureText(entry.name, new LoadFailure("", true))
              : "Failed: the page's worker (worker.js) could not be loaded.",
          "refused",
        );
      worker.postMessage({ name: entry.name, input, module: bytes });
    },
    (e) => {
      if (mine === runToken) finish(failureText(entry.name, e), "refused");
    },
  );
}

function stop(text) {
  runToken++;
  if (worker) {
    worker.terminate();
    worker = null;
  }
  if (running) $("status").textContent = text || "Stopped";
  running = false;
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
    try {
      done = document.execCommand("copy");
    } catch (e2) {
      done = false;
    }
    area.remove();
  }
  const active = document.activeElement;
  $("status").textContent = done
    ? what + " copied."
    : "Could not copy the " + what.toLowerCase() + ".";
  if (active) active.focus();
}

function download() {
  if (!lastRun) return;
  const url = URL.createObjectURL(new Blob([lastRun.stdout], { type: "text/plain" }));
  const a = Object.assign(document.createElement("a"), {
    href: url,
    download: lastRun.name + "-output.txt",
  });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// ------------------------------------------------------------------ offline

// The service worker keeps the page, the search and each solver whose page has been opened. It
// is registered once the page has loaded and its first view has what it needs, so that it never
// competes with them on a slow link; the solvers opened before it was ready are passed to it
// then.
const opened = new Set();
let keeper = null;

const drawn = new Set(); // the solvers whose drawing has loaded: the kit and their view are kept too
const solverFiles = (name) => [
  versioned("s/" + name + ".json"),
  versioned("bin/" + name + ".wasm.gz"),
  ...(drawn.has(name) ? [versioned("draw.js"), versioned("v/" + name + ".js")] : []),
];

function remember(name) {
  opened.add(name);
  if (keeper) keeper.postMessage({ keep: solverFiles(name) });
}

function registerServiceWorker() {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker
    .register("sw.js")
    .then(() => navigator.serviceWorker.ready)
    .then((registration) => {
      keeper = registration.active;
      if (keeper) for (const name of opened) keeper.postMessage({ keep: solverFiles(name) });
    })
    .catch(() => {});
}

const idle = (task) =>
  "requestIdleCallback" in window
    ? requestIdleCallback(task, { timeout: 3000 })
    : setTimeout(task, 200);

// ------------------------------------------------------------------ routing

function decode(text) {
  try {
    return decodeURIComponent(text);
  } catch (e) {
    return text; // a stray % in a typed address: the text as it stands
  }
}

// Reads the address: [kind, name, subsystem or query, input or null].
function parseAddress() {
  const hash = location.hash.slice(1);
  if (!hash) return ["home", null, null];
  if (hash.startsWith("list/")) return ["list", decode(hash.slice(5)), null];
  const q = hash.indexOf("?");
  const name = decode(q < 0 ? hash : hash.slice(0, q));
  const params = new URLSearchParams(q < 0 ? "" : hash.slice(q + 1).replace(/\+/g, "%2B"));
  if (name === "search") return ["search", params.get("q") || "", null];
  return ["solver", name, params.get("in")];
}

function route() {
  const [kind, name, input] = parseAddress();
  viewToken++;
  current = null;
  stop();
  // The drawing belongs to the solver shown: it goes at once, not when the next page's entry comes.
  if (typeof Draw !== "undefined") Draw.show(null);
  // The search box follows the address: the query of a search, empty anywhere else.
  $("search").value = kind === "search" ? name : "";
  if (kind === "search") return showResults();
  if (kind === "home" || kind === "list") {
    $("search-status").textContent = "";
    setView("home");
    describe();
    const heading = kind === "list" && $(subsystemId(name));
    if (heading) {
      heading.scrollIntoView();
      heading.focus();
    }
    return;
  }
  if (catalogue.has(name)) openSolver(name, input);
  else showMissing(name);
}

function main() {
  $("search").addEventListener("input", () => {
    const text = $("search").value;
    const address = hasWords(text) ? "#search?q=" + encodeURIComponent(text) : "#";
    // Typing adds one entry to the history (Back returns to where the search began); later keys
    // only change it.
    if (root.dataset.view === "search") history.replaceState(null, "", address);
    else history.pushState(null, "", address);
    viewToken++;
    current = null;
    stop();
    showResults();
  });
  // The search loads when the box is first used (or pointed at); the service worker, once
  // registered, keeps it beforehand, off the page's thread.
  for (const event of ["focus", "pointerenter"])
    $("search").addEventListener(event, () => loadSearch().catch(() => {}));
  $("search").addEventListener("keydown", onSearchKey);
  $("found").addEventListener("keydown", onResultsKey);
  $("run").addEventListener("click", () => run());
  $("stop").addEventListener("click", () => {
    stop();
    redraw();
  });
  $("example").addEventListener("click", () => {
    if (current && current.example) $("input").value = current.example.input;
    redraw();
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
    if (
      event.key === "Enter" &&
      (event.ctrlKey || event.metaKey) &&
      current &&
      root.dataset.view === "solver"
    ) {
      event.preventDefault();
      run();
    }
  });
  window.addEventListener("hashchange", route);
  route();
  moveFocus = true;
  // The service worker, once the page has loaded and the first view's files have arrived.
  window.addEventListener("load", () => {
    Promise.allSettled([...entries.values(), ...modules.values()]).then(() =>
      idle(registerServiceWorker),
    );
  });
}
main();
