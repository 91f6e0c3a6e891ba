// Runs one solver off the page's thread: receives {name, input}, fetches bin/NAME.wasm.gz (from
// the service worker's cache once used), decompresses it unless the host already did, runs it
// through the shared runtime (wasi.js) with the input as standard input, and posts back
// {stdout, stderr, status, limit} as the program ended, or {error} when it could not run.
"use strict";
importScripts("wasi.js");

async function load(name) {
  const response = await fetch("bin/" + name + ".wasm.gz");
  if (!response.ok) throw new Error("bin/" + name + ".wasm.gz: HTTP " + response.status);
  let bytes = new Uint8Array(await response.arrayBuffer());
  if (SolverRuntime.isGzip(bytes)) {
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    bytes = new Uint8Array(await new Response(stream).arrayBuffer());
  }
  return WebAssembly.compile(bytes);
}

onmessage = async (event) => {
  const { name, input } = event.data;
  let module;
  try {
    module = await load(name);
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
