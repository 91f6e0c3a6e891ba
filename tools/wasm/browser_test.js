// Tests the static site in a real browser: serves SITE_DIR with the project's server
// (tools/wasm/serve.py) on the loopback address, starts headless Chromium, and through the
// DevTools protocol uses the page as a person would:
//   - first visits (each in a browser context of its own, nothing kept): the home page's list
//     is in the page as delivered and the search index comes only when the box is used; a solver's
//     page fetches its entry, module and worker, nothing of the search; every file comes
//     compressed, with a long cache lifetime where it carries the site's version; no request
//     fails (a favicon is in the page) and nothing is logged as an error; each page has a meta
//     description (a solver's: its summary); no layout shift (CLS from a PerformanceObserver)
//     on the home page, a solver's page, a shared link's run and a search; while a solver's
//     entry or the search index is held back, the page says what it is loading;
//   - navigation: the list of every solver, jump links to each subsystem with its count, named as
//     its heading is, an unknown solver's address showing that it does not exist and the
//     closest names, solver names whose underline runs below their underscores;
//   - search by keyboard: the status line (the only thing announced), arrow keys through the
//     results, Enter opening the first; focus on the solver's heading when a page opens; the
//     search box following the address (emptied by going to a solver, its query back with Back);
//   - runs through the page (an integer answer, a real-valued one, one ending without a newline,
//     a refusal) checked against the case tables' examples (the site's s/NAME.json), Run by
//     keyboard and Ctrl+Enter, focus back on Run when a run ends;
//   - sharing: the address carrying the input, Copy link, a copied link reproducing the run in a
//     fresh page, Copy output, Download output, a 2 MB output shown cut and downloaded whole;
//   - axe-core (npm package, installed into NPM_DIR on first use) on the home page and a solver
//     page with output, in the light and the dark colour scheme: no violations; at a phone's
//     width no sideways scrolling and the search box's placeholder fits;
//   - any static server: from a plain one (no compression, no cache headers) the site works;
//   - offline: once a solver has run, the server stops and the network goes offline (DevTools),
//     the page reloads from the service worker, runs the solver again and searches; a solver
//     never opened says in plain words why it cannot be loaded.
//   - drawings: every solver with a view, on its example: the SVG beside the input (role img, a
//     title), its marks as the view's view_test.json expects, the answer's marks only once the
//     example has run, focus left where it was, a redraw after typing, nothing drawn for an
//     unreadable input, a large instance's sentence, no layout shift, axe-core on a page with
//     each kind of drawing in both schemes, a drawing offline once shown, the added weight;
// It saves screenshots (desktop and phone widths, light and dark) into SHOT_DIR, among them
// one drawing of each kind (a graph, a board, a geometric figure).
//
// Usage: node --experimental-websocket tools/wasm/browser_test.js SITE_DIR SHOT_DIR NPM_DIR
// (with SITE_TEST_ONLY=drawings, only the drawings' part)
// (registered in CTest as `browser` in the wasm preset; PYTHON names the Python that runs
// serve.py). Needs Chromium (Debian package chromium) and, the first time, npm and the npm
// registry for axe-core.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { spawn, execFileSync } = require("child_process");
const { launch, close } = require("./cdp.js");

const [siteDir, shotDir, npmDir] = process.argv.slice(2);
const AXE_VERSION = "4.14.1";
const CLS_GOAL = 0.02;
const TYPES = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".wasm": "application/wasm",
  ".gz": "application/octet-stream",
};
let passed = 0,
  failed = 0;
const shifts = {}; // the CLS measured on each first visit, printed at the end

function check(condition, what, detail) {
  if (condition) passed++;
  else {
    failed++;
    console.log("FAIL " + what + (detail === undefined ? "" : ": " + JSON.stringify(detail)));
  }
  return condition;
}

function axeSource() {
  const file = path.join(npmDir, "node_modules", "axe-core", "axe.min.js");
  if (!fs.existsSync(file)) {
    fs.mkdirSync(npmDir, { recursive: true });
    execFileSync(
      "npm",
      [
        "install",
        "--prefix",
        npmDir,
        "--no-audit",
        "--no-fund",
        "--no-save",
        "axe-core@" + AXE_VERSION,
      ],
      { stdio: "inherit" },
    );
  }
  return fs.readFileSync(file, "utf8");
}

// The project's server, on a free port: [process, base address].
function serveProject(root) {
  const server = spawn(
    process.env.PYTHON || "python3",
    ["-u", path.join(__dirname, "serve.py"), "--quiet", "--port", "0", root],
    { stdio: ["ignore", "pipe", "inherit"] },
  );
  return new Promise((resolve, reject) => {
    let text = "";
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const m = text.match(/127\.0\.0\.1:(\d+)/);
      if (m) resolve([server, "http://127.0.0.1:" + m[1] + "/"]);
    });
    server.on("exit", (code) => reject(new Error("serve.py stopped (" + code + "): " + text)));
  });
}

// A plain static server, as any host is at least: files as they are, no compression, no caching.
function servePlain(root) {
  const server = http.createServer((req, res) => {
    const file = path.join(root, decodeURIComponent(new URL(req.url, "http://x").pathname));
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      const index = path.join(file, "index.html");
      if (file.startsWith(root) && fs.existsSync(index)) {
        res.writeHead(200, { "Content-Type": TYPES[".html"] });
        return res.end(fs.readFileSync(index));
      }
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    res.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const KEYS = { Enter: 13, ArrowDown: 40, ArrowUp: 38, Escape: 27 };
const capital = (text) => text.charAt(0).toUpperCase() + text.slice(1);
const label = (subsystem) => capital(subsystem.replace(/_/g, " "));

// Layout shifts not caused by input, added up from the page's first moment.
const LAYOUT_SHIFTS = `window.__cls = 0; window.__shifts = [];
  new PerformanceObserver((list) => { for (const e of list.getEntries()) if (!e.hadRecentInput) {
    window.__cls += e.value;
    window.__shifts.push(e.value.toFixed(4) + ": " + e.sources.map((s) => s.node ? (s.node.id || s.node.nodeName) : "?").join(" "));
  } }).observe({ type: "layout-shift", buffered: true });`;

// Helpers over one page's session.
function pageTools(page) {
  const evaluate = page.evaluate;
  // Waits for the expression to hold; one that throws (the page between two documents) is tried
  // again.
  const until = async (expression, what, ms = 60000) => {
    let error = "";
    for (const end = Date.now() + ms; Date.now() < end; await sleep(50)) {
      try {
        if (await evaluate(expression)) return true;
      } catch (e) {
        error = e.message;
      }
    }
    throw new Error(
      "timed out waiting for " + what + (error ? " (" + error.slice(0, 300) + ")" : ""),
    );
  };
  const view = (name) => `document.documentElement.dataset.view === ${JSON.stringify(name)}`;
  const ready = (
    name,
  ) => `${view("solver")} && document.getElementById('solver').dataset.state === 'ready' &&
    document.getElementById('name').textContent === ${JSON.stringify(name)}`;
  return {
    evaluate,
    until,
    view,
    ready,
    finished: () =>
      until(
        "document.getElementById('status').dataset.exit !== undefined",
        "the run's end",
        120000,
      ),
    shown: () =>
      evaluate(`({ exit: Number(document.getElementById('status').dataset.exit),
      status: document.getElementById('status').textContent,
      raw: document.getElementById('stdout').dataset.raw || '',
      text: document.getElementById('stdout').textContent,
      err: document.getElementById('stderr').dataset.raw || '' })`),
    visible: (id) =>
      evaluate(`(() => { const e = document.getElementById(${JSON.stringify(id)});
      return !!e && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden'; })()`),
  };
}

// A first visit: a page in a browser context of its own, with its network traffic, console
// errors and layout shifts recorded.
async function firstVisit(connection, hold = []) {
  const page = await connection.page();
  const record = {
    responses: [],
    requests: [],
    errors: [],
    failures: [],
    held: [],
    loadedAt: null,
  };
  page.on("Network.requestWillBeSent", (p) =>
    record.requests.push({ url: p.request.url, at: p.timestamp }),
  );
  page.on("Network.responseReceived", (p) =>
    record.responses.push({
      url: p.response.url,
      status: p.response.status,
      headers: Object.fromEntries(
        Object.entries(p.response.headers).map(([k, v]) => [k.toLowerCase(), v]),
      ),
      fromServiceWorker: p.response.fromServiceWorker,
    }),
  );
  page.on("Network.loadingFailed", (p) => record.failures.push(p.errorText));
  page.on("Page.loadEventFired", (p) => {
    record.loadedAt = p.timestamp;
  });
  page.on("Runtime.consoleAPICalled", (p) => {
    if (p.type === "error") record.errors.push(JSON.stringify(p.args).slice(0, 300));
  });
  page.on("Log.entryAdded", (p) => {
    if (p.entry.level === "error") record.errors.push(p.entry.text + " " + (p.entry.url || ""));
  });
  page.on("Fetch.requestPaused", (p) => record.held.push({ id: p.requestId, url: p.request.url }));
  await page.send("Network.enable");
  await page.send("Page.enable");
  await page.send("Runtime.enable");
  await page.send("Log.enable");
  if (hold.length)
    await page.send("Fetch.enable", {
      patterns: hold.map((urlPattern) => ({ urlPattern, requestStage: "Request" })),
    });
  await page.send("Page.addScriptToEvaluateOnNewDocument", { source: LAYOUT_SHIFTS });
  const release = async () => {
    while (record.held.length)
      await page.send("Fetch.continueRequest", { requestId: record.held.shift().id });
  };
  return { page, record, release, tools: pageTools(page) };
}

// The marks of the drawing in the page that a view_test.json key counts (see test_views.js).
const MARKS = `(key) => {
  const svg = document.querySelector('#drawing svg');
  if (key === 'note') return document.querySelector('#drawing figcaption').textContent !== '';
  if (!svg) return 0;
  const [kind, tone] = key.split(':');
  const t = tone === undefined ? '' : '="' + tone + '"';
  if (kind === 'nodes') return svg.querySelectorAll('[data-v' + t + ']').length;
  if (kind === 'edges') return svg.querySelectorAll('[data-e' + t + ']').length;
  if (kind === 'cells') return svg.querySelectorAll('g[data-s=grid] rect.f.t' + tone).length;
  if (kind === 'marks') return svg.querySelectorAll('g[data-s=grid] [data-m' + t + ']').length;
  return svg.querySelectorAll('g[data-s=' + kind + ']' + (tone === undefined ? '' : '[data-t' + t + ']')).length;
}`;
const DRAWN_OR_SAID =
  "document.querySelector('#drawing svg') !== null || document.querySelector('#drawing figcaption').textContent !== ''";
const SETTLED = "!document.getElementById('drawing').hasAttribute('aria-busy')";
const ANSWER_MARKS =
  "#drawing svg [data-t=answer], #drawing svg [data-v=answer], #drawing svg [data-e=answer], #drawing svg rect.tanswer";

// A view's test cases (solvers/*/NAME/view_test.json in the source tree), or null.
function viewTests(name) {
  const top = path.resolve(__dirname, "..", "..", "solvers");
  for (const sub of fs.readdirSync(top)) {
    const file = path.join(top, sub, name, "view_test.json");
    if (fs.existsSync(file)) return JSON.parse(fs.readFileSync(file, "utf8"));
  }
  return null;
}

// An instance from `solve gen NAME --size max` (the native solvers of build/release/bin, or of
// SOLVE_BIN_DIR), or null without them.
function generated(name) {
  const source = path.resolve(__dirname, "..", "..");
  try {
    return execFileSync(
      process.env.PYTHON || "python3",
      [
        path.join(source, "tools", "solve", "solve.py"),
        "gen",
        name,
        "--size",
        "max",
        "--seed",
        "1",
      ],
      {
        encoding: "utf8",
        maxBuffer: 1 << 28,
        stdio: ["ignore", "pipe", "ignore"],
        env: {
          ...process.env,
          SOLVE_BIN_DIR: process.env.SOLVE_BIN_DIR || path.join(source, "build", "release", "bin"),
        },
      },
    );
  } catch (e) {
    return null;
  }
}

async function drawings(connection, base, index, root, screenshotOf, axe) {
  const drawn = index.filter((e) => e.view);
  check(drawn.length > 0, "some solvers have a drawing");
  if (!drawn.length) return;
  // What a page with a drawing fetches on top of one without: the kit and its view, compressed.
  const best = (file) =>
    Math.min(
      ...[".br", ".gz"]
        .map((x) => path.join(root, file + x))
        .filter(fs.existsSync)
        .map((f) => fs.statSync(f).size),
    );
  const kit = best("draw.js"),
    weights = drawn.map((e) => [e.name, best("v/" + e.name + ".js")]).sort((a, b) => b[1] - a[1]);
  console.log(
    `drawings: ${drawn.length} solvers; the kit ${(kit / 1024).toFixed(1)} KB compressed, views ` +
      `${(weights[weights.length - 1][1] / 1024).toFixed(1)} to ${(weights[0][1] / 1024).toFixed(1)} KB (${weights[0][0]}): ` +
      `a page with a drawing fetches at most ${((kit + weights[0][1]) / 1024).toFixed(1)} KB more`,
  );
  check(kit + weights[0][1] <= 10240, "the kit and a view add at most 10 KB compressed to a page", [
    kit,
    weights[0],
  ]);
  {
    // A first visit to a page with a drawing: the kit and the view come after the page, compressed,
    // and the drawing takes the room kept for it (no layout shift).
    const name = drawn.some((e) => e.name === "network_shape") ? "network_shape" : drawn[0].name;
    const { page, record, tools } = await firstVisit(connection);
    await page.send("Page.navigate", { url: base + "#" + name });
    await tools.until(
      "document.querySelector('#drawing svg') !== null",
      name + "'s drawing on a first visit",
    );
    await sleep(300);
    const fetched = record.responses.filter((r) =>
      /\/(draw\.js|v\/[a-z0-9_]+\.js)$/.test(new URL(r.url).pathname),
    );
    check(
      fetched.length === 2 &&
        fetched.every((r) => ["br", "gzip"].includes(r.headers["content-encoding"])),
      "a page with a drawing fetches the kit and its view, compressed",
      fetched.map((r) => [r.url, r.headers["content-encoding"]]),
    );
    const cls = await tools.evaluate("({ cls: window.__cls, shifts: window.__shifts })");
    shifts["drawing"] = cls.cls;
    check(
      cls.cls <= CLS_GOAL,
      "no layout shift as a drawing comes (CLS at most " + CLS_GOAL + ")",
      cls,
    );
    check(
      record.errors.length === 0,
      "nothing is logged as an error on a page with a drawing",
      record.errors,
    );
    await page.dispose();
  }
  const page = await connection.page();
  await page.send("Runtime.enable");
  await page.send("Page.enable");
  const { evaluate, until, finished, shown, ready } = pageTools(page);
  const marks = (keys) =>
    evaluate(
      `(() => { const count = ${MARKS}; return Object.fromEntries(${JSON.stringify(keys)}.map((k) => [k, count(k)])); })()`,
    );
  const setInput = (text) =>
    evaluate(`(() => { const i = document.getElementById('input'); i.value = ${JSON.stringify(text)};
    i.dispatchEvent(new Event('input')); })()`);
  const open = async (name) => {
    await page.send("Page.navigate", { url: base + "#" + name });
    await until(ready(name), name + "'s page");
  };
  const drawing = () =>
    until("document.querySelector('#drawing svg') !== null", "the drawing", 15000);
  const runIt = async () => {
    await evaluate("document.getElementById('run').click()");
    await finished();
  };
  for (const entry of drawn) {
    const name = entry.name,
      tests = viewTests(name);
    if (
      !check(
        tests && tests.length && typeof tests[0].input === "string",
        name + ": has its view_test.json",
      )
    )
      continue;
    const t = tests[0];
    await open(name);
    if (t.input !== entry.example.input) await setInput(t.input);
    const focused = await evaluate("document.activeElement && document.activeElement.id");
    // A drawing, or only its sentence where the example has nothing to draw; of the input as
    // set, not of the example it replaced (a redraw waiting for the typing pause is aria-busy).
    await until(`(${DRAWN_OR_SAID}) && ${SETTLED}`, name + "'s drawing");
    const svg =
      await evaluate(`(() => { const s = document.querySelector('#drawing svg'), title = s && s.querySelector('title');
      return s && { role: s.getAttribute('role'), title: title ? title.textContent : '', labelled: !!title && s.getAttribute('aria-labelledby') === title.id }; })()`);
    if (svg)
      check(
        svg.role === "img" && svg.title.trim() !== "" && svg.labelled,
        name + ": the drawing is an image with a title",
        svg,
      );
    else
      check(
        t.expect && t.expect.note === true,
        name + ": where nothing is drawn, a sentence says why",
      );
    check(
      (await evaluate("document.activeElement && document.activeElement.id")) === focused,
      name + ": the drawing leaves focus where it was",
      focused,
    );
    const keys = Object.keys(t.expect || {});
    if (t.answer == null) {
      const got = await marks(keys);
      check(
        keys.every((k) => got[k] === t.expect[k]),
        name + ": the drawing's marks on its example",
        [got, t.expect],
      );
      continue;
    }
    check(
      (await evaluate(`document.querySelectorAll('${ANSWER_MARKS}').length`)) === 0,
      name + ": no answer marks before a run",
    );
    await runIt();
    const s = await shown();
    if (
      !check(
        s.exit === 0 && s.raw === t.answer,
        name + ": the example's answer is the one view_test.json holds",
        [s.raw, t.answer],
      )
    )
      continue;
    if (svg) await drawing();
    const got = await marks(keys);
    check(
      keys.every((k) => got[k] === t.expect[k]),
      name + ": the drawing's marks with the answer",
      [got, t.expect],
    );
    if (t.alt && svg)
      check(
        (await evaluate("document.querySelector('#drawing svg title').textContent")).includes(
          t.alt,
        ),
        name + ": the title says " + JSON.stringify(t.alt),
      );
  }
  // Typing: the drawing follows after a pause, focus stays in the input; an unreadable input draws
  // nothing and says so; a large instance gets its sentence.
  const name = drawn.find((e) => e.name === "network_shape") ? "network_shape" : drawn[0].name;
  await open(name);
  await drawing();
  await evaluate(
    "(() => { const i = document.getElementById('input'); i.focus(); i.setSelectionRange(0, 0); })()",
  );
  const before = await evaluate("document.querySelector('#drawing svg').outerHTML");
  await page.send("Input.insertText", { text: "x" });
  await until(
    "document.querySelector('#drawing svg') === null",
    "the drawing to go for an unreadable input",
    5000,
  );
  check(
    /cannot be read/.test(
      await evaluate("document.querySelector('#drawing figcaption').textContent"),
    ) && (await evaluate("document.activeElement.id")) === "input",
    "an unreadable input draws nothing, says so, and focus stays in the input",
  );
  await evaluate("document.getElementById('input').setSelectionRange(0, 1)");
  await page.send("Input.dispatchKeyEvent", {
    type: "keyDown",
    key: "Backspace",
    code: "Backspace",
    windowsVirtualKeyCode: 8,
  });
  await page.send("Input.dispatchKeyEvent", {
    type: "keyUp",
    key: "Backspace",
    code: "Backspace",
    windowsVirtualKeyCode: 8,
  });
  await drawing();
  check(
    (await evaluate("document.querySelector('#drawing svg').outerHTML.replace(/dw\\d+/g, '')")) ===
      before.replace(/dw\d+/g, ""),
    "typing redraws the input after a pause",
  );
  // The answer's marks belong to exactly the input that was run: an edit drops them, and a
  // refusal draws none.
  await runIt();
  await drawing();
  const answered = await evaluate(`document.querySelectorAll('${ANSWER_MARKS}').length`);
  await evaluate(
    "(() => { const i = document.getElementById('input'); i.focus(); i.setSelectionRange(i.value.length, i.value.length); })()",
  );
  await page.send("Input.insertText", { text: " " });
  await until(
    `document.querySelectorAll('${ANSWER_MARKS}').length === 0`,
    "the answer's marks to go after an edit",
    5000,
  );
  check(answered > 0, "an edit of the input drops the answer's marks", answered);
  if (name === "network_shape") {
    await setInput("4 2\n1 2\n3 4\n");
    await runIt();
    const refused = await shown();
    await until(SETTLED, "the drawing after the refusal");
    check(
      refused.exit === 2 &&
        (await evaluate("document.querySelector('#drawing svg') !== null")) &&
        (await evaluate(`document.querySelectorAll('${ANSWER_MARKS}').length`)) === 0,
      "a refusal draws the input with no answer's marks",
      refused.status,
    );
  }
  const large = generated(name);
  if (large === null)
    console.log("skip: no native solvers to make a large instance of " + name + " (SOLVE_BIN_DIR)");
  else {
    await setInput(large);
    await until(
      "/Too large|Only/.test(document.querySelector('#drawing figcaption').textContent)",
      "the sentence of a large instance (a page given a megabyte of input takes seconds before any script runs again)",
      60000,
    );
    const ms = await evaluate(
      "(() => { const t = performance.now(); Draw.redraw(); return performance.now() - t; })()",
    );
    check(
      true,
      name +
        ": a large instance (" +
        large.length +
        " bytes) says: " +
        (await evaluate("document.querySelector('#drawing figcaption').textContent")),
    );
    console.log(`drawings: ${name} redraws a ${large.length}-byte instance in ${ms.toFixed(1)} ms`);
  }
  // One drawing of each kind, both schemes, desktop and phone widths.
  const kinds = [
    ["graph", "network_shape"],
    ["board", "falling_statues_escape"],
    [
      "geometry",
      (drawn.find((e) => e.subsystem === "geometry") || { name: "event_date_matching" }).name,
    ],
  ];
  for (const [kind, shot] of kinds) {
    if (!drawn.some((e) => e.name === shot)) continue;
    for (const colours of ["light", "dark"])
      for (const [width, height] of [
        [1280, 900],
        [390, 844],
      ]) {
        await page.send("Emulation.setEmulatedMedia", {
          features: [{ name: "prefers-color-scheme", value: colours }],
        });
        await page.send("Emulation.setDeviceMetricsOverride", {
          width,
          height,
          deviceScaleFactor: width < 600 ? 2 : 1,
          mobile: width < 600,
        });
        await page.send("Page.navigate", { url: base + "#" });
        await open(shot);
        await runIt();
        await drawing();
        await evaluate("document.getElementById('input').scrollIntoView()");
        await sleep(200);
        await screenshotOf(page, `drawing-${kind}-${width < 600 ? "phone" : "desktop"}-${colours}`);
        if (width > 600) {
          if (!(await evaluate("typeof axe !== 'undefined'"))) await evaluate(axe + ";0");
          const violations =
            await evaluate(`axe.run(document, { resultTypes: ['violations'] }).then((r) =>
            r.violations.map((v) => v.id + ' (' + v.nodes.length + '): ' + v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')))`);
          check(
            violations.length === 0,
            `axe-core finds no violation on a page with a drawing (${kind}, ${colours})`,
            violations,
          );
        }
        check(
          await evaluate("document.documentElement.scrollWidth <= window.innerWidth + 1"),
          `no sideways scrolling with a drawing (${kind}, ${width} px)`,
        );
      }
  }
  await page.send("Emulation.clearDeviceMetricsOverride");
  // Offline, a solver whose drawing has been shown draws again: the kit and its view are kept.
  const kept =
    "caches.keys().then((keys) => Promise.all(keys.map((k) => caches.open(k).then((c) => c.keys())))).then((all) => all.flat().map((r) => r.url))";
  await page.send("Page.navigate", { url: base + "#" });
  await open(name);
  await drawing();
  await until(
    "navigator.serviceWorker.controller !== null",
    "the service worker taking control",
    30000,
  );
  await until(
    `${kept}.then((urls) => urls.some((u) => u.includes('/draw.js')) && urls.some((u) => u.includes('/v/${name}.js')))`,
    "the kit and " + name + "'s view kept for offline use",
    30000,
  );
  await page.send("Network.enable");
  await page.send("Network.emulateNetworkConditions", {
    offline: true,
    latency: 0,
    downloadThroughput: -1,
    uploadThroughput: -1,
  });
  await evaluate("window.__before = true");
  await page.send("Page.reload", { ignoreCache: false });
  await until(`!window.__before && ${ready(name)}`, name + "'s page offline");
  await drawing();
  check(true, "offline, a solver's drawing shown before is drawn again");
  await page.send("Network.emulateNetworkConditions", {
    offline: false,
    latency: 0,
    downloadThroughput: -1,
    uploadThroughput: -1,
  });
  await page.dispose();
}

async function main() {
  const root = path.resolve(siteDir);
  fs.mkdirSync(shotDir, { recursive: true });
  const axe = axeSource();
  const index = fs
    .readdirSync(path.join(root, "s"))
    .filter((f) => f.endsWith(".json"))
    .map((f) => JSON.parse(fs.readFileSync(path.join(root, "s", f), "utf8")));
  const byName = Object.fromEntries(index.map((e) => [e.name, e]));
  const subsystems = new Map();
  for (const e of index) subsystems.set(e.subsystem, (subsystems.get(e.subsystem) || 0) + 1);
  const [server, serverBase] = await serveProject(root);
  const plain = await servePlain(root);
  const base = serverBase + "index.html";
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "site-test-"));
  const { browser, connection } = await launch(profile);
  const screenshotOf = async (session, name) => {
    const shot = await session.send("Page.captureScreenshot", { format: "png" });
    fs.writeFileSync(path.join(shotDir, name + ".png"), Buffer.from(shot.data, "base64"));
  };
  try {
    if (process.env.SITE_TEST_ONLY === "drawings") {
      await drawings(connection, base, index, root, screenshotOf, axe);
      console.log(passed + " passed, " + failed + " failed");
      process.exitCode = failed ? 1 : 0;
      return;
    }
    // ---------------------------------------------------------------- weight
    // The site at most 8 MB, all the page may fetch but the modules at most 150 KB with gzip,
    // each module at most 20 KB (cone_surface_path, the one exception, at most 26 KB).
    const files = (dir) =>
      fs
        .readdirSync(dir, { withFileTypes: true })
        .flatMap((d) =>
          d.isDirectory() ? files(path.join(dir, d.name)) : [path.join(dir, d.name)],
        );
    const size = (file) => fs.statSync(file).size;
    const site = files(root).reduce((sum, f) => sum + size(f), 0);
    check(site <= 8e6, "the whole site is at most 8 MB", site);
    const pageBytes = ["index.html", "search.js", "search.json", "worker.js", "sw.js"].reduce(
      (sum, f) => sum + size(path.join(root, f + ".gz")),
      0,
    );
    check(
      pageBytes <= 150e3,
      "the page, its scripts and the search index are at most 150 KB with gzip",
      pageBytes,
    );
    const heavy = index.filter(
      (e) =>
        size(path.join(root, "bin", e.name + ".wasm.gz")) >
        (e.name === "cone_surface_path" ? 26e3 : 20e3),
    );
    check(
      heavy.length === 0,
      "every module is at most 20 KB compressed (cone_surface_path 26 KB)",
      heavy.map((e) => e.name),
    );

    // ---------------------------------------------------------------- first visits
    const delivered = await (await fetch(base)).text();
    check(
      index.every((e) => delivered.includes(`<a href="#${e.name}">${e.name}</a>`)),
      "the home page's list of every solver is in the page as delivered",
    );
    check(/<link rel="icon" href="[^"]+">/.test(delivered), "the page names its icon");
    {
      const { page, record, tools } = await firstVisit(connection);
      await page.send("Page.navigate", { url: base });
      await tools.until(
        "document.querySelectorAll('#list ul.solvers li').length > 0",
        "the solver list",
      );
      await tools.until("document.readyState === 'complete'", "the load");
      await tools.until(
        "navigator.serviceWorker.controller !== null",
        "the service worker, after the load",
      );
      const early = record.requests.map((r) => r.url);
      check(
        early.length === 1 && early[0] === base,
        "the home page needs no file but itself, and fetches nothing for the search until it is used",
        early,
      );
      await tools.evaluate("document.getElementById('search').focus()");
      await tools.until(
        "typeof SolverSearch !== 'undefined'",
        "the search, once the box has focus",
      );
      await sleep(300);
      const search = record.requests.find((r) => r.url.includes("search.json"));
      check(
        search && record.loadedAt !== null && search.at >= record.loadedAt,
        "the search index comes when the search box is first used",
        [search, record.loadedAt],
      );
      check(
        record.responses.every((r) => r.status < 400) && record.failures.length === 0,
        "no request of the home page fails (no favicon 404)",
        [record.responses.map((r) => r.status + " " + r.url), record.failures],
      );
      check(!record.requests.some((r) => /favicon/.test(r.url)), "no request for a favicon file");
      const text = record.responses.filter((r) =>
        /(\/|\.html|\.js|\.json)$/.test(new URL(r.url).pathname),
      );
      check(
        text.length >= 3 &&
          text.every(
            (r) =>
              ["br", "gzip"].includes(r.headers["content-encoding"]) &&
              /accept-encoding/i.test(r.headers.vary || ""),
          ),
        "the page, the search and its index come compressed",
        text.map((r) => [r.url, r.headers["content-encoding"], r.headers.vary]),
      );
      const versioned = record.responses.filter((r) => /\?v=[0-9a-f]+$/.test(r.url));
      check(
        versioned.length >= 2 &&
          versioned.every((r) => /max-age=31536000/.test(r.headers["cache-control"] || "")),
        "files asked for with the site's version may be kept for a year",
        versioned.map((r) => [r.url, r.headers["cache-control"]]),
      );
      check(
        /no-cache/.test(
          (record.responses.find((r) => r.url === base) || { headers: {} }).headers[
            "cache-control"
          ] || "",
        ),
        "the page itself is checked again on each visit",
      );
      const meta = await tools.evaluate(
        "(document.querySelector('meta[name=description]') || {}).content || ''",
      );
      check(
        meta.length >= 50 && /276 solvers|\d+ solvers/.test(meta),
        "the home page has a meta description",
        meta,
      );
      const cls = await tools.evaluate("({ cls: window.__cls, shifts: window.__shifts })");
      shifts["home"] = cls.cls;
      check(
        cls.cls <= CLS_GOAL,
        "no layout shift on the home page's first visit (CLS at most " + CLS_GOAL + ")",
        cls,
      );
      check(
        record.errors.length === 0,
        "nothing is logged as an error on the home page",
        record.errors,
      );
      await page.dispose();
    }
    {
      // A solver's page, its entry held back: the page says what it waits for.
      const name = "half_product";
      const { page, record, release, tools } = await firstVisit(connection, [
        "*/s/" + name + ".json*",
      ]);
      await page.send("Page.navigate", { url: base + "#" + name });
      await tools.until(
        "document.getElementById('loading') && document.getElementById('loading').textContent !== ''",
        "the loading state",
      );
      for (let k = 0; k < 100 && !record.held.length; k++) await sleep(50);
      check(record.held.length === 1, "the solver's entry was asked for and is held back");
      const loading = await tools.evaluate(`({ view: document.documentElement.dataset.view,
        text: document.getElementById('loading').textContent, busy: document.getElementById('solver').getAttribute('aria-busy'),
        title: document.getElementById('title').textContent, name: document.getElementById('name').textContent })`);
      check(
        loading.view === "solver" &&
          loading.text === "Loading " + name + "\u2026" &&
          loading.busy === "true",
        "while its entry loads, a solver's page says so",
        loading,
      );
      check(
        loading.title === byName[name].title && loading.name === name,
        "the heading is there before the entry",
        loading,
      );
      check(
        (await tools.visible("loading")) &&
          !(await tools.visible("summary")) &&
          !(await tools.visible("run")),
        "the loading line shows, the facts and the run box do not yet",
      );
      await screenshotOf(page, "solver-loading");
      await release();
      await tools.until(tools.ready(name), "the page once its entry has come");
      await tools.until(
        "typeof navigator.serviceWorker !== 'undefined' && navigator.serviceWorker.controller !== null",
        "the service worker",
      );
      check(
        !(await tools.visible("loading")) && (await tools.visible("summary")),
        "then the loading line gives way to the page",
      );
      const meta = await tools.evaluate("document.querySelector('meta[name=description]').content");
      check(
        meta === capital(byName[name].summary),
        "a solver's page has its summary as its meta description",
        meta,
      );
      check(
        (await tools.evaluate("document.title")) === byName[name].title + " \u2014 Solver suite",
        "and its title as the page's title",
      );
      const fetched = record.requests.map((r) => new URL(r.url).pathname);
      check(
        ["/s/" + name + ".json", "/bin/" + name + ".wasm.gz", "/worker.js"].every((p) =>
          fetched.includes(p),
        ),
        "a solver's page fetches its entry, its module and the worker before any run",
        fetched,
      );
      check(!fetched.some((p) => p.includes("search")), "and nothing of the search", fetched);
      check(
        byName[name].view || !fetched.some((p) => /^\/(draw\.js|v\/)/.test(p)),
        "nor the drawing kit, having no drawing",
        fetched,
      );
      const cls = await tools.evaluate("({ cls: window.__cls, shifts: window.__shifts })");
      shifts["solver page"] = cls.cls;
      check(
        cls.cls <= CLS_GOAL,
        "no layout shift on a solver's page while it loads (CLS at most " + CLS_GOAL + ")",
        cls,
      );
      check(
        record.responses.every((r) => r.status < 400) && record.errors.length === 0,
        "no request fails and nothing is logged as an error on a solver's page",
        [record.responses.filter((r) => r.status >= 400).map((r) => r.url), record.errors],
      );
      await page.dispose();
    }
    {
      // A shared link's run on a first visit, its output several lines long.
      const name = "directory_path_shell",
        example = byName[name].example;
      const { page, tools } = await firstVisit(connection);
      await page.send("Page.navigate", {
        url: base + "#" + name + "?in=" + encodeURIComponent(example.input),
      });
      await tools.finished();
      const s = await tools.shown();
      check(
        s.raw === example.output && s.exit === example.exit,
        "a shared link runs at once on a first visit",
        s,
      );
      await sleep(300);
      const cls = await tools.evaluate("({ cls: window.__cls, shifts: window.__shifts })");
      shifts["shared link run"] = cls.cls;
      check(
        cls.cls <= CLS_GOAL,
        "no layout shift while a shared link loads and runs (CLS at most " + CLS_GOAL + ")",
        cls,
      );
      await page.dispose();
    }
    {
      // A search typed before the search index has come.
      // The page's requests bypass the service worker: once installed (at any moment after the
      // page has loaded) it keeps the index by a fetch of its own, and the page's request would
      // then be answered from its cache, never seen or held here.
      const { page, release, record, tools } = await firstVisit(connection, ["*/search.json*"]);
      await page.send("Network.setBypassServiceWorker", { bypass: true });
      await page.send("Page.navigate", { url: base });
      await tools.until(
        "document.querySelectorAll('#list ul.solvers li').length > 0",
        "the solver list",
      );
      await tools.evaluate(`(() => { const s = document.getElementById('search'); s.focus();
        s.value = 'sum'; s.dispatchEvent(new Event('input')); })()`);
      const indexHeld = () => record.held.some((h) => /\/search\.json/.test(h.url));
      for (let k = 0; k < 100 && !indexHeld(); k++) await sleep(50);
      const waiting = await tools.evaluate(`({ view: document.documentElement.dataset.view,
        note: document.getElementById('found-note').textContent, busy: document.getElementById('found').getAttribute('aria-busy'),
        status: document.getElementById('search-status').textContent })`);
      check(
        indexHeld() &&
          waiting.view === "search" &&
          /^Loading the search/.test(waiting.note) &&
          waiting.busy === "true" &&
          waiting.status === waiting.note,
        "a search before its index has come says that it is loading",
        waiting,
      );
      await release();
      await tools.until("document.getElementById('found').dataset.query === 'sum'", "the results");
      check(
        (await tools.evaluate("document.querySelectorAll('#results li').length")) > 1 &&
          /solvers match/.test(
            await tools.evaluate("document.getElementById('found-note').textContent"),
          ),
        "then its results and their count",
      );
      check(
        (await tools.evaluate("location.hash")) === "#search?q=sum",
        "the address carries the search",
      );
      const cls = await tools.evaluate("({ cls: window.__cls, shifts: window.__shifts })");
      shifts["search"] = cls.cls;
      check(
        cls.cls <= CLS_GOAL,
        "no layout shift while the search loads (CLS at most " + CLS_GOAL + ")",
        cls,
      );
      await page.dispose();
    }

    // ---------------------------------------------------------------- drawings
    await drawings(connection, base, index, root, screenshotOf, axe);

    // ---------------------------------------------------------------- any static server
    {
      const plainBase = "http://127.0.0.1:" + plain.address().port + "/";
      const { page, tools } = await firstVisit(connection);
      const example = byName.half_product.example;
      await page.send("Page.navigate", {
        url: plainBase + "#half_product?in=" + encodeURIComponent(example.input),
      });
      await tools.finished();
      const s = await tools.shown();
      check(
        s.raw === example.output && s.exit === example.exit,
        "from a plain static server, a solver runs",
        s,
      );
      await page.send("Page.navigate", {
        url: plainBase + "#search?q=" + encodeURIComponent("shortest path"),
      });
      await tools.until(
        "document.getElementById('found').dataset.query === 'shortest path'",
        "a search from a plain server",
      );
      check(
        (await tools.evaluate("document.querySelectorAll('#results li').length")) > 0,
        "from a plain static server, the search works",
      );
      await page.dispose();
    }

    // ---------------------------------------------------------------- one tab, as a person uses it
    const page = await connection.firstPage();
    await page.send("Runtime.enable");
    await page.send("Page.enable");
    const { evaluate, until, finished, shown, ready, view } = pageTools(page);
    const key = async (name, modifiers = 0) => {
      const code = KEYS[name];
      const common = {
        key: name,
        code: name,
        windowsVirtualKeyCode: code,
        nativeVirtualKeyCode: code,
        modifiers,
      };
      await page.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...common });
      if (name === "Enter" && !modifiers)
        await page.send("Input.dispatchKeyEvent", { type: "char", ...common, text: "\r" });
      await page.send("Input.dispatchKeyEvent", { type: "keyUp", ...common });
    };
    const active = () =>
      evaluate(
        "document.activeElement ? (document.activeElement.id || document.activeElement.textContent) : ''",
      );
    const search = async (query) => {
      await evaluate(`(() => { const s = document.getElementById('search'); s.focus();
        s.value = ${JSON.stringify(query)}; s.dispatchEvent(new Event('input')); })()`);
      await until(
        `document.getElementById('found').dataset.query === ${JSON.stringify(query)} && !document.getElementById('found').hasAttribute('aria-busy')`,
        "the results for " + query,
      );
    };
    const open = async (hash, name) => {
      await page.send("Page.navigate", { url: base + hash });
      await until(ready(name), name + "'s page");
    };
    const runAxe = async (what) => {
      if (!(await evaluate("typeof axe !== 'undefined'"))) await evaluate(axe + ";0");
      const violations =
        await evaluate(`axe.run(document, { resultTypes: ['violations'] }).then((r) =>
        r.violations.map((v) => v.id + ' (' + v.nodes.length + '): ' + v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')))`);
      check(violations.length === 0, "axe-core finds no violation on " + what, violations);
    };
    const scheme = (value) =>
      page.send("Emulation.setEmulatedMedia", {
        features: [{ name: "prefers-color-scheme", value }],
      });
    const screenshot = (name) => screenshotOf(page, name);

    // ---------------------------------------------------------------- the list and navigation
    await page.send("Page.navigate", { url: base });
    await until("document.querySelectorAll('#list ul.solvers li').length > 0", "the solver list");
    check(
      (await evaluate("document.querySelectorAll('#list ul.solvers li').length")) === index.length,
      "the list shows every solver",
    );
    const jumps = await evaluate(
      "[...document.querySelectorAll('nav .jumps a')].map((a) => [a.getAttribute('href'), a.textContent])",
    );
    check(jumps.length === subsystems.size, "a jump link for each subsystem", jumps.length);
    check(
      jumps.every(([href, text]) => {
        const sub = href.replace("#list/", "");
        return text === label(sub) + " (" + subsystems.get(sub) + ")";
      }),
      "each jump link names its subsystem and count",
      jumps.slice(0, 3),
    );
    const headings = await evaluate(
      "[...document.querySelectorAll('#list h2')].map((h) => ['#list/' + h.id.replace('subsystem-', ''), h.textContent])",
    );
    check(
      JSON.stringify(headings) === JSON.stringify(jumps),
      "each jump link reads as its subsystem's heading",
      [jumps[0], headings[0]],
    );
    const [jumpHref] = jumps[jumps.length - 1];
    await evaluate(`document.querySelector('nav .jumps a[href="${jumpHref}"]').click()`);
    await until(
      `document.activeElement && document.activeElement.id === 'subsystem-${jumpHref.replace("#list/", "")}'`,
      "focus on the subsystem's heading",
    );
    await sleep(300);
    const jumped = await evaluate(
      `(() => { const r = document.activeElement.getBoundingClientRect(); return [r.top, r.bottom, innerHeight]; })()`,
    );
    check(
      jumped[0] > -2 && jumped[1] <= jumped[2],
      "a jump link moves focus to its subsystem's heading, in sight",
      jumped,
    );
    check(
      await evaluate(
        "document.getElementById('results').getAttribute('aria-live') === null && document.getElementById('found').getAttribute('aria-live') === null",
      ),
      "the result list is not a live region",
    );
    // Underscores stay visible: the underline of a name runs below the underscore's ink.
    const underline = await evaluate(`(() => {
      const a = document.querySelector('#list ul.solvers a'), style = getComputedStyle(a);
      const context = document.createElement('canvas').getContext('2d');
      context.font = style.font;
      return { name: a.textContent, offset: parseFloat(style.textUnderlineOffset) || 0,
        underscore: context.measureText('_').actualBoundingBoxDescent, skipInk: style.textDecorationSkipInk,
        line: style.textDecorationLine };
    })()`);
    check(
      underline.line === "underline" && underline.offset > underline.underscore,
      "a solver's name is underlined below its underscores, which stay readable",
      underline,
    );
    await evaluate(
      "document.querySelector('#list ul.solvers a').scrollIntoView({ block: 'center' })",
    );
    const box = await evaluate(
      "(() => { const r = document.querySelector('#list ul.solvers li').getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })()",
    );
    const crop = await page.send("Page.captureScreenshot", {
      format: "png",
      clip: { x: box[0], y: box[1], width: Math.min(box[2], 520), height: box[3], scale: 3 },
    });
    fs.writeFileSync(path.join(shotDir, "name-underline.png"), Buffer.from(crop.data, "base64"));

    // ---------------------------------------------------------------- search, by keyboard
    for (const [query, first] of [
      ["tic-tac-toe", "noughts_crosses_verdict"],
      ["four divisors", "four_divisor_count"],
    ]) {
      await search(query);
      const got = await evaluate("(document.querySelector('#results li a') || {}).textContent");
      check(got === first, `search ${JSON.stringify(query)} puts ${first} first`, got);
    }
    await search("sum");
    const status = await evaluate("document.getElementById('search-status').textContent");
    const count = await evaluate("document.querySelectorAll('#results li').length");
    check(
      /^\d+ solvers match/.test(status) && count > 1,
      "the status line says how many solvers match",
      status,
    );
    await screenshot("search-desktop-light");
    check(
      (await evaluate("document.getElementById('search-status').getAttribute('role')")) ===
        "status",
      "the status line is the announced status",
    );
    const links = await evaluate(
      "[...document.querySelectorAll('#results a')].map((a) => a.textContent)",
    );
    await key("ArrowDown");
    check(
      (await active()) === links[0],
      "the down arrow moves from the search box to the first result",
      await active(),
    );
    await key("ArrowDown");
    check((await active()) === links[1], "the down arrow moves to the next result", await active());
    await key("ArrowUp");
    await key("ArrowUp");
    check(
      (await active()) === "search",
      "the up arrow from the first result returns to the search box",
      await active(),
    );
    // The search box follows the address.
    await page.send("Page.navigate", { url: base + "#half_product" });
    await until(ready("half_product"), "half_product's page by its address");
    check(
      (await evaluate("document.getElementById('search').value")) === "",
      "going to a solver by its address empties the search box",
    );
    await evaluate("history.back()");
    await until(
      `${view("search")} && document.getElementById('found').dataset.query === 'sum'`,
      "the search again, with Back",
    );
    check(
      (await evaluate("document.getElementById('search').value")) === "sum",
      "Back to the search puts its query back in the box",
    );
    await page.send("Page.navigate", { url: base + "#" });
    await until(view("home"), "the home page");
    check(
      (await evaluate("document.getElementById('search').value")) === "",
      "the home page's address empties the search box",
    );
    await search("tic-tac-toe");
    await key("Enter");
    await until(
      ready("noughts_crosses_verdict"),
      "Enter in the search box opening the first result",
    );
    check(
      (await evaluate("location.hash")) === "#noughts_crosses_verdict",
      "Enter opens the first result",
    );
    check(
      (await active()) === "heading",
      "focus is on the solver's heading when its page opens",
      await active(),
    );
    check(
      (await evaluate("document.getElementById('search').value")) === "",
      "the search box is emptied once a result is opened",
    );

    // ---------------------------------------------------------------- a solver that does not exist
    await page.send("Page.navigate", { url: base + "#half_prodcut" });
    await until(
      `${view("missing")} && document.querySelectorAll('#closest a').length > 0`,
      "the page of a missing solver",
    );
    const closest = await evaluate(
      "[...document.querySelectorAll('#closest a')].map((a) => a.textContent)",
    );
    check(
      /No solver named/.test(
        await evaluate("document.getElementById('missing-title').textContent"),
      ),
      "an unknown address says that no such solver exists",
    );
    check(
      closest[0] === "half_product" && closest.length >= 3,
      "the closest names come first",
      closest,
    );
    await screenshot("missing-desktop-light");
    check((await active()) === "missing-title", "focus is on that page's heading", await active());
    await page.send("Page.navigate", { url: base + "#no_such_solver" });
    await until(
      "document.getElementById('missing-title').textContent.includes('no_such_solver')",
      "another missing solver",
    );
    check(
      (await evaluate("document.querySelectorAll('#closest a').length")) > 0,
      "an unknown name still gets close names",
    );
    await page.send("Page.navigate", { url: base + "#half_%product" });
    await until(
      `${view("missing")} && document.getElementById('missing-title').textContent.includes('half_%product')`,
      "a name with a stray %",
    );
    check(true, "an address with a stray % shows the missing page rather than failing");

    // ---------------------------------------------------------------- runs through the page
    const runs = [
      {
        name: "half_product",
        input: byName.half_product.example.input,
        what: "an integer answer",
        how: "keyboard",
      },
      {
        name: "cone_surface_path",
        input: byName.cone_surface_path.example.input,
        what: "a real-valued answer",
        how: "ctrl+enter",
      },
      {
        name: "directory_path_shell",
        input: byName.directory_path_shell.example.input,
        what: "lines ending with newlines",
      },
      { name: "half_product", input: "0 5\n", what: "a refusal", refused: true },
    ];
    for (const run of runs) {
      const entry = byName[run.name];
      await open("#" + run.name, run.name);
      check(
        (await evaluate("document.getElementById('input').value")) === entry.example.input,
        run.name + ": the input box holds the example",
      );
      await evaluate(`document.getElementById('input').value = ${JSON.stringify(run.input)}`);
      if (run.how === "keyboard") {
        await evaluate("document.getElementById('run').focus()");
        await key("Enter");
      } else if (run.how === "ctrl+enter") {
        await evaluate("document.getElementById('input').focus()");
        await key("Enter", 2);
      } else {
        await evaluate("document.getElementById('run').click()");
      }
      await finished();
      const s = await shown();
      if (run.refused) {
        check(
          s.exit === 2 && /refused/.test(s.status),
          run.what + ": the page shows exit status 2",
          s.status,
        );
        check(s.raw === "", run.what + ": nothing on standard output", s.raw);
        check(
          /^half_product: .+\n$/.test(s.err),
          run.what + ": the reason on standard error",
          s.err,
        );
      } else {
        check(s.exit === entry.example.exit, run.what + ": exit status", s.status);
        check(s.raw === entry.example.output, run.what + ": the output, byte for byte", [
          s.raw,
          entry.example.output,
        ]);
        const marked = !entry.example.output.endsWith("\n");
        check(
          s.text.includes("no newline at the end") === marked,
          run.what +
            (marked ? ": marked as ending without a newline" : ": not marked as lacking a newline"),
        );
      }
      if (run.how === "keyboard")
        check((await active()) === "run", "focus returns to Run when a run ends", await active());
      if (run.how === "ctrl+enter")
        check(
          (await active()) === "input",
          "Ctrl+Enter runs and leaves focus in the input",
          await active(),
        );
      check(
        (await evaluate("location.hash")) ===
          "#" + run.name + "?in=" + encodeURIComponent(run.input),
        run.what + ": the address carries the solver and the input",
      );
    }

    // ---------------------------------------------------------------- sharing
    const cone = byName.cone_surface_path;
    await open("#cone_surface_path", "cone_surface_path");
    await evaluate(`(() => { window.__copied = []; navigator.clipboard.writeText = async (t) => { window.__copied.push(t); };
      window.__blobs = []; const make = URL.createObjectURL; URL.createObjectURL = (b) => { window.__blobs.push(b); return make(b); };
      document.getElementById('run').click(); })()`);
    await finished();
    await evaluate("document.getElementById('copy-link').click()");
    await until("window.__copied.length === 1", "Copy link");
    const copiedLink = await evaluate("window.__copied[0]");
    check(
      copiedLink === base + "#cone_surface_path?in=" + encodeURIComponent(cone.example.input),
      "Copy link copies the address with the input",
      copiedLink,
    );
    await evaluate("document.getElementById('copy-output').click()");
    await until("window.__copied.length === 2", "Copy output");
    check(
      (await evaluate("window.__copied[1]")) === cone.example.output,
      "Copy output copies the output",
    );
    check(
      /Output copied/.test(await evaluate("document.getElementById('status').textContent")),
      "the status says the output was copied",
    );
    await evaluate("document.getElementById('download-output').click()");
    await until("window.__blobs.length === 1", "Download output");
    check(
      (await evaluate("window.__blobs[0].text()")) === cone.example.output,
      "Download output saves the output",
    );
    // The copied link, in a fresh page, reproduces the run.
    await page.send("Page.navigate", { url: "about:blank" });
    await sleep(200);
    await page.send("Page.navigate", { url: copiedLink });
    await until(
      "document.getElementById('name') && document.getElementById('name').textContent === 'cone_surface_path'",
      "the shared page",
    );
    await finished();
    const again = await shown();
    check(
      again.raw === cone.example.output && again.exit === 0,
      "a copied link reproduces the run",
      again.raw,
    );
    // A 2 MB answer: the page shows the first megabyte and says so; the download has all of it.
    await open(
      "#card_row_arrangement?in=" + encodeURIComponent("1000000 1000000\n"),
      "card_row_arrangement",
    );
    await finished();
    await evaluate(`(() => { window.__blobs = []; const make = URL.createObjectURL; URL.createObjectURL = (b) => { window.__blobs.push(b); return make(b); };
      document.getElementById('download-output').click(); })()`);
    await until("window.__blobs.length === 1", "the big download");
    const big =
      await evaluate(`(async () => ({ shown: document.getElementById('stdout').dataset.raw.length,
      note: document.getElementById('cut').hidden ? '' : document.getElementById('cut').textContent,
      whole: window.__blobs[0].size, start: await window.__blobs[0].slice(0, 6).text() }))()`);
    check(
      big.shown === 1 << 20 && /first 1\.0 MB is shown/.test(big.note),
      "output past 1 MB is shown cut, and said so",
      big,
    );
    check(
      big.whole === 2000001 && big.start === "010101",
      "the download holds the whole output",
      big,
    );

    // ---------------------------------------------------------------- axe-core, both schemes
    // The placeholder's text fits the search box at the page's width.
    const placeholderFits = () =>
      evaluate(`(() => {
      const input = document.getElementById('search'), style = getComputedStyle(input);
      const context = document.createElement('canvas').getContext('2d');
      context.font = style.font;
      const room = input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      return { fits: context.measureText(input.placeholder).width <= room, text: context.measureText(input.placeholder).width, room };
    })()`);
    for (const colours of ["light", "dark"]) {
      await scheme(colours);
      await page.send("Page.navigate", { url: base });
      await until("document.querySelectorAll('#list ul.solvers li').length > 0", "the home page");
      await runAxe("the home page (" + colours + ")");
      await screenshot("home-desktop-" + colours);
      await open("#cone_surface_path", "cone_surface_path");
      await evaluate("document.getElementById('run').click()");
      await finished();
      await runAxe("a solver page with its output (" + colours + ")");
      await evaluate("document.getElementById('input').scrollIntoView()");
      await screenshot("solver-desktop-" + colours);
      const background = await evaluate("getComputedStyle(document.body).backgroundColor");
      const level =
        background
          .match(/\d+/g)
          .slice(0, 3)
          .map(Number)
          .reduce((a, b) => a + b, 0) / 3;
      check(
        colours === "dark" ? level < 60 : level > 200,
        "the page follows the " + colours + " scheme",
        background,
      );
      // Phones' widths.
      for (const width of [390, 360]) {
        await page.send("Emulation.setDeviceMetricsOverride", {
          width,
          height: 844,
          deviceScaleFactor: 2,
          mobile: true,
        });
        await sleep(300);
        const fit = await placeholderFits();
        check(
          fit.fits,
          "the search box's placeholder fits at a phone's width of " +
            width +
            " px (" +
            colours +
            ")",
          fit,
        );
      }
      await evaluate("document.getElementById('input').scrollIntoView()");
      await screenshot("solver-phone-" + colours);
      check(
        await evaluate("document.documentElement.scrollWidth <= window.innerWidth + 1"),
        "no sideways scrolling at a phone's width (" + colours + ")",
      );
      await page.send("Page.navigate", { url: base });
      await until("document.querySelectorAll('#list ul.solvers li').length > 0", "the home page");
      await screenshot("home-phone-" + colours);
      await page.send("Emulation.clearDeviceMetricsOverride");
    }
    await scheme("light");
    const desktopFit = await placeholderFits();
    check(desktopFit.fits, "the search box's placeholder fits on a desktop", desktopFit);

    // ---------------------------------------------------------------- offline
    await open("#half_product", "half_product");
    await until(
      "navigator.serviceWorker.controller !== null",
      "the service worker taking control",
      30000,
    );
    await evaluate("document.getElementById('run').click()");
    await finished();
    await until(
      "caches.keys().then((keys) => Promise.all(keys.map((k) => caches.open(k).then((c) => c.keys())))).then((all) => all.flat().map((r) => r.url)).then((urls) => urls.some((u) => u.includes('/s/half_product.json')) && urls.some((u) => u.includes('/bin/half_product.wasm.gz')))",
      "half_product kept for offline use",
      30000,
    );
    await new Promise((resolve) => {
      server.once("exit", resolve);
      server.kill();
    });
    await page.send("Network.enable");
    await page.send("Network.emulateNetworkConditions", {
      offline: true,
      latency: 0,
      downloadThroughput: -1,
      uploadThroughput: -1,
    });
    await evaluate("window.__before = true");
    await page.send("Page.reload", { ignoreCache: false });
    await until(
      "!window.__before && document.getElementById('name') && document.getElementById('name').textContent === 'half_product'",
      "the page offline",
    );
    await finished(); // the address holds the last input: the reloaded page runs it again
    await evaluate(
      `(() => { document.getElementById('input').value = '3 4\\n'; document.getElementById('run').click(); })()`,
    );
    await finished();
    const offline = await shown();
    check(
      offline.exit === 0 && offline.raw === "6",
      "offline, the page reloads and runs a solver used before",
      offline,
    );
    await search("shortest path");
    check(
      (await evaluate("document.querySelectorAll('#results li').length")) > 0,
      "offline, the search works",
    );
    const used = new Set([
      ...runs.map((r) => r.name),
      "noughts_crosses_verdict",
      "cone_surface_path",
      "card_row_arrangement",
    ]);
    const never = index
      .map((e) => e.name)
      .reverse()
      .find((n) => !used.has(n));
    await page.send("Page.navigate", { url: base + "#" + never });
    await until(
      `${view("solver")} && document.getElementById('solver').dataset.state === 'failed'`,
      "a solver never opened, offline",
    );
    const message = await evaluate("document.getElementById('loading').textContent");
    check(
      /no connection/.test(message) &&
        message.includes(never + " is not stored on this device") &&
        /stored for offline use once its page has been opened while online/.test(message),
      "offline, a solver never opened says in plain words why it cannot be loaded",
      message,
    );
    check(
      !/Failed to fetch/.test(message) && !(await pageTools(page).visible("run")),
      "and shows no raw error and no Run button",
      message,
    );
    await screenshot("solver-offline");
    await page.send("Network.emulateNetworkConditions", {
      offline: false,
      latency: 0,
      downloadThroughput: -1,
      uploadThroughput: -1,
    });
    console.log(
      "layout shift (CLS) of first visits: " +
        Object.entries(shifts)
          .map(([k, v]) => k + " " + v.toFixed(4))
          .join(", "),
    );
    console.log("screenshots: " + shotDir);
  } finally {
    await close(browser);
    server.kill();
    plain.close();
    try {
      // Chromium's helpers may still be writing to its profile; leaving it behind is harmless
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    } catch (e) {}
  }
  console.log(passed + " passed, " + failed + " failed");
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.log("FAIL " + e.message);
  console.log(passed + " passed, " + (failed + 1) + " failed");
  process.exit(1);
});
