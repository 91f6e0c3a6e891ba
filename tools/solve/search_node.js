// Runs the site's search (tools/wasm/site/search.js) under node, for tools/solve/test_search.py.
// Usage: node tools/solve/search_node.js SOLVERS_JSON < REQUEST_JSON
// The request is {"stems": [WORD, ...], "queries": [QUERY, ...]}; the answer, on standard
// output, is {"stems": [STEM, ...], "rankings": [[[SOLVER_NUMBER, WORDS_MATCHED, SCORE], ...], ...]}
// with each ranking as SolverSearch.rank gives it, and "found": the names SolverSearch.find
// lists for each query (null for a query without words), as the page shows them.
"use strict";
const fs = require("fs");
const path = require("path");
const search = require(path.join(__dirname, "..", "wasm", "site", "search.js"));

const data = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
const request = JSON.parse(fs.readFileSync(0, "utf8"));
const names = data.solvers.map((e) => e.name);
const answer = {
  stems: request.stems.map(search.stem),
  rankings: request.queries.map((q) => search.rank(data.search, names, q)),
  found: request.queries.map((q) => {
    const found = search.find(data.search, data.solvers, q);
    return found && found.map((e) => e.name);
  }),
};
process.stdout.write(JSON.stringify(answer));
