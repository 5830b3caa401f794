// The web game against a bare page in the same headless Chromium, held as a
// phone: the download (gzip), navigation to the first frame drawn, and the
// frames of a battle (frames per second and the slowest frame over 3,600
// displayed frames after the battle's first second), each beside the same
// figure of a page that only clears a WebGL canvas every frame.
//   node bench/web_bench.js BUILD_WEB_DIR [--frames N] [--runs N]
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { serve, Browser, sleep } = require("../tests/web/browser.js");

const args = process.argv.slice(2);
const root = args[0];
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? Number(args[i + 1]) : fallback;
};
const frames = option("--frames", 3600);
const runs = option("--runs", 3);
if (!root) {
  console.error("usage: node bench/web_bench.js BUILD_WEB_DIR [--frames N] [--runs N]");
  process.exit(2);
}

// What a first visit downloads, gzipped at the strongest level (what a
// static server that compresses would send).
const kGameFiles = ["index.html", "page.js", "page.css", "zubly.js", "zubly.wasm", "zubly.data", "manifest.webmanifest", "icon.svg"];
const kBareFiles = ["bare.html", "page.css"];
function gzipBytes(files) {
  return files.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(path.join(root, f)), { level: 9 }).length, 0);
}

// Intervals between displayed frames (ms), recorded by the page itself.
function recordFrames(n) {
  return `new Promise((done) => { const t = []; let last = 0;
    function tick(now) { if (last) t.push(now - last); last = now; if (t.length < ${n}) requestAnimationFrame(tick); else done(t); }
    requestAnimationFrame(tick); })`;
}
function frameFigures(intervals) {
  const total = intervals.reduce((a, b) => a + b, 0);
  return { fps: (intervals.length * 1000) / total, slowest: Math.max(...intervals) };
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function firstFrame(browser, url, expression) {
  const page = await browser.newPhonePage();
  await page.send("Network.enable");
  await page.send("Network.setCacheDisabled", { cacheDisabled: true });
  await page.navigate(url);
  const at = await page.waitFor(expression, "the first frame", 30000);
  await page.send("Page.close").catch(() => {});
  return at;
}

async function main() {
  const server = await serve(root);
  const browser = await Browser.launch();
  const rows = [];
  try {
    rows.push({ what: "download, gzip (MB)", game: gzipBytes(kGameFiles) / 1e6, bare: gzipBytes(kBareFiles) / 1e6, goal: "<= 2.5", ok: (g) => g <= 2.5 });

    const gameStarts = [], bareStarts = [];
    for (let i = 0; i < runs; i++) {
      gameStarts.push(await firstFrame(browser, server.url + "index.html", "Module.zublyFirstFrame"));
      bareStarts.push(await firstFrame(browser, server.url + "bare.html", "window.zublyFirstFrame"));
    }
    rows.push({ what: `navigation to first frame, median of ${runs} (ms)`, game: median(gameStarts), bare: median(bareStarts), goal: "<= 1000", ok: (g) => g <= 1000 });

    // A battle of mode 1, entered by touch; measured from its second second.
    const page = await browser.newPhonePage();
    await page.navigate(server.url + "index.html");
    await page.waitFor(`(() => { try { return JSON.parse(Module.ccall("zubly_dump", "string", [], [])).scene === "Scene1"; } catch (e) { return false; } })()`, "the menu", 30000);
    await page.waitFor(`Module.ccall("zubly_where", "string", ["string"], ["play"]) !== "null"`, "the play button");
    await sleep(1000);
    await page.tap("play");
    await page.waitFor(`Module.ccall("zubly_where", "string", ["string"], ["gobtn1"]) !== "null"`, "the go button");
    await page.tap("gobtn1");
    await page.waitFor(`(() => { try { return JSON.parse(Module.ccall("zubly_dump", "string", [], [])).scene === "map1"; } catch (e) { return false; } })()`, "the battle", 15000);
    await sleep(1000);
    await page.eval("Module.zublyPassTimes = []");
    const game = frameFigures(await page.eval(recordFrames(frames)));
    const passes = await page.eval("Module.zublyPassTimes");
    await page.send("Page.close").catch(() => {});

    const barePage = await browser.newPhonePage();
    await barePage.navigate(server.url + "bare.html");
    await barePage.waitFor("window.zublyFirstFrame", "the bare page");
    await sleep(1000);
    const bare = frameFigures(await barePage.eval(recordFrames(frames)));

    rows.push({ what: `battle, frames per second over ${frames} frames`, game: game.fps, bare: bare.fps, goal: ">= 59", ok: (g) => g >= 59 });
    rows.push({ what: `battle, slowest of ${frames} frames (ms)`, game: game.slowest, bare: bare.slowest, goal: "<= 33", ok: (g) => g <= 33 });
    // The game's own share of a frame: its loop's pass on the main thread
    // (the drawing itself then runs in the browser's GPU process).
    const sorted = [...passes].sort((a, b) => a - b);
    const p = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    rows.push({ what: "battle, main-thread work a frame, median (ms)", game: p(0.5), bare: 0, goal: "-", ok: () => true });
    rows.push({ what: "battle, main-thread work a frame, 99th pct (ms)", game: p(0.99), bare: 0, goal: "-", ok: () => true });
    rows.push({ what: "battle, main-thread work a frame, slowest (ms)", game: sorted[sorted.length - 1], bare: 0, goal: "-", ok: () => true });
  } finally {
    await browser.close();
    await server.close();
  }

  const cell = (s, n) => String(s).padEnd(n);
  console.log(`${cell("web figure", 48)}${cell("game", 10)}${cell("bare page", 12)}${cell("goal", 9)}`);
  let failed = 0;
  for (const r of rows) {
    const ok = r.ok(r.game);
    if (!ok) failed++;
    console.log(`${cell(r.what, 48)}${cell(r.game.toFixed(2), 10)}${cell(r.bare.toFixed(2), 12)}${cell(r.goal, 9)}${ok ? "ok" : "MISSED"}`);
  }
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e.stack || e);
  process.exit(1);
});
