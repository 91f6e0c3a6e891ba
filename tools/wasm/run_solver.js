// Runs one solver built to WebAssembly under node the way its native binary runs: standard input
// in, standard output and standard error out byte for byte, the solver's exit status as node's.
// The case runner uses it for the wasm build:
//   node tools/wasm/run_solver.js build/wasm/bin/NAME.wasm < input
// It goes through the site's own runtime (site/wasi.js), as the page's worker does, in a worker
// thread with a 64 MB stack (a native program has 8 MB; WebAssembly frames in the engine are
// larger), so that deep recursion goes as far as the native program's. A run that the engine
// stops (see wasi.js) writes "NAME: WebAssembly limit: ..." on standard error and exits with
// status 134.
//
// Batch mode, for tools/wasm/compare_native.py: every file DIR/K.in is run as one input, each on
// a fresh instance of the module compiled once, and its results are written beside it as
// K.out, K.err, K.status (the status, then "limit: ..." on a second line when the engine stopped
// it) and K.time (the processor seconds node spent on the run, from instantiation to exit: on a
// busy machine steadier than wall time). A run past the time limit (wall seconds) ends with
// status "timeout". --no-liftoff: see below.
//   node tools/wasm/run_solver.js --batch DIR [--time-limit S] [--no-liftoff] build/wasm/bin/NAME.wasm
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { Worker, isMainThread, workerData, parentPort } = require("worker_threads");
const { runSolver, isGzip } = require("./site/wasi.js");

const STACK_MB = 64;

function compile(file) {
  let data = fs.readFileSync(file);
  if (isGzip(data)) data = zlib.gunzipSync(data);
  return new WebAssembly.Module(data);
}

// Writes all of data; a pipe that node has made non-blocking (it does once a worker thread
// exists) answers EAGAIN when full, so wait a millisecond for the reader and go on.
function writeAll(fd, data) {
  const pause = new Int32Array(new SharedArrayBuffer(4));
  let done = 0;
  while (done < data.length) {
    try {
      done += fs.writeSync(fd, data, done, data.length - done);
    } catch (e) {
      if (e.code !== "EAGAIN") throw e;
      Atomics.wait(pause, 0, 0, 1);
    }
  }
}

const solverName = (file) => path.basename(file).replace(/\.wasm(\.gz)?$/, "");

if (!isMainThread) {
  // The worker: one run, or a run per message in batch mode.
  const module = compile(workerData.file);
  if (workerData.input) {
    const result = runSolver(module, new Uint8Array(workerData.input));
    parentPort.postMessage(result, [result.stdout.buffer, result.stderr.buffer]);
  } else {
    parentPort.on("message", (input) => {
      const started = process.cpuUsage();
      const result = runSolver(module, new Uint8Array(input));
      const used = process.cpuUsage(started);
      result.seconds = (used.user + used.system) / 1e6;
      parentPort.postMessage(result, [result.stdout.buffer, result.stderr.buffer]);
    });
  }
} else if (process.argv.includes("--batch")) {
  const args = process.argv.slice(2);
  const option = (name, fallback) =>
    args.includes(name) ? args[args.indexOf(name) + 1] : fallback;
  const dir = option("--batch");
  const timeLimit = Number(option("--time-limit", 60));
  // V8 runs a module's functions in its baseline compiler (Liftoff) first and moves a function to
  // its optimising compiler only on a later call: a loop in a function called once (main) stays
  // in baseline code. --no-liftoff compiles everything optimised at once (benchmark_wasm.py
  // measures both).
  if (args.includes("--no-liftoff")) require("v8").setFlagsFromString("--no-liftoff");
  const file = path.resolve(args[args.length - 1]);
  const inputs = fs
    .readdirSync(dir)
    .filter((f) => f.endsWith(".in"))
    .sort();
  let worker = null,
    next = 0;
  const start = () => {
    worker = new Worker(__filename, {
      workerData: { file },
      resourceLimits: { stackSizeMb: STACK_MB },
    });
    worker.on("error", (e) => {
      console.error("run_solver: " + (e.stack || e));
      process.exit(1);
    });
  };
  const runNext = () => {
    if (next >= inputs.length) {
      worker.terminate();
      return;
    }
    const base = path.join(dir, inputs[next++].slice(0, -3));
    const timer = setTimeout(() => {
      worker.removeAllListeners("message");
      worker.terminate();
      fs.writeFileSync(base + ".out", "");
      fs.writeFileSync(base + ".err", "");
      fs.writeFileSync(base + ".status", "timeout\n");
      start();
      runNext();
    }, timeLimit * 1000);
    worker.once("message", ({ stdout, stderr, status, limit, seconds }) => {
      clearTimeout(timer);
      fs.writeFileSync(base + ".time", seconds + "\n");
      fs.writeFileSync(base + ".out", stdout);
      fs.writeFileSync(base + ".err", stderr);
      fs.writeFileSync(base + ".status", status + "\n" + (limit ? "limit: " + limit + "\n" : ""));
      runNext();
    });
    worker.postMessage(fs.readFileSync(base + ".in"));
  };
  start();
  runNext();
} else {
  const file = path.resolve(process.argv[2]);
  const input = fs.readFileSync(0);
  const worker = new Worker(__filename, {
    workerData: { file, input },
    resourceLimits: { stackSizeMb: STACK_MB },
  });
  worker.on("message", ({ stdout, stderr, status, limit }) => {
    writeAll(1, stdout);
    writeAll(
      2,
      limit
        ? Buffer.concat([
            Buffer.from(stderr),
            Buffer.from(solverName(file) + ": WebAssembly limit: " + limit + "\n"),
          ])
        : stderr,
    );
    process.exitCode = status;
  });
  worker.on("error", (e) => {
    console.error("run_solver: " + (e.stack || e));
    process.exitCode = 134;
  });
}
