// Runs one solver module off the page's thread: receives {name, input}, loads bin/NAME.js, feeds
// the input as standard input and posts back {stdout, stderr, status} as the program ended.
"use strict";
onmessage = (event) => {
  const { name, input } = event.data;
  const bytes = new TextEncoder().encode(input);
  const out = [], err = [];
  let position = 0, done = false;
  const finish = (status) => {
    if (done) return;
    done = true;
    postMessage({ stdout: Uint8Array.from(out), stderr: Uint8Array.from(err), status });
  };
  try {
    importScripts("bin/" + name + ".js");
  } catch (e) {
    postMessage({ error: "cannot load bin/" + name + ".js: " + e });
    return;
  }
  createSolver({
    locateFile: (file) => "bin/" + file,
    stdin: () => (position < bytes.length ? bytes[position++] : null),
    stdout: (c) => out.push(c & 255),
    stderr: (c) => err.push(c & 255),
    // exit() and the end of main arrive here; throwing unwinds the program's stack.
    quit: (status, toThrow) => { finish(status); throw toThrow; },
    onAbort: (what) => { err.push(...new TextEncoder().encode("aborted: " + what + "\n")); finish(134); },
  });
};
