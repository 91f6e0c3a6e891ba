// Tests the static site in a real browser: serves SITE_DIR on the loopback address, starts
// headless Chromium, and through the DevTools protocol searches the page, runs solvers through
// it (an integer answer, a real-valued one, one ending without a newline, a refusal) and checks
// what the page shows against the case tables' examples (solvers.json). Saves a screenshot.
//
// Usage: node --experimental-websocket tools/wasm/browser_test.js SITE_DIR SCREENSHOT.png
// (registered in CTest as `browser` in the wasm preset). Needs Chromium (Debian package chromium).
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { spawn } = require("child_process");

const [siteDir, screenshotPath] = process.argv.slice(2);
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
  ".json": "application/json", ".wasm": "application/wasm" };
let passed = 0, failed = 0;

function check(condition, what, detail) {
  if (condition) passed++;
  else { failed++; console.log("FAIL " + what + (detail === undefined ? "" : ": " + detail)); }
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
      "--no-first-run", "--window-size=1100,1400", "--remote-debugging-address=127.0.0.1",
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

async function main() {
  const root = path.resolve(siteDir);
  const index = JSON.parse(fs.readFileSync(path.join(root, "solvers.json"), "utf8")).solvers;
  const byName = Object.fromEntries(index.map((e) => [e.name, e]));
  const server = await serve(root);
  const base = "http://127.0.0.1:" + server.address().port + "/index.html";
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "site-test-"));
  const { browser, port } = await chromium(profile);
  try {
    const targets = await (await fetch("http://127.0.0.1:" + port + "/json/list")).json();
    const page = await devtools(targets.find((t) => t.type === "page").webSocketDebuggerUrl);
    await page.send("Runtime.enable");
    const evaluate = async (expression) => {
      const r = await page.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
      if (r.exceptionDetails) throw new Error(expression + ": " + JSON.stringify(r.exceptionDetails));
      return r.result.value;
    };
    const until = async (expression, what, ms = 60000) => {
      for (const end = Date.now() + ms; Date.now() < end; await sleep(100))
        if (await evaluate(expression)) return true;
      throw new Error("timed out waiting for " + what);
    };
    await page.send("Page.navigate", { url: base });
    await until("document.querySelectorAll('#list li').length > 0", "the solver list");
    check(await evaluate("document.querySelectorAll('#list li').length") === index.length,
      "the list shows every solver");

    // Search: the solver a user means comes first.
    for (const [query, first] of [["tic-tac-toe", "noughts_crosses_verdict"], ["four divisors", "four_divisor_count"]]) {
      await evaluate(`(() => { const s = document.getElementById('search'); s.value = ${JSON.stringify(query)};
        s.dispatchEvent(new Event('input')); })()`);
      const got = await evaluate("(document.querySelector('#results li a') || {}).textContent");
      check(got === first, `search ${JSON.stringify(query)} puts ${first} first`, got);
    }

    // Runs through the page: the example of each solver, and a refusal.
    const runs = [
      { name: "half_product", input: byName.half_product.example.input, what: "an integer answer" },
      { name: "cone_surface_path", input: byName.cone_surface_path.example.input, what: "a real-valued answer" },
      { name: "directory_path_shell", input: byName.directory_path_shell.example.input, what: "lines ending with newlines" },
      { name: "half_product", input: "0 5\n", what: "a refusal", refused: true },
    ];
    for (const run of runs) {
      const entry = byName[run.name];
      await page.send("Page.navigate", { url: base + "#" + run.name });
      await until(`document.getElementById('name').textContent === ${JSON.stringify(run.name)}`, run.name + "'s page");
      check(await evaluate("document.getElementById('input').value") === entry.example.input,
        run.name + ": the input box holds the example");
      await evaluate(`(() => { document.getElementById('input').value = ${JSON.stringify(run.input)};
        document.getElementById('run').click(); })()`);
      await until("document.getElementById('status').dataset.exit !== undefined", run.name + "'s answer");
      const shown = await evaluate(`({ exit: Number(document.getElementById('status').dataset.exit),
        status: document.getElementById('status').textContent,
        raw: document.getElementById('stdout').dataset.raw || '',
        text: document.getElementById('stdout').textContent,
        err: document.getElementById('stderr').dataset.raw || '' })`);
      if (run.refused) {
        check(shown.exit === 2 && /refused/.test(shown.status), run.what + ": the page shows exit status 2", shown.status);
        check(shown.raw === "", run.what + ": nothing on standard output", shown.raw);
        check(/^half_product: .+\n$/.test(shown.err), run.what + ": the reason on standard error", shown.err);
      } else {
        check(shown.exit === entry.example.exit, run.what + ": exit status", shown.status);
        check(shown.raw === entry.example.output, run.what + ": the output, byte for byte",
          JSON.stringify(shown.raw) + " vs " + JSON.stringify(entry.example.output));
        const marked = !entry.example.output.endsWith("\n");
        check(shown.text.includes("no newline at the end") === marked,
          run.what + (marked ? ": marked as ending without a newline" : ": not marked as lacking a newline"));
      }
    }

    // A screenshot of a solver's page after a run, for a person to look at.
    await page.send("Page.navigate", { url: base + "#cone_surface_path" });
    await until("document.getElementById('name').textContent === 'cone_surface_path'", "the page");
    await evaluate("document.getElementById('example').click(); document.getElementById('run').click()");
    await until("document.getElementById('status').dataset.exit !== undefined", "the answer");
    const shot = await page.send("Page.captureScreenshot", { format: "png" });
    fs.writeFileSync(screenshotPath, Buffer.from(shot.data, "base64"));
    console.log("screenshot: " + screenshotPath);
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
