// The drawing kit of the solvers' views: a view (solvers/<subsystem>/<solver>/view.js) reads an
// instance and returns shapes built here, in the instance's own units; Draw.render fits them
// into an SVG string (keeping the aspect ratio, with axes and a scale where asked), so the same
// code draws in the page and under node. Colours are CSS classes of the SVG's own style sheet,
// one set per colour scheme, each at least 3:1 against the drawing's background.
// Options every shape takes: tone, label, fill, width, dash, and outline: false (a fill alone);
// a polygon's labelAt: "centre"; a text's size "small" or a number (its height in the drawing's
// units); a grid cell's markTone (its mark in a colour of its own) and the grid's at: [x, y].
"use strict";
(function (root) {
  const W = 440,
    H = 360,
    PAD = 16;
  const TONES = ["a", "b", "c", "d", "answer", "muted"];
  const CSS =
    ".dw{max-width:100%;height:auto;background:#fff;font:12px system-ui,sans-serif;border-radius:4px}" +
    ".dw .s{fill:none;stroke-linecap:round;stroke-linejoin:round}.dw text{fill:#1d1d1f;stroke:none}" +
    ".dw .ax{stroke:#595959}.dw .ln{stroke:#8a8a8a}.dw .cl{fill:#f4f4f4}.dw .ck{fill:#d9d9d9}.dw .bg{fill:#fff}" +
    ".dw .on{fill:#fff}.dw .sm{font-size:10px}" +
    ".ta{--c:#1f5fbf}.tb{--c:#b3261e}.tc{--c:#1b7a3a}.td{--c:#7b3fa0}.tanswer{--c:#c45100}.tmuted{--c:#6b6b6b}" +
    ".dw .f{fill:var(--c)}.dw .k{stroke:var(--c)}.dw text.f{fill:var(--c)}" +
    "@media (prefers-color-scheme:dark){.dw{background:#1f2229}.dw text{fill:#e6e6e6}" +
    ".dw .ax{stroke:#a8adb5}.dw .ln{stroke:#6b717b}.dw .cl{fill:#2c3038}.dw .ck{fill:#3d424b}.dw .bg,.dw .on{fill:#1f2229}" +
    ".ta{--c:#8ab4f8}.tb{--c:#ff8a80}.tc{--c:#8fd88f}.td{--c:#d7aefb}.tanswer{--c:#ffb870}.tmuted{--c:#a8adb5}}";

  const tone = (o) => (o && TONES.includes(o.tone) ? o.tone : null);
  const shape = (kind, fields, o) =>
    Object.assign(
      {
        kind,
        tone: tone(o),
        label: o && o.label != null ? String(o.label) : null,
        fill: !!(o && o.fill),
        width: (o && o.width) || 1,
        dash: !!(o && o.dash),
        line: !(o && o.outline === false),
        centre: !!(o && o.labelAt === "centre"),
      },
      fields,
    );

  // Lays a graph out, nodes 0..n-1: a tree in levels from its root, otherwise a circle (small or
  // dense graphs) or a force layout started from that circle. Positions in units of about one
  // node spacing, y downwards.
  function layout(n, edges, o) {
    if (!n) return [];
    const adj = Array.from({ length: n }, () => []);
    for (const [u, v] of edges) if (u !== v) (adj[u].push(v), adj[v].push(u));
    const pos = [];
    if (o.tree) {
      const seen = new Array(n).fill(false);
      let x = 0;
      const place = (v, depth) => {
        seen[v] = true;
        const kids = adj[v].filter((w) => !seen[w]);
        for (const w of kids) seen[w] = true;
        if (!kids.length) pos[v] = [x++, depth];
        else {
          const xs = kids.map((w) => (place(w, depth + 1), pos[w][0]));
          pos[v] = [(xs[0] + xs[xs.length - 1]) / 2, depth];
        }
      };
      const start = Math.max(0, Math.min(n - 1, (o.root || 1) - 1));
      for (const r of [start, ...adj.keys()]) if (!seen[r]) (place(r, 0), (x += 0.5));
      return pos.map(([a, b]) => [a, b * 1.2]);
    }
    const R = Math.max(1, n / (2 * Math.PI));
    for (let v = 0; v < n; v++) {
      const t = -Math.PI / 2 + (2 * Math.PI * v) / n;
      pos.push([R * Math.cos(t), R * Math.sin(t)]);
    }
    if (n <= 6 || edges.length > 3 * n || n > 60) return pos;
    // Fruchterman-Reingold with unit ideal length, cooling geometrically; deterministic.
    for (let it = 0, temp = R / 4; it < 200; it++, temp *= 0.98) {
      const d = pos.map(() => [0, 0]);
      for (let a = 0; a < n; a++)
        for (let b = a + 1; b < n; b++) {
          const dx = pos[a][0] - pos[b][0],
            dy = pos[a][1] - pos[b][1];
          const q = Math.max(dx * dx + dy * dy, 1e-4),
            f = 1 / q;
          ((d[a][0] += dx * f), (d[a][1] += dy * f), (d[b][0] -= dx * f), (d[b][1] -= dy * f));
        }
      for (const [u, v] of edges) {
        if (u === v) continue;
        const dx = pos[u][0] - pos[v][0],
          dy = pos[u][1] - pos[v][1],
          f = Math.hypot(dx, dy);
        ((d[u][0] -= dx * f), (d[u][1] -= dy * f), (d[v][0] += dx * f), (d[v][1] += dy * f));
      }
      for (let v = 0; v < n; v++) {
        // A pull towards the middle keeps separate pieces of the graph from drifting apart.
        ((d[v][0] -= pos[v][0] * 0.5), (d[v][1] -= pos[v][1] * 0.5));
        const m = Math.hypot(d[v][0], d[v][1]) || 1,
          s = Math.min(m, temp) / m;
        ((pos[v][0] += d[v][0] * s), (pos[v][1] += d[v][1] * s));
      }
    }
    return pos;
  }

  const k = {
    // The instance's blank-separated tokens; with max, only the first max of them (a view of a
    // large instance reads its head first, to decide whether to read on).
    tokens(text, max) {
      text = String(text);
      if (max == null) return text.split(/\s+/).filter(Boolean);
      const out = [],
        re = /\S+/g;
      for (let m; out.length < max && (m = re.exec(text));) out.push(m[0]);
      return out;
    },
    num(tok) {
      if (!/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(tok))
        throw new Error("not a number: " + tok);
      return Number(tok);
    },
    point: (x, y, o) => shape("point", { x, y }, o),
    segment: (x1, y1, x2, y2, o) =>
      shape(
        "segment",
        {
          pts: [
            [x1, y1],
            [x2, y2],
          ],
          arrow: !!(o && o.arrow),
        },
        o,
      ),
    polyline: (pts, o) => shape("polyline", { pts, arrow: !!(o && o.arrow) }, o),
    polygon: (pts, o) => shape("polygon", { pts }, o),
    circle: (cx, cy, r, o) => shape("circle", { cx, cy, r: Math.abs(r) }, o),
    // An annulus between radii r and R: filled (unless fill: false) with no seam, both circles
    // outlined.
    ring: (cx, cy, r, R, o) =>
      shape(
        "ring",
        {
          cx,
          cy,
          r: Math.min(Math.abs(r), Math.abs(R)),
          R: Math.max(Math.abs(r), Math.abs(R)),
          fill: !(o && o.fill === false),
        },
        o,
      ),
    arc: (cx, cy, r, from, to, o) => shape("arc", { cx, cy, r: Math.abs(r), from, to }, o),
    text: (x, y, str, o) =>
      shape(
        "text",
        {
          x,
          y,
          str: String(str),
          small: !!(o && o.size === "small"),
          units: o && typeof o.size === "number" && o.size > 0 ? o.size : 0,
        },
        o,
      ),
    // Axes with a scale; { free: true }: x and y each scaled to fill the drawing.
    axes: (on, o) => ({ kind: "axes", on: on !== false, free: !!(o && o.free) }),
    cellCentre: (r, c) => [c + 0.5, r + 0.5],
    grid(rows, cols, cell, o) {
      const cells = [];
      for (let r = 0; r < rows; r++)
        for (let c = 0; c < cols; c++) {
          const v = cell ? cell(r, c) : null;
          if (v)
            cells.push({
              r,
              c,
              tone: tone(v),
              text: v.text != null ? String(v.text) : null,
              mark: v.mark || null,
              markTone: tone({ tone: v.markTone }),
            });
        }
      o = o || {};
      return shape(
        "grid",
        {
          rows,
          cols,
          cells,
          colLabels: o.colLabels || null,
          rowLabels: o.rowLabels || null,
          checker: !!o.checker,
          // Where its top left corner sits (o.at: [x, y]), so that boards can stand side by side.
          ox: o.at ? +o.at[0] || 0 : 0,
          oy: o.at ? +o.at[1] || 0 : 0,
        },
        o,
      );
    },
    // Nodes 1..n; the laid-out positions are in .nodes[v - 1].x/.y (y downwards), for overlays.
    graph(n, edges, o) {
      o = o || {};
      const list = edges.map((e) => [e[0] - 1, e[1] - 1, e[2]]);
      for (const [u, v] of list)
        if (!(u >= 0 && u < n && v >= 0 && v < n)) throw new Error("no such node");
      const pos = layout(n, list, o);
      const nodes = pos.map(([x, y], v) => ({
        x,
        y,
        label: String(o.labels ? o.labels[v] : v + 1),
        tone: o.nodeTone ? tone({ tone: o.nodeTone(v + 1) }) : null,
      }));
      const es = list.map(([u, v, label], i) => ({
        u,
        v,
        label: label != null ? String(label) : null,
        tone: o.edgeTone ? tone({ tone: o.edgeTone(i) }) : null,
      }));
      return shape("graph", { nodes, edges: es, directed: !!o.directed }, o);
    },
  };

  const esc = (s) =>
    String(s).replace(
      /[&<>"]/g,
      (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c],
    );
  const f1 = (v) => (Math.round(v * 10) / 10).toString();

  // A tick's label: as many digits as the step needs, in exponent form for long numbers (all of
  // an axis's labels in the one form: exp decides).
  const plain = (v, step) =>
    v.toFixed(Math.min(20, Math.max(0, -Math.floor(Math.log10(step) + 1e-9))));
  function label(v, step, exp) {
    if (Math.abs(v) < step / 1e6) return "0";
    const s = plain(v, step);
    if (!exp) return s;
    const p = Math.max(
      1,
      Math.min(12, Math.floor(Math.log10(Math.abs(v))) - Math.floor(Math.log10(step))),
    );
    return v
      .toExponential(p)
      .replace(/\.?0+e/, "e")
      .replace("e+", "e");
  }
  // Ticks at a round step (1, 2 or 5 times a power of ten), about count of them over lo..hi,
  // with their labels.
  function ticks(lo, hi, count) {
    const raw = (hi - lo) / count,
      p = Math.pow(10, Math.floor(Math.log10(raw))),
      m = raw / p;
    const step = (m < 1.5 ? 1 : m < 3.5 ? 2 : m < 7.5 ? 5 : 10) * p,
      out = [];
    for (let t = Math.ceil(lo / step); t * step <= hi + step * 1e-9 && out.length < 12; t++)
      out.push(t * step);
    const exp = out.some((t) => Math.abs(t) >= step / 1e6 && plain(t, step).length > 10);
    const labels = out.map((t) => label(t, step, exp));
    return { step, out, labels, wide: Math.max(0, ...labels.map((l) => l.length)) * 6.5 };
  }
  // The fewest-crowded ticks whose labels keep room apart along px pixels.
  function fit(lo, hi, px, room) {
    let t;
    for (let count = 6; count >= 1; count--)
      if ((t = ticks(lo, hi, count)).step * (px / (hi - lo)) >= room(t)) break;
    return t;
  }

  let ids = 0;
  function render(result) {
    const shapes = (result && result.shapes) || [];
    // Nothing to draw (no shapes, or axes alone): no drawing at all, only the view's note.
    if (!shapes.some((s) => s.kind !== "axes")) return "";
    const axes = shapes.some((s) => s.kind === "axes" && s.on);
    const down = shapes.some((s) => s.kind === "grid" || s.kind === "graph");
    let x0 = Infinity,
      y0 = Infinity,
      x1 = -Infinity,
      y1 = -Infinity,
      labelled = false;
    const take = (x, y) => {
      if (!isFinite(x) || !isFinite(y)) return;
      ((x0 = Math.min(x0, x)),
        (x1 = Math.max(x1, x)),
        (y0 = Math.min(y0, y)),
        (y1 = Math.max(y1, y)));
    };
    for (const s of shapes) {
      if (s.kind === "point" || s.kind === "text") take(s.x, s.y);
      else if (s.pts) s.pts.forEach((p) => take(p[0], p[1]));
      else if (s.kind === "circle") (take(s.cx - s.r, s.cy - s.r), take(s.cx + s.r, s.cy + s.r));
      else if (s.kind === "ring") (take(s.cx - s.R, s.cy - s.R), take(s.cx + s.R, s.cy + s.R));
      else if (s.kind === "arc")
        for (let i = 0; i <= 16; i++) {
          const t = s.from + ((s.to - s.from) * i) / 16;
          take(s.cx + s.r * Math.cos(t), s.cy + s.r * Math.sin(t));
        }
      else if (s.kind === "grid")
        (take(s.ox, s.oy),
          take(s.ox + s.cols, s.oy + s.rows),
          (labelled = labelled || !!(s.colLabels || s.rowLabels)));
      else if (s.kind === "graph") s.nodes.forEach((v) => take(v.x, v.y));
    }
    if (x0 > x1) ((x0 = y0 = 0), (x1 = y1 = 1));
    // A flat extent gets the other's size (or one unit), so that a lone point or a level line
    // still sits in the middle of a drawing.
    let bw = x1 - x0,
      bh = y1 - y0;
    if (!(bw > 0) && !(bh > 0))
      ((bw = bh = Math.max(1, Math.abs(x0) / 10)), (x0 -= bw / 2), (y0 -= bh / 2));
    else if (!(bw > 0)) ((bw = bh), (x0 -= bw / 2));
    else if (!(bh > 0)) ((bh = bw), (y0 -= bh / 2));
    ((x1 = x0 + bw), (y1 = y0 + bh));
    const graph = shapes.some((s) => s.kind === "graph");
    const left =
      PAD +
      (axes ? Math.max(10 + ticks(y0, y1, 6).wide, ticks(x0, x1, 6).wide / 2) : 0) +
      (labelled ? 14 : 0) +
      (graph ? 12 : 0);
    const top = PAD + (graph ? 12 : 0),
      right = PAD + (graph ? 12 : 0) + (axes ? 26 : 0),
      bottom = PAD + (axes ? 22 : 0) + (labelled ? 14 : 0) + (graph ? 12 : 0);
    const sc = Math.min((W - left - right) / bw, (H - top - bottom) / bh);
    // Axes with scales of their own (free) fill the drawing in both directions; sizes (radii,
    // text) keep the smaller scale.
    const free = !down && shapes.some((s) => s.kind === "axes" && s.on && s.free);
    const sx = free ? (W - left - right) / bw : sc,
      sy = free ? (H - top - bottom) / bh : sc;
    const w = Math.ceil(left + right + bw * sx),
      h = Math.ceil(top + bottom + bh * sy);
    const X = (x) => f1(left + (x - x0) * sx),
      Y = (y) => f1(down ? top + (y - y0) * sy : top + (y1 - y) * sy);
    const cls = (s, dflt) => (s.tone || dflt ? " t" + (s.tone || dflt) : "");
    const strokeAttrs = (s) =>
      s.line === false
        ? ' stroke="none"'
        : ` stroke-width="${s.width * 1.5 + 0.5}"${s.dash ? ' stroke-dasharray="6 4"' : ""}`;
    const out = [];
    const head = (x, y, px, py, s) => {
      // An arrow head at (x, y) pointing away from (px, py), in pixels.
      const a = Math.atan2(y - py, x - px),
        L = 9 + s.width * 2,
        p = (t) => f1(x - L * Math.cos(a + t)) + "," + f1(y - L * Math.sin(a + t));
      out.push(`<path class="f${cls(s, "a")}" d="M${f1(x)},${f1(y)}L${p(0.4)}L${p(-0.4)}Z"/>`);
    };
    // The drawing's pixel extent grows to take in every text (a label at the edge is not cut):
    // a text's box is estimated from its length at the font's size.
    let e0 = 0,
      f0 = 0,
      e1 = w,
      f1_ = h;
    const ext = (x, y, str, size, anchor, central) => {
      const wd = String(str).length * size * 0.6,
        a = anchor === "middle" ? x - wd / 2 : anchor === "end" ? x - wd : x;
      const b = central ? y - size / 2 : y - size * 0.8;
      ((e0 = Math.min(e0, a)), (e1 = Math.max(e1, a + wd)), (f0 = Math.min(f0, b)));
      f1_ = Math.max(f1_, b + size);
    };
    const lab = (x, y, str, s, dx, dy, anchor) => {
      ext(x + dx, y + dy, str, 12, anchor);
      out.push(
        `<text x="${f1(x + dx)}" y="${f1(y + dy)}"${anchor ? ` text-anchor="${anchor}"` : ""}${s && s.tone ? ` class="f t${s.tone}"` : ""}>${esc(str)}</text>`,
      );
    };
    // Each shape is a group that names its kind and tone (data-s, data-t), as graph nodes and
    // edges do theirs (data-v, data-e): what the page's test counts.
    const group = (s) => out.push(`<g data-s="${s.kind}"${s.tone ? ` data-t="${s.tone}"` : ""}>`);
    if (axes) {
      group({ kind: "axes" });
      const tx = fit(x0, x1, bw * sx, (t) => t.wide + 10),
        ty = fit(y0, y1, bh * sy, () => 16),
        bx = top + bh * sy,
        lx = left;
      out.push(`<path class="s ax" d="M${f1(lx)},${f1(top)}V${f1(bx)}H${f1(left + bw * sx)}"/>`);
      tx.out.forEach((t, i) => {
        const px = +X(t);
        out.push(`<path class="s ax" d="M${f1(px)},${f1(bx)}v5"/>`);
        lab(px, bx, tx.labels[i], null, 0, 17, "middle");
      });
      ty.out.forEach((t, i) => {
        const py = +Y(t);
        out.push(`<path class="s ax" d="M${f1(lx)},${f1(py)}h-5"/>`);
        lab(lx, py, ty.labels[i], null, -7, 4, "end");
      });
      out.push("</g>");
    }
    for (const s of shapes) {
      const k2 = s.kind;
      if (k2 === "axes") continue;
      group(s);
      if (k2 === "point") {
        const x = +X(s.x),
          y = +Y(s.y);
        out.push(
          `<circle class="f${cls(s, "a")}" cx="${x}" cy="${y}" r="${2.5 + s.width * 1.5}"/>`,
        );
        if (s.label) lab(x, y, s.label, s, 7, -7);
      } else if (k2 === "segment" || k2 === "polyline" || k2 === "polygon") {
        const p = s.pts.map((q) => [+X(q[0]), +Y(q[1])]);
        if (!p.length) {
          out.push("</g>");
          continue;
        }
        const d = "M" + p.map((q) => q[0] + "," + q[1]).join("L") + (k2 === "polygon" ? "Z" : "");
        const fill = k2 === "polygon" && s.fill ? ` style="fill:var(--c);fill-opacity:.25"` : "";
        out.push(`<path class="s k${cls(s, "a")}"${fill} d="${d}"${strokeAttrs(s)}/>`);
        if (s.arrow && p.length > 1)
          head(p[p.length - 1][0], p[p.length - 1][1], p[p.length - 2][0], p[p.length - 2][1], s);
        if (s.label && s.centre) {
          // In the middle of the shape's corners (a polygon given each corner once).
          const c = [0, 1].map((i) => p.reduce((t, q) => t + q[i], 0) / p.length);
          lab(c[0], c[1], s.label, s, 0, 4, "middle");
        } else if (s.label) {
          const m = p[Math.floor((p.length - 1) / 2)],
            n = p[Math.min(p.length - 1, Math.floor((p.length - 1) / 2) + 1)];
          lab((m[0] + n[0]) / 2, (m[1] + n[1]) / 2, s.label, s, 5, -5);
        }
      } else if (k2 === "circle") {
        const fill = s.fill ? ` style="fill:var(--c);fill-opacity:.25"` : "";
        out.push(
          `<circle class="s k${cls(s, "a")}"${fill} cx="${X(s.cx)}" cy="${Y(s.cy)}" r="${f1(Math.max(s.r * sc, 0.5))}"${strokeAttrs(s)}/>`,
        );
        if (s.label) lab(+X(s.cx), +Y(s.cy), s.label, s, 0, 4, "middle");
      } else if (k2 === "ring") {
        // Two circles in one path, filled even-odd: the hole stays open and there is no seam.
        const x = +X(s.cx),
          y = +Y(s.cy),
          c = (r) =>
            `M${f1(x + r)},${f1(y)}a${f1(r)},${f1(r)} 0 1 0 ${f1(-2 * r)},0a${f1(r)},${f1(r)} 0 1 0 ${f1(2 * r)},0Z`;
        const fill = s.fill ? ` style="fill:var(--c);fill-opacity:.25;fill-rule:evenodd"` : "";
        out.push(
          `<path class="s k${cls(s, "a")}"${fill} d="${c(Math.max(s.R * sc, 0.5))}${s.r > 0 ? c(s.r * sc) : ""}"${strokeAttrs(s)}/>`,
        );
        if (s.label) lab(x, y - ((s.r + s.R) * sc) / 2, s.label, s, 0, 4, "middle");
      } else if (k2 === "arc") {
        // An SVG arc command, in at most two halves (a whole turn is no single arc); the sweep
        // flag follows the angles' direction on screen, which the y axis's direction decides.
        const span = Math.max(-2 * Math.PI, Math.min(2 * Math.PI, s.to - s.from)),
          r = f1(Math.max(s.r * sc, 0.5));
        const at = (t) => X(s.cx + s.r * Math.cos(t)) + "," + Y(s.cy + s.r * Math.sin(t));
        const sweep = span > 0 === down ? 1 : 0,
          mid = s.from + span / 2;
        out.push(
          `<path class="s k${cls(s, "a")}" d="M${at(s.from)}A${r},${r} 0 0 ${sweep} ${at(mid)}A${r},${r} 0 0 ${sweep} ${at(s.from + span)}"${strokeAttrs(s)}/>`,
        );
        if (s.label) {
          // Just outside the arc's middle, clear of it whichever way the middle faces.
          const c = Math.cos(mid),
            d = Math.sin(mid),
            dist = +r + 5 + Math.abs(c) * s.label.length * 3.6 + Math.abs(d) * 6;
          lab(
            +X(s.cx) + dist * c,
            +Y(s.cy) + (down ? 1 : -1) * dist * d,
            s.label,
            s,
            0,
            4,
            "middle",
          );
        }
      } else if (k2 === "text") {
        const px = s.units ? Math.max(7, Math.min(28, s.units * sc)) : s.small ? 10 : 12;
        ext(+X(s.x), +Y(s.y), s.str, px, "middle", true);
        out.push(
          `<text x="${X(s.x)}" y="${Y(s.y)}" text-anchor="middle" dominant-baseline="central"${
            s.units ? ` font-size="${f1(px)}"` : ""
          }${
            s.tone || s.small
              ? ` class="${s.tone ? "f t" + s.tone : ""}${s.small ? " sm" : ""}"`
              : ""
          }>${esc(s.str)}</text>`,
        );
      } else if (k2 === "grid") {
        const cx = (c) => left + (c + s.ox - x0) * sc,
          cy = (r) => top + (r + s.oy - y0) * sc,
          z = f1(sc);
        const fs = f1(Math.max(7, Math.min(22, sc * 0.6)));
        out.push(
          `<rect class="bg" x="${f1(cx(0))}" y="${f1(cy(0))}" width="${f1(s.cols * sc)}" height="${f1(s.rows * sc)}"/>`,
        );
        if (s.checker)
          for (let r = 0; r < s.rows; r++)
            for (let c = 0; c < s.cols; c++)
              out.push(
                `<rect class="${(r + c) % 2 ? "ck" : "cl"}" x="${f1(cx(c))}" y="${f1(cy(r))}" width="${z}" height="${z}"/>`,
              );
        const toned = new Set();
        for (const e of s.cells)
          if (e.tone)
            (toned.add(e.r * s.cols + e.c),
              out.push(
                `<rect class="f t${e.tone}" x="${f1(cx(e.c))}" y="${f1(cy(e.r))}" width="${z}" height="${z}"/>`,
              ));
        if (!s.checker && s.rows * s.cols > 0) {
          let d = "";
          for (let r = 0; r <= s.rows; r++) d += `M${f1(cx(0))},${f1(cy(r))}h${f1(s.cols * sc)}`;
          for (let c = 0; c <= s.cols; c++) d += `M${f1(cx(c))},${f1(cy(0))}v${f1(s.rows * sc)}`;
          out.push(`<path class="s ln" d="${d}"/>`);
        } else
          out.push(
            `<rect class="s ax" fill="none" x="${f1(cx(0))}" y="${f1(cy(0))}" width="${f1(s.cols * sc)}" height="${f1(s.rows * sc)}"/>`,
          );
        for (const e of s.cells) {
          const mx = cx(e.c) + sc / 2,
            my = cy(e.r) + sc / 2,
            on = toned.has(e.r * s.cols + e.c),
            mt = e.markTone,
            dm = mt ? ` data-m="${mt}"` : "";
          if (e.mark === "dot")
            out.push(
              `<circle${dm} class="${mt ? "f t" + mt : on ? "on" : "f ta"}" cx="${f1(mx)}" cy="${f1(my)}" r="${f1(sc * 0.16)}"/>`,
            );
          else if (e.mark === "ring")
            out.push(
              `<circle${dm} class="s ${mt ? "k t" + mt : on ? "ax" : "k ta"}" cx="${f1(mx)}" cy="${f1(my)}" r="${f1(sc * 0.3)}" stroke-width="${mt ? f1(Math.max(2, sc * 0.08)) : 2}"/>`,
            );
          else if (e.mark === "cross") {
            out.push(
              `<path${dm} class="s ${mt ? "k t" + mt : on ? "ax" : "k tb"}" stroke-width="${mt ? f1(Math.max(2.5, sc * 0.08)) : 2.5}" d="M${f1(mx - sc * 0.25)},${f1(my - sc * 0.25)}l${f1(sc * 0.5)},${f1(sc * 0.5)}m0,-${f1(sc * 0.5)}l-${f1(sc * 0.5)},${f1(sc * 0.5)}"/>`,
            );
          }
          if (e.text) {
            ext(mx, my, e.text, +fs, "middle", true);
            out.push(
              `<text x="${f1(mx)}" y="${f1(my)}" text-anchor="middle" dominant-baseline="central" font-size="${fs}"${on ? ' class="on"' : ""}>${esc(e.text)}</text>`,
            );
          }
        }
        if (s.colLabels)
          s.colLabels
            .slice(0, s.cols)
            .forEach((t, c) => lab(cx(c) + sc / 2, cy(s.rows), t, null, 0, 14, "middle"));
        if (s.rowLabels)
          s.rowLabels
            .slice(0, s.rows)
            .forEach((t, r) => lab(cx(0), cy(r) + sc / 2, t, null, -5, 4, "end"));
      } else if (k2 === "graph") {
        const px = s.nodes.map((v) => [+X(v.x), +Y(v.y)]);
        const rad = s.nodes.map((v) => Math.min(24, 11 + 3.2 * Math.max(0, v.label.length - 1)));
        for (const e of s.edges) {
          const [ax, ay] = px[e.u],
            [bx, by] = px[e.v],
            tc = cls(e, "muted");
          if (e.u === e.v) {
            out.push(
              `<circle data-e="${e.tone || ""}" class="s k${tc}" cx="${f1(ax)}" cy="${f1(ay - rad[e.u] - 6)}" r="7" stroke-width="${e.tone ? 3 : 1.5}"/>`,
            );
            continue;
          }
          const L = Math.hypot(bx - ax, by - ay) || 1,
            ux = (bx - ax) / L,
            uy = (by - ay) / L;
          const sx = ax + ux * rad[e.u],
            sy = ay + uy * rad[e.u],
            ex = bx - ux * rad[e.v],
            ey = by - uy * rad[e.v];
          out.push(
            `<path data-e="${e.tone || ""}" class="s k${tc}" d="M${f1(sx)},${f1(sy)}L${f1(ex)},${f1(ey)}" stroke-width="${e.tone ? 3 : 1.5}"/>`,
          );
          if (s.directed)
            head(ex, ey, sx, sy, { tone: e.tone || "muted", width: e.tone ? 1 : 0.5 });
          if (e.label) lab((ax + bx) / 2, (ay + by) / 2, e.label, null, 4, -4);
        }
        s.nodes.forEach((v, i) => {
          out.push(
            `<circle data-v="${v.tone || ""}" class="bg s k${cls(v, "a")}" cx="${f1(px[i][0])}" cy="${f1(px[i][1])}" r="${f1(rad[i])}" stroke-width="${v.tone ? 3 : 2}"/>`,
          );
          out.push(
            `<text x="${f1(px[i][0])}" y="${f1(px[i][1])}" text-anchor="middle" dominant-baseline="central"${v.label.length > 3 ? ' class="sm"' : ""}>${esc(v.label)}</text>`,
          );
        });
      }
      out.push("</g>");
    }
    const id = "dw" + ++ids,
      alt = (result && result.alt) || "A drawing of the instance.";
    // Texts beyond the frame widen it by what they need and a little air.
    const vx = e0 < 0 ? Math.floor(e0 - 3) : 0,
      vy = f0 < 0 ? Math.floor(f0 - 3) : 0,
      vw = (e1 > w ? Math.ceil(e1 + 3) : w) - vx,
      vh = (f1_ > h ? Math.ceil(f1_ + 3) : h) - vy;
    return `<svg xmlns="http://www.w3.org/2000/svg" class="dw" viewBox="${vx} ${vy} ${vw} ${vh}" width="${vw}" height="${vh}" role="img" aria-labelledby="${id}"><title id="${id}">${esc(alt)}</title><style>${CSS}</style>${out.join("")}</svg>`;
  }

  // Runs a view on an input: its result, or null when it drew nothing or could not read the input.
  function draw(fn, input, answer) {
    try {
      const r = fn(String(input), answer == null ? null : String(answer), k);
      return r && Array.isArray(r.shapes) ? r : null;
    } catch (e) {
      return null;
    }
  }

  // The page's side (app.js). show(name, textarea, figure, answer) draws solver name's view of
  // the textarea's text into the figure (the SVG into its first child, the view's note into its
  // caption), again after each pause of 300 ms in typing, with the answer where answer() gives
  // {name, input, stdout bytes} of a run that answered on exactly the text shown; show(null)
  // stops drawing. While a redraw waits for the pause the figure is aria-busy, so that what it
  // shows is known to be the text's drawing once it is not. Focus is never touched.
  let page = null;
  function show(name, input, figure, answer) {
    if (page) {
      (page.input.removeEventListener("input", page.typed), clearTimeout(page.timer));
      for (const part of page.figure.children) part.textContent = "";
      page.figure.removeAttribute("aria-busy");
    }
    page = null;
    if (!name || !Draw.named[name]) return;
    const typed = () => {
      clearTimeout(page.timer);
      page.timer = setTimeout(redraw, 300);
      figure.setAttribute("aria-busy", "true");
    };
    page = { name, input, figure, answer, typed, fn: Draw.named[name], timer: 0 };
    input.addEventListener("input", typed);
    redraw();
  }
  function redraw() {
    if (!page) return;
    clearTimeout(page.timer);
    page.figure.removeAttribute("aria-busy");
    const text = page.input.value,
      a = page.answer();
    const ok = a && a.name === page.name && a.input === text;
    if (ok && a.text == null) a.text = new TextDecoder().decode(a.stdout);
    const result = draw(page.fn, text, ok ? a.text : null);
    const [box, note] = page.figure.children;
    box.innerHTML = result ? render(result) : "";
    note.textContent = result
      ? result.note || (box.innerHTML ? "" : "Nothing to draw for this instance.")
      : text.trim()
        ? "Nothing drawn: the input cannot be read as an instance."
        : "";
  }

  const Draw = { k, render, draw, show, redraw, views: [], named: {}, loading: null };
  root.Draw = Draw;
  // A view's file calls view(fn) once; on the site it is named after its solver (Draw.loading,
  // set just before by the same file).
  root.view = (fn) => {
    Draw.views.push(fn);
    if (Draw.loading) Draw.named[Draw.loading] = fn;
  };
  if (typeof module === "object" && module.exports) module.exports = Draw;
})(typeof globalThis !== "undefined" ? globalThis : self);
