// Makes the site's scripts smaller without changing what they do: drops comments and the blanks
// between tokens, keeping one blank where two tokens would otherwise run together and a line
// break wherever the source had one between two tokens (so that automatic semicolons, and so
// the program, stay exactly as written). Names are not shortened. The tokens come from acorn's
// parser (Debian package node-acorn, which emscripten needs too), so a regular expression is
// never mistaken for a division; the result is parsed again and must give the same tokens.
//
// Used by make_site.py: reads {"name": source, ...} as JSON on standard input and writes
// {"name": minified, ...}; a script that does not parse stops it with the parser's message.
"use strict";
let acorn;
try {
  acorn = require("acorn");
} catch (e) {
  acorn = require("/usr/share/nodejs/acorn");
}

const OPTIONS = { ecmaVersion: "latest", sourceType: "script", allowHashBang: true };
const WORD = /[A-Za-z0-9_$\u0080-\uffff\\]/;
const OPERATOR = /[-+*/%=<>!&|^~?:.]/;
const LINE_BREAK = /[\n\r\u2028\u2029]/;

function tokens(source) {
  const list = [];
  acorn.parse(source, { ...OPTIONS, onToken: list });
  return list.filter((t) => t.type !== acorn.tokTypes.eof);
}

const signature = (source, t) => t.type.label + "\u0000" + source.slice(t.start, t.end);

function minify(source) {
  const list = tokens(source);
  let out = "";
  for (let k = 0; k < list.length; k++) {
    const t = list[k],
      text = source.slice(t.start, t.end);
    if (k > 0) {
      const gap = source.slice(list[k - 1].end, t.start);
      const last = out[out.length - 1],
        first = text[0];
      if (LINE_BREAK.test(gap)) out += "\n";
      else if (
        gap.length &&
        ((WORD.test(last) && WORD.test(first)) ||
          (OPERATOR.test(last) && OPERATOR.test(first)) ||
          (/[0-9]/.test(last) && first === "."))
      )
        out += " ";
    }
    out += text;
  }
  const before = list.map((t) => signature(source, t)),
    after = tokens(out).map((t) => signature(out, t));
  if (before.length !== after.length || before.some((s, k) => s !== after[k]))
    throw new Error("minifying changed the tokens");
  return out + "\n";
}

let input = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => {
  input += chunk;
});
process.stdin.on("end", () => {
  const sources = JSON.parse(input),
    result = {};
  for (const [name, source] of Object.entries(sources)) {
    try {
      result[name] = minify(source);
    } catch (e) {
      process.stderr.write("minify.js: " + name + ": " + e.message + "\n");
      process.exit(1);
    }
  }
  process.stdout.write(JSON.stringify(result));
});
