// The site on a slow link: how long a first-time visitor waits for a solver's first answer.
//
// Serves the built site (tools/wasm/serve.py, or with --plain Python's http.server, which sends
// nothing compressed, or --url an address already served), starts headless Chromium and, for
// each solver named (default: half_product and cone_surface_path, whose module is the largest),
// loads its page cold, in a browser context of its own (empty cache, no service worker), with
// the DevTools protocol emulating a slow mobile link: 1.6 Mbit/s down, 750 kbit/s up, 150 ms of
// latency a request (dedicated workers included). Two ways in, each timed from the start of the
// navigation to the moment the page shows the example's answer (the run's exit status):
//   link  the example's shared link, #NAME?in=INPUT, which runs at once
//   page  the solver's page, #NAME, with Run pressed as soon as the page offers it
// It prints the median of --runs loads (default 3) of each, with the first paint and the bytes
// moved before the answer, and checks that the answer is the example's. The goal is 1.5 s.
// A by-hand benchmark (not a test); timings move with the machine's load. Build the site first:
//
//   node --experimental-websocket tools/wasm/slow_link.js [--runs N] [--plain | --url BASE] [SOLVER ...]
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { spawn } = require("child_process");
const { launch, close } = require("./cdp.js");

const ROOT = path.resolve(__dirname, "..", "..");
const LINK = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const GOAL_MS = 1500;

function parseArgs(argv) {
  const args = {
    runs: 3,
    plain: false,
    url: null,
    site: path.join(ROOT, "build", "wasm", "site"),
    solvers: [],
  };
  for (let k = 0; k < argv.length; k++) {
    const a = argv[k];
    if (a === "--runs") args.runs = Number(argv[++k]);
    else if (a === "--plain") args.plain = true;
    else if (a === "--url") args.url = argv[++k];
    else if (a === "--site") args.site = argv[++k];
    else if (a.startsWith("-")) throw new Error("unknown option " + a);
    else args.solvers.push(a);
  }
  if (!args.solvers.length) args.solvers = ["half_product", "cone_surface_path"];
  if (!(args.runs >= 1)) throw new Error("--runs takes a positive count");
  return args;
}

// Starts a server on a free port and resolves to [process, base address].
function startServer(args) {
  const [command, pattern] = args.plain
    ? [["-m", "http.server", "--bind", "127.0.0.1", "--directory", args.site, "0"], /port (\d+)/]
    : [
        [path.join(__dirname, "serve.py"), "--quiet", "--port", "0", args.site],
        /127\.0\.0\.1:(\d+)/,
      ];
  const server = spawn(process.env.PYTHON || "python3", ["-u", ...command], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  return new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error("the server did not start: " + text)), 20000);
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const m = text.match(pattern);
      if (m) {
        clearTimeout(timer);
        resolve([server, "http://127.0.0.1:" + m[1] + "/"]);
      }
    });
    server.stderr.on("data", (chunk) => {
      text += chunk;
    });
    server.on("exit", (code) => {
      clearTimeout(timer);
      reject(new Error("the server stopped (" + code + "): " + text));
    });
  });
}

// Runs in the page from its first moment: notes when the run's exit status appears, and (in the
// "page" way) presses Run once the solver's page is ready for it.
function watcher(name, example, pressRun) {
  return `(() => {
    const name = ${JSON.stringify(name)}, example = ${JSON.stringify(example)};
    new MutationObserver(() => {
      const status = document.getElementById("status");
      if (window.__answerAt === undefined && status && status.dataset.exit !== undefined) {
        window.__answerAt = performance.now();
        window.__answer = { exit: Number(status.dataset.exit), raw: document.getElementById("stdout").dataset.raw || "" };
      }
    }).observe(document, { subtree: true, childList: true, attributes: true });
    if (${pressRun}) {
      const timer = setInterval(() => {
        const run = document.getElementById("run"), solver = document.getElementById("solver");
        const input = document.getElementById("input"), shown = document.getElementById("name");
        if (run && !run.disabled && solver && !solver.hidden && shown && shown.textContent === name &&
            input && input.value === example) {
          clearInterval(timer);
          run.click();
        }
      }, 5);
    }
  })()`;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (values) => {
  const s = [...values].sort((a, b) => a - b);
  return s[(s.length - 1) >> 1];
};

// One cold load: {answerMs, paintMs, bytes, answer}.
async function load(connection, url, name, example, pressRun) {
  const page = await connection.page();
  try {
    let bytes = 0;
    const throttle = async (session) => {
      await session.send("Network.enable");
      await session.send("Network.emulateNetworkConditions", { offline: false, ...LINK });
      session.on("Network.loadingFinished", (p) => {
        bytes += p.encodedDataLength;
      });
    };
    // Workers fetch on their own: each is held at its start until it is throttled too.
    page.on("Target.attachedToTarget", async ({ sessionId, targetInfo }) => {
      const worker = connection.session(sessionId);
      if (targetInfo.type === "worker") await throttle(worker).catch(() => {});
      await worker.send("Runtime.runIfWaitingForDebugger").catch(() => {});
    });
    await page.send("Target.setAutoAttach", {
      autoAttach: true,
      waitForDebuggerOnStart: true,
      flatten: true,
    });
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    await throttle(page);
    await page.send("Page.addScriptToEvaluateOnNewDocument", {
      source: watcher(name, example.input, pressRun),
    });
    await page.send("Page.navigate", { url });
    for (const end = Date.now() + 60000; ; await sleep(50)) {
      if (await page.evaluate("window.__answerAt !== undefined").catch(() => false)) break;
      if (Date.now() > end) throw new Error(url + ": no answer within 60 s");
    }
    const r = await page.evaluate(`({ answerMs: window.__answerAt, answer: window.__answer,
      paintMs: (performance.getEntriesByName("first-contentful-paint")[0] || {}).startTime })`);
    return { ...r, bytes };
  } finally {
    await page.dispose();
  }
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const index = JSON.parse(
    fs.readFileSync(path.join(ROOT, "docs", "solvers.json"), "utf8"),
  ).solvers;
  const byName = Object.fromEntries(index.map((e) => [e.name, e]));
  for (const name of args.solvers)
    if (!byName[name] || !byName[name].example)
      throw new Error("no solver with an example named " + name);
  let server = null,
    base = args.url;
  if (!base) [server, base] = await startServer(args);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "slow-link-"));
  const { browser, connection } = await launch(profile);
  let over = false;
  try {
    console.log(
      `slow link: ${(LINK.downloadThroughput * 8) / 1e6} Mbit/s down, ${(LINK.uploadThroughput * 8) / 1e3} kbit/s up, ` +
        `${LINK.latency} ms a request; ${args.plain ? "python3 -m http.server" : args.url ? base : "tools/wasm/serve.py"}; ` +
        `median of ${args.runs} cold loads`,
    );
    console.log("solver                    way    first paint   answer    moved   ");
    for (const name of args.solvers) {
      const example = byName[name].example;
      for (const [way, hash, pressRun] of [
        ["link", "#" + name + "?in=" + encodeURIComponent(example.input), false],
        ["page", "#" + name, true],
      ]) {
        const results = [];
        for (let k = 0; k < args.runs; k++) {
          const r = await load(connection, new URL(hash, base).href, name, example, pressRun);
          if (r.answer.exit !== example.exit || r.answer.raw !== example.output)
            throw new Error(
              name +
                ": the page answered " +
                JSON.stringify(r.answer) +
                ", not the example's answer",
            );
          results.push(r);
        }
        const answer = median(results.map((r) => r.answerMs));
        over = over || answer > GOAL_MS;
        console.log(
          name.padEnd(25) +
            " " +
            way.padEnd(6) +
            (median(results.map((r) => r.paintMs || NaN)) / 1000).toFixed(2).padStart(8) +
            " s " +
            (answer / 1000).toFixed(2).padStart(8) +
            " s " +
            (median(results.map((r) => r.bytes)) / 1000).toFixed(0).padStart(6) +
            " KB" +
            (answer > GOAL_MS ? "  OVER" : "") +
            "   (answers: " +
            results.map((r) => (r.answerMs / 1000).toFixed(2)).join(", ") +
            ")",
        );
      }
    }
    console.log(
      over
        ? `some answer came after ${GOAL_MS / 1000} s`
        : `every first answer within ${GOAL_MS / 1000} s`,
    );
  } finally {
    await close(browser);
    if (server) server.kill();
    try {
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    } catch (e) {}
  }
}

main().catch((e) => {
  console.error("slow_link: " + e.message);
  process.exit(1);
});
