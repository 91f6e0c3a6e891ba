// Runs one solver off the page's thread: receives {name, input, module}, where module is the
// bytes of bin/NAME.wasm.gz as the page fetched them, decompresses them unless the host already
// did, runs the program through the shared runtime (wasi.js) with the input as standard input,
// and posts back {stdout, stderr, status, limit} as the program ended, or {error} when it could
// not run. make_site.py puts wasi.js in front of this file, so that a worker starts with a
// single fetch; the source folder loads it here.
"use strict";
if (typeof SolverRuntime === "undefined") importScripts("wasi.js");

async function compile(bytes) {
  if (SolverRuntime.isGzip(bytes)) {
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    bytes = new Uint8Array(await new Response(stream).arrayBuffer());
  }
  return WebAssembly.compile(bytes);
}

onmessage = async (event) => {
  const { name, input, module: bytes } = event.data;
  let module;
  try {
    module = await compile(new Uint8Array(bytes));
  } catch (e) {
    postMessage({ error: "cannot load " + name + ": " + e.message });
    return;
  }
  let result;
  try {
    result = SolverRuntime.runSolver(module, new TextEncoder().encode(input));
  } catch (e) {
    postMessage({ error: "the run failed: " + e });
    return;
  }
  postMessage(result, [result.stdout.buffer, result.stderr.buffer]);
};
