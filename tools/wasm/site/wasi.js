// The one runtime every solver module shares: each solver is a standalone WebAssembly module
// (em++ -sSTANDALONE_WASM) that imports a handful of WASI calls, and this file answers them with
// a standard input given as bytes, standard output and standard error gathered as bytes, and
// exit() as the run's status. The page's worker (importScripts) and node (require, for
// tools/wasm/run_solver.js) both load it.
//
//   runSolver(module, inputBytes) -> { stdout, stderr, status, limit }
//
// module is a compiled WebAssembly.Module. status is what the program passed to exit() (or
// returned from main). A run that the WebAssembly engine stops (a trap: the call stack of the
// engine exhausted, memory that cannot grow, an abort) has status 134 and `limit` saying what
// stopped it, so that such a run is shown as the browser's limit and never as an answer.
"use strict";
(function (root) {
  const WASI_ESUCCESS = 0,
    WASI_EBADF = 8,
    WASI_ENOSYS = 52,
    WASI_ESPIPE = 70;

  // Bytes gathered in a buffer that doubles when full.
  class Sink {
    constructor() {
      this.bytes = new Uint8Array(1 << 12);
      this.length = 0;
    }
    put(chunk) {
      if (this.length + chunk.length > this.bytes.length) {
        let size = this.bytes.length * 2;
        while (size < this.length + chunk.length) size *= 2;
        const bigger = new Uint8Array(size);
        bigger.set(this.bytes.subarray(0, this.length));
        this.bytes = bigger;
      }
      this.bytes.set(chunk, this.length);
      this.length += chunk.length;
    }
    take() {
      return this.bytes.slice(0, this.length);
    }
  }

  class Exit {
    constructor(status) {
      this.status = status;
    }
  }

  function runSolver(module, input) {
    const stdout = new Sink(),
      stderr = new Sink();
    let position = 0,
      memory = null;
    const view = () => new DataView(memory.buffer);
    const bytes = (pointer, length) => new Uint8Array(memory.buffer, pointer, length);
    const wasi = {
      fd_read(fd, iovs, count, nread) {
        if (fd !== 0) return WASI_EBADF;
        const v = view();
        let total = 0;
        for (let k = 0; k < count; k++) {
          const pointer = v.getUint32(iovs + 8 * k, true),
            length = v.getUint32(iovs + 8 * k + 4, true);
          const n = Math.min(length, input.length - position);
          bytes(pointer, n).set(input.subarray(position, position + n));
          position += n;
          total += n;
          if (n < length) break;
        }
        v.setUint32(nread, total, true);
        return WASI_ESUCCESS;
      },
      fd_write(fd, iovs, count, nwritten) {
        if (fd !== 1 && fd !== 2) return WASI_EBADF;
        const v = view(),
          sink = fd === 1 ? stdout : stderr;
        let total = 0;
        for (let k = 0; k < count; k++) {
          const pointer = v.getUint32(iovs + 8 * k, true),
            length = v.getUint32(iovs + 8 * k + 4, true);
          sink.put(bytes(pointer, length));
          total += length;
        }
        v.setUint32(nwritten, total, true);
        return WASI_ESUCCESS;
      },
      fd_close: () => WASI_ESUCCESS,
      fd_seek: () => WASI_ESPIPE, // standard streams are pipes: no seeking
      fd_fdstat_get: (fd) => (fd <= 2 ? WASI_ESUCCESS : WASI_EBADF),
      proc_exit(status) {
        throw new Exit(status);
      },
      args_sizes_get(argc, size) {
        view().setUint32(argc, 0, true);
        view().setUint32(size, 0, true);
        return 0;
      },
      args_get: () => WASI_ESUCCESS,
      environ_sizes_get(count, size) {
        view().setUint32(count, 0, true);
        view().setUint32(size, 0, true);
        return 0;
      },
      environ_get: () => WASI_ESUCCESS,
    };
    // Any other call a future module imports is answered "not supported" rather than failing
    // to instantiate.
    const imports = {};
    for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
      if (kind !== "function") continue;
      imports[from] = imports[from] || {};
      imports[from][name] =
        from === "wasi_snapshot_preview1" && wasi[name]
          ? wasi[name]
          : name === "emscripten_notify_memory_growth"
            ? () => {}
            : () => WASI_ENOSYS;
    }
    const instance = new WebAssembly.Instance(module, imports);
    memory = instance.exports.memory;
    let status,
      limit = null;
    try {
      instance.exports._start();
      status = 0;
    } catch (e) {
      if (e instanceof Exit) {
        status = e.status;
      } else if (e instanceof RangeError || e instanceof WebAssembly.RuntimeError) {
        // Native code has a deeper stack and as much memory as the machine: a trap here is
        // the engine's limit (or an abort), not an answer.
        status = 134;
        const megabytes = Math.round(memory.buffer.byteLength / 1048576);
        limit =
          (e instanceof RangeError
            ? "the call stack of the WebAssembly engine is exhausted"
            : "the WebAssembly run stopped (" + e.message + ")") +
          " with " +
          megabytes +
          " MB of memory in use";
      } else {
        throw e;
      }
    }
    return { stdout: stdout.take(), stderr: stderr.take(), status, limit };
  }

  // Solver modules may be stored gzip-compressed (NAME.wasm.gz): a host may send them as they are
  // or decompress them on the way, so the bytes tell which.
  function isGzip(data) {
    return data.length > 2 && data[0] === 0x1f && data[1] === 0x8b;
  }

  const api = { runSolver, isGzip };
  if (typeof module === "object" && module.exports) module.exports = api;
  else root.SolverRuntime = api;
})(typeof self !== "undefined" ? self : this);
