// Tests the static site in a real browser: serves SITE_DIR on the loopback address, starts
// headless Chromium, and through the DevTools protocol uses the page as a person would:
//   - navigation: the list of every solver, jump links to each subsystem with its count, an
//     unknown solver's address showing that it does not exist and the closest names;
//   - search by keyboard: the status line (the only thing announced), arrow keys through the
//     results, Enter opening the first; focus on the solver's heading when a page opens;
//   - runs through the page (an integer answer, a real-valued one, one ending without a newline,
//     a refusal) checked against the case tables' examples (solvers.json), Run by keyboard and
//     Ctrl+Enter, focus back on Run when a run ends;
//   - sharing: the address carrying the input, Copy link, a copied link reproducing the run in a
//     fresh page, Copy output, Download output, a 2 MB output shown cut and downloaded whole;
//   - axe-core (npm package, installed into NPM_DIR on first use) on the home page and a solver
//     page with output, in the light and the dark colour scheme: no violations;
//   - offline: once a solver has run, the server stops and the network goes offline (DevTools),
//     the page reloads from the service worker and runs the solver again.
// It saves screenshots (desktop and phone widths, light and dark) into SHOT_DIR.
//
// Usage: node --experimental-websocket tools/wasm/browser_test.js SITE_DIR SHOT_DIR NPM_DIR
// (registered in CTest as `browser` in the wasm preset). Needs Chromium (Debian package chromium)
// and, the first time, npm and the npm registry for axe-core.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { spawn, execFileSync } = require("child_process");

const [siteDir, shotDir, npmDir] = process.argv.slice(2);
const AXE_VERSION = "4.14.1";
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
  ".json": "application/json", ".wasm": "application/wasm", ".gz": "application/octet-stream" };
let passed = 0, failed = 0;

function check(condition, what, detail) {
  if (condition) passed++;
  else { failed++; console.log("FAIL " + what + (detail === undefined ? "" : ": " + JSON.stringify(detail))); }
}

function axeSource() {
  const file = path.join(npmDir, "node_modules", "axe-core", "axe.min.js");
  if (!fs.existsSync(file)) {
    fs.mkdirSync(npmDir, { recursive: true });
    execFileSync("npm", ["install", "--prefix", npmDir, "--no-audit", "--no-fund", "--no-save",
      "axe-core@" + AXE_VERSION], { stdio: "inherit" });
  }
  return fs.readFileSync(file, "utf8");
}

function serve(root) {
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

function chromium(profile) {
  const browser = spawn(process.env.CHROMIUM || "chromium",
    ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
      "--no-first-run", "--window-size=1280,900", "--remote-debugging-address=127.0.0.1",
      "--remote-debugging-port=0", "--user-data-dir=" + profile, "about:blank"],
    { stdio: ["ignore", "ignore", "pipe"] });
  return new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error("Chromium did not start: " + text)), 30000);
    browser.stderr.on("data", (chunk) => {
      text += chunk;
      const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) { clearTimeout(timer); resolve({ browser, port: new URL(m[1]).port }); }
    });
    browser.on("error", (e) => { clearTimeout(timer); reject(e); });
  });
}

// A minimal DevTools protocol client over the page's WebSocket.
function devtools(url) {
  const ws = new WebSocket(url);
  let next = 1;
  const pending = new Map();
  ws.onmessage = (event) => {
    const message = JSON.parse(event.data);
    if (message.id && pending.has(message.id)) {
      const { resolve, reject } = pending.get(message.id);
      pending.delete(message.id);
      message.error ? reject(new Error(JSON.stringify(message.error))) : resolve(message.result);
    }
  };
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = next++;
    pending.set(id, { resolve, reject });
    ws.send(JSON.stringify({ id, method, params }));
  });
  return new Promise((resolve, reject) => {
    ws.onopen = () => resolve({ send, close: () => ws.close() });
    ws.onerror = () => reject(new Error("cannot connect to " + url));
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const KEYS = { Enter: 13, ArrowDown: 40, ArrowUp: 38, Escape: 27 };

async function main() {
  const root = path.resolve(siteDir);
  fs.mkdirSync(shotDir, { recursive: true });
  const axe = axeSource();
  const index = JSON.parse(fs.readFileSync(path.join(root, "solvers.json"), "utf8")).solvers;
  const byName = Object.fromEntries(index.map((e) => [e.name, e]));
  const subsystems = new Map();
  for (const e of index) subsystems.set(e.subsystem, (subsystems.get(e.subsystem) || 0) + 1);
  const server = await serve(root);
  const base = "http://127.0.0.1:" + server.address().port + "/index.html";
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "site-test-"));
  const { browser, port } = await chromium(profile);
  try {
    const targets = await (await fetch("http://127.0.0.1:" + port + "/json/list")).json();
    const page = await devtools(targets.find((t) => t.type === "page").webSocketDebuggerUrl);
    await page.send("Runtime.enable");
    await page.send("Page.enable");
    const evaluate = async (expression) => {
      const r = await page.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
      if (r.exceptionDetails) throw new Error(expression.slice(0, 200) + ": " + JSON.stringify(r.exceptionDetails).slice(0, 500));
      return r.result.value;
    };
    const until = async (expression, what, ms = 60000) => {
      for (const end = Date.now() + ms; Date.now() < end; await sleep(100))
        if (await evaluate(expression)) return true;
      throw new Error("timed out waiting for " + what);
    };
    const key = async (name, modifiers = 0) => {
      const code = KEYS[name];
      const common = { key: name, code: name, windowsVirtualKeyCode: code, nativeVirtualKeyCode: code, modifiers };
      await page.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...common });
      if (name === "Enter" && !modifiers) await page.send("Input.dispatchKeyEvent", { type: "char", ...common, text: "\r" });
      await page.send("Input.dispatchKeyEvent", { type: "keyUp", ...common });
    };
    const active = () => evaluate("document.activeElement ? (document.activeElement.id || document.activeElement.textContent) : ''");
    const search = (query) => evaluate(`(() => { const s = document.getElementById('search'); s.focus();
      s.value = ${JSON.stringify(query)}; s.dispatchEvent(new Event('input')); })()`);
    const open = async (hash, name) => {
      await page.send("Page.navigate", { url: base + hash });
      await until(`!document.getElementById('solver').hidden && document.getElementById('name').textContent === ${JSON.stringify(name)}`, name + "'s page");
    };
    const finished = () => until("document.getElementById('status').dataset.exit !== undefined", "the run's end", 120000);
    const shown = () => evaluate(`({ exit: Number(document.getElementById('status').dataset.exit),
      status: document.getElementById('status').textContent,
      raw: document.getElementById('stdout').dataset.raw || '',
      text: document.getElementById('stdout').textContent,
      err: document.getElementById('stderr').dataset.raw || '' })`);
    const runAxe = async (what) => {
      if (!(await evaluate("typeof axe !== 'undefined'"))) await evaluate(axe + ";0");
      const violations = await evaluate(`axe.run(document, { resultTypes: ['violations'] }).then((r) =>
        r.violations.map((v) => v.id + ' (' + v.nodes.length + '): ' + v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')))`);
      check(violations.length === 0, "axe-core finds no violation on " + what, violations);
    };
    const scheme = (value) => page.send("Emulation.setEmulatedMedia", { features: [{ name: "prefers-color-scheme", value }] });
    const screenshot = async (name) => {
      const shot = await page.send("Page.captureScreenshot", { format: "png" });
      fs.writeFileSync(path.join(shotDir, name + ".png"), Buffer.from(shot.data, "base64"));
    };

    // ---------------------------------------------------------------- the list and navigation
    await page.send("Page.navigate", { url: base });
    await until("document.querySelectorAll('#list ul.solvers li').length > 0", "the solver list");
    check(await evaluate("document.querySelectorAll('#list ul.solvers li').length") === index.length,
      "the list shows every solver");
    const jumps = await evaluate("[...document.querySelectorAll('nav .jumps a')].map((a) => [a.getAttribute('href'), a.textContent])");
    check(jumps.length === subsystems.size, "a jump link for each subsystem", jumps.length);
    check(jumps.every(([href, text]) => {
      const sub = href.replace("#list/", "");
      return text === sub.replace(/_/g, " ") + " (" + subsystems.get(sub) + ")";
    }), "each jump link names its subsystem and count", jumps.slice(0, 3));
    const [jumpHref] = jumps[jumps.length - 1];
    await evaluate(`document.querySelector('nav .jumps a[href="${jumpHref}"]').click()`);
    await until(`document.activeElement && document.activeElement.id === 'subsystem-${jumpHref.replace("#list/", "")}'`,
      "focus on the subsystem's heading");
    check(true, "a jump link moves focus to its subsystem's heading");
    check(await evaluate("document.getElementById('list').getAttribute('aria-live')") === null,
      "the result list is not a live region");

    // ---------------------------------------------------------------- search, by keyboard
    for (const [query, first] of [["tic-tac-toe", "noughts_crosses_verdict"], ["four divisors", "four_divisor_count"]]) {
      await search(query);
      const got = await evaluate("(document.querySelector('#results li a') || {}).textContent");
      check(got === first, `search ${JSON.stringify(query)} puts ${first} first`, got);
    }
    await search("sum");
    const status = await evaluate("document.getElementById('search-status').textContent");
    const count = await evaluate("document.querySelectorAll('#results li').length");
    check(/^\d+ solvers match/.test(status) && count > 1, "the status line says how many solvers match", status);
    check(await evaluate("document.getElementById('search-status').getAttribute('role')") === "status",
      "the status line is the announced status");
    const links = await evaluate("[...document.querySelectorAll('#results a')].map((a) => a.textContent)");
    await key("ArrowDown");
    check(await active() === links[0], "the down arrow moves from the search box to the first result", await active());
    await key("ArrowDown");
    check(await active() === links[1], "the down arrow moves to the next result", await active());
    await key("ArrowUp");
    await key("ArrowUp");
    check(await active() === "search", "the up arrow from the first result returns to the search box", await active());
    await search("tic-tac-toe");
    await key("Enter");
    await until("document.getElementById('name').textContent === 'noughts_crosses_verdict' && !document.getElementById('solver').hidden",
      "Enter in the search box opening the first result");
    check(await evaluate("location.hash") === "#noughts_crosses_verdict", "Enter opens the first result");
    check(await active() === "heading", "focus is on the solver's heading when its page opens", await active());

    // ---------------------------------------------------------------- a solver that does not exist
    await page.send("Page.navigate", { url: base + "#half_prodcut" });
    await until("!document.getElementById('missing').hidden", "the page of a missing solver");
    const closest = await evaluate("[...document.querySelectorAll('#closest a')].map((a) => a.textContent)");
    check(/No solver named/.test(await evaluate("document.getElementById('missing-title').textContent")),
      "an unknown address says that no such solver exists");
    check(closest[0] === "half_product" && closest.length >= 3, "the closest names come first", closest);
    check(await active() === "missing-title", "focus is on that page's heading", await active());
    await page.send("Page.navigate", { url: base + "#no_such_solver" });
    await until("document.getElementById('missing-title').textContent.includes('no_such_solver')", "another missing solver");
    check(await evaluate("document.querySelectorAll('#closest a').length") > 0, "an unknown name still gets close names");

    // ---------------------------------------------------------------- runs through the page
    const runs = [
      { name: "half_product", input: byName.half_product.example.input, what: "an integer answer", how: "keyboard" },
      { name: "cone_surface_path", input: byName.cone_surface_path.example.input, what: "a real-valued answer", how: "ctrl+enter" },
      { name: "directory_path_shell", input: byName.directory_path_shell.example.input, what: "lines ending with newlines" },
      { name: "half_product", input: "0 5\n", what: "a refusal", refused: true },
    ];
    for (const run of runs) {
      const entry = byName[run.name];
      await open("#" + run.name, run.name);
      check(await evaluate("document.getElementById('input').value") === entry.example.input,
        run.name + ": the input box holds the example");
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
        check(s.exit === 2 && /refused/.test(s.status), run.what + ": the page shows exit status 2", s.status);
        check(s.raw === "", run.what + ": nothing on standard output", s.raw);
        check(/^half_product: .+\n$/.test(s.err), run.what + ": the reason on standard error", s.err);
      } else {
        check(s.exit === entry.example.exit, run.what + ": exit status", s.status);
        check(s.raw === entry.example.output, run.what + ": the output, byte for byte", [s.raw, entry.example.output]);
        const marked = !entry.example.output.endsWith("\n");
        check(s.text.includes("no newline at the end") === marked,
          run.what + (marked ? ": marked as ending without a newline" : ": not marked as lacking a newline"));
      }
      if (run.how === "keyboard") check(await active() === "run", "focus returns to Run when a run ends", await active());
      if (run.how === "ctrl+enter") check(await active() === "input", "Ctrl+Enter runs and leaves focus in the input", await active());
      check(await evaluate("location.hash") === "#" + run.name + "?in=" + encodeURIComponent(run.input),
        run.what + ": the address carries the solver and the input");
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
    const copiedLink = (await evaluate("window.__copied[0]"));
    check(copiedLink === base + "#cone_surface_path?in=" + encodeURIComponent(cone.example.input), "Copy link copies the address with the input", copiedLink);
    await evaluate("document.getElementById('copy-output').click()");
    await until("window.__copied.length === 2", "Copy output");
    check(await evaluate("window.__copied[1]") === cone.example.output, "Copy output copies the output");
    check(/Output copied/.test(await evaluate("document.getElementById('status').textContent")), "the status says the output was copied");
    await evaluate("document.getElementById('download-output').click()");
    await until("window.__blobs.length === 1", "Download output");
    check(await evaluate("window.__blobs[0].text()") === cone.example.output, "Download output saves the output");
    // The copied link, in a fresh page, reproduces the run.
    await page.send("Page.navigate", { url: "about:blank" });
    await sleep(200);
    await page.send("Page.navigate", { url: copiedLink });
    await until("document.getElementById('name') && document.getElementById('name').textContent === 'cone_surface_path'", "the shared page");
    await finished();
    const again = await shown();
    check(again.raw === cone.example.output && again.exit === 0, "a copied link reproduces the run", again.raw);
    // A 2 MB answer: the page shows the first megabyte and says so; the download has all of it.
    await open("#card_row_arrangement?in=" + encodeURIComponent("1000000 1000000\n"), "card_row_arrangement");
    await finished();
    await evaluate(`(() => { window.__blobs = []; const make = URL.createObjectURL; URL.createObjectURL = (b) => { window.__blobs.push(b); return make(b); };
      document.getElementById('download-output').click(); })()`);
    await until("window.__blobs.length === 1", "the big download");
    const big = await evaluate(`(async () => ({ shown: document.getElementById('stdout').dataset.raw.length,
      note: document.getElementById('cut').hidden ? '' : document.getElementById('cut').textContent,
      whole: window.__blobs[0].size, start: await window.__blobs[0].slice(0, 6).text() }))()`);
    check(big.shown === 1 << 20 && /first 1\.0 MB is shown/.test(big.note), "output past 1 MB is shown cut, and said so", big);
    check(big.whole === 2000001 && big.start === "010101", "the download holds the whole output", big);

    // ---------------------------------------------------------------- axe-core, both schemes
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
      const level = background.match(/\d+/g).slice(0, 3).map(Number).reduce((a, b) => a + b, 0) / 3;
      check(colours === "dark" ? level < 60 : level > 200, "the page follows the " + colours + " scheme", background);
      // A phone's width.
      await page.send("Emulation.setDeviceMetricsOverride", { width: 390, height: 844, deviceScaleFactor: 2, mobile: true });
      await sleep(300);
      await evaluate("document.getElementById('input').scrollIntoView()");
      await screenshot("solver-phone-" + colours);
      check(await evaluate("document.documentElement.scrollWidth <= window.innerWidth + 1"), "no sideways scrolling at a phone's width (" + colours + ")");
      await page.send("Page.navigate", { url: base });
      await until("document.querySelectorAll('#list ul.solvers li').length > 0", "the home page");
      await screenshot("home-phone-" + colours);
      await page.send("Emulation.clearDeviceMetricsOverride");
    }
    await scheme("light");

    // ---------------------------------------------------------------- offline
    await open("#half_product", "half_product");
    await until("navigator.serviceWorker.controller !== null", "the service worker taking control", 30000);
    await evaluate("document.getElementById('run').click()");
    await finished();
    await new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); });
    await page.send("Network.enable");
    await page.send("Network.emulateNetworkConditions", { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await evaluate("window.__before = true");
    await page.send("Page.reload", { ignoreCache: false });
    await until("!window.__before && document.getElementById('name') && document.getElementById('name').textContent === 'half_product'", "the page offline");
    await finished();  // the address holds the last input: the reloaded page runs it again
    await evaluate(`(() => { document.getElementById('input').value = '3 4\\n'; document.getElementById('run').click(); })()`);
    await finished();
    const offline = await shown();
    check(offline.exit === 0 && offline.raw === "6", "offline, the page reloads and runs a solver used before", offline);
    await page.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    console.log("screenshots: " + shotDir);
    page.close();
  } finally {
    const exited = new Promise((resolve) => browser.once("exit", resolve));
    browser.kill();
    await exited;
    server.close();
    try {  // Chromium's helpers may still be writing to its profile; leaving it behind is harmless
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
