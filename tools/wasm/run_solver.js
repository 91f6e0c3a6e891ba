// Runs one solver built to WebAssembly under node the way its native binary runs: standard input
// in, standard output and standard error out byte for byte, the solver's exit status as node's.
// The case runner uses it for the wasm build:
//   node tools/wasm/run_solver.js build/wasm/bin/NAME.js < input
"use strict";
const fs = require("fs");
const path = require("path");

// Node's fetch would make the generated loader try to fetch the .wasm file by URL and complain
// on standard error before falling back to reading it from disk.
delete globalThis.fetch;

const input = fs.readFileSync(0);
let position = 0;

// Output is gathered in growing byte buffers and written once, at exit.
function sink() {
  let bytes = Buffer.alloc(1 << 16), length = 0;
  return {
    put(c) {
      if (length === bytes.length) {
        const bigger = Buffer.alloc(bytes.length * 2);
        bytes.copy(bigger);
        bytes = bigger;
      }
      bytes[length++] = c & 255;
    },
    flushTo(fd) {
      let done = 0;
      while (done < length) done += fs.writeSync(fd, bytes, done, length - done);
      length = 0;
    },
  };
}
const stdout = sink(), stderr = sink();

function finish(status) {
  stdout.flushTo(1);
  stderr.flushTo(2);
  process.exit(status);
}

require(path.resolve(process.argv[2]))({
  stdin: () => (position < input.length ? input[position++] : null),
  stdout: (c) => stdout.put(c),
  stderr: (c) => stderr.put(c),
  quit: (status) => finish(status),
  onAbort: () => finish(134),
});
