// Headless Chromium driven through the DevTools protocol, for the site's browser test
// (browser_test.js) and its slow-link benchmark (slow_link.js): starts the browser on a fresh
// profile and talks to it over one WebSocket (node 20's, --experimental-websocket), with a
// session per page or browser context.
//
//   const { browser, connection } = await launch(profile, [extra flags]);
//   const page = await connection.page(url?)      // a new page in a new browser context, or
//   const page = await connection.firstPage()     // the tab Chromium opened
//   await page.send(method, params); page.on(event, handler); page.evaluate(expression)
//   await close(browser)
"use strict";
const { spawn } = require("child_process");

const FLAGS = [
  "--headless=new",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-dev-shm-usage",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--disable-quic",
  "--window-size=1280,900",
  "--remote-debugging-address=127.0.0.1",
  "--remote-debugging-port=0",
];

// A protocol connection: send(method, params, sessionId) and events by session.
function connect(url) {
  const ws = new WebSocket(url);
  let next = 1;
  const pending = new Map();
  const handlers = new Map(); // "sessionId method" -> [handler]
  ws.onmessage = (event) => {
    const message = JSON.parse(event.data);
    if (message.id && pending.has(message.id)) {
      const { resolve, reject, method } = pending.get(message.id);
      pending.delete(message.id);
      if (message.error) reject(new Error(method + ": " + JSON.stringify(message.error)));
      else resolve(message.result);
    } else if (message.method) {
      for (const handler of handlers.get((message.sessionId || "") + " " + message.method) || [])
        handler(message.params, message.sessionId);
    }
  };
  const send = (method, params = {}, sessionId) =>
    new Promise((resolve, reject) => {
      const id = next++;
      pending.set(id, { resolve, reject, method });
      ws.send(
        JSON.stringify(sessionId ? { id, method, params, sessionId } : { id, method, params }),
      );
    });
  const on = (method, handler, sessionId) => {
    const key = (sessionId || "") + " " + method;
    if (!handlers.has(key)) handlers.set(key, []);
    handlers.get(key).push(handler);
  };
  const session = (sessionId) => {
    const evaluate = async (expression) => {
      const r = await send(
        "Runtime.evaluate",
        { expression, awaitPromise: true, returnByValue: true },
        sessionId,
      );
      if (r.exceptionDetails)
        throw new Error(
          expression.slice(0, 200) + ": " + JSON.stringify(r.exceptionDetails).slice(0, 500),
        );
      return r.result.value;
    };
    return {
      sessionId,
      send: (method, params) => send(method, params, sessionId),
      on: (method, handler) => on(method, handler, sessionId),
      evaluate,
    };
  };
  const attach = async (targetId) =>
    session((await send("Target.attachToTarget", { targetId, flatten: true })).sessionId);
  const connection = {
    send,
    on,
    session,
    close: () => ws.close(),
    // The page Chromium opened at start.
    async firstPage() {
      const { targetInfos } = await send("Target.getTargets");
      return attach(targetInfos.find((t) => t.type === "page").targetId);
    },
    // A page in a browser context of its own: its own cache, storage and service workers, as a
    // first visit has.
    async page(url = "about:blank") {
      const { browserContextId } = await send("Target.createBrowserContext", {
        disposeOnDetach: true,
      });
      const { targetId } = await send("Target.createTarget", { url, browserContextId });
      const page = await attach(targetId);
      page.dispose = () =>
        send("Target.disposeBrowserContext", { browserContextId }).catch(() => {});
      return page;
    },
  };
  return new Promise((resolve, reject) => {
    ws.onopen = () => resolve(connection);
    ws.onerror = () => reject(new Error("cannot connect to " + url));
  });
}

// Starts Chromium (CHROMIUM, else `chromium`) on the profile folder and connects to it.
function launch(profile, extra = []) {
  const browser = spawn(
    process.env.CHROMIUM || "chromium",
    [...FLAGS, ...extra, "--user-data-dir=" + profile, "about:blank"],
    { stdio: ["ignore", "ignore", "pipe"] },
  );
  return new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error("Chromium did not start: " + text)), 30000);
    browser.stderr.on("data", (chunk) => {
      text += chunk;
      const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) {
        clearTimeout(timer);
        browser.stderr.removeAllListeners("data");
        browser.stderr.resume();
        connect(m[1]).then((connection) => resolve({ browser, connection }), reject);
      }
    });
    browser.on("error", (e) => {
      clearTimeout(timer);
      reject(e);
    });
  });
}

async function close(browser) {
  if (browser.exitCode !== null) return;
  const exited = new Promise((resolve) => browser.once("exit", resolve));
  browser.kill();
  await exited;
}

module.exports = { launch, close };
