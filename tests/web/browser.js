// Headless Chromium driven over the DevTools protocol through a pipe
// (--remote-debugging-pipe: commands on fd 3, answers on fd 4, each message
// JSON ending in a NUL), and a static file server on an ephemeral loopback
// port: Node's built-ins only. Used by the web checks and the web bench.
"use strict";
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
};

// Serves `root` on 127.0.0.1 at a port the system picks, and beside it the
// files of `extra` ({ "name.html": text, ... }: pages the checks write for
// themselves, never part of the build folder); resolves to
// { url, close, bytesSent }.
function serve(root, extra = {}) {
  const base = fs.realpathSync(root);
  let bytesSent = 0;
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    if (Object.prototype.hasOwnProperty.call(extra, rel)) {
      const body = Buffer.from(extra[rel]);
      bytesSent += body.length;
      res.writeHead(200, { "Content-Type": kTypes[path.extname(rel)] || "application/octet-stream", "Cache-Control": "no-cache" });
      res.end(body);
      return;
    }
    const file = path.resolve(base, rel);
    if (!file.startsWith(base + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const body = fs.readFileSync(file);
    bytesSent += body.length;
    res.writeHead(200, {
      "Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache",
    });
    res.end(body);
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () =>
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((r) => server.close(r)),
        bytesSent: () => bytesSent,
      })
    )
  );
}

function findChromium() {
  if (process.env.ZUBLY_CHROMIUM) return process.env.ZUBLY_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch (e) {}
  }
  throw new Error("no chromium on PATH (ZUBLY_CHROMIUM names one)");
}

class Browser {
  static async launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zubly-chromium-"));
    const args = [
      "--headless=new",
      "--remote-debugging-pipe",
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-extensions",
      "--disable-default-apps",
      "--use-angle=swiftshader",
      "--enable-unsafe-swiftshader",
      "--autoplay-policy=no-user-gesture-required",
      `--user-data-dir=${profile}`,
    ];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    const child = spawn(findChromium(), args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const b = new Browser(child, profile);
    await b.send("Target.setDiscoverTargets", { discover: false });
    return b;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.stderr = "";
    child.stderr.on("data", (d) => (this.stderr = (this.stderr + d).slice(-4000)));
    let buffer = "";
    child.stdio[4].on("data", (chunk) => {
      buffer += chunk.toString("utf8");
      let end;
      while ((end = buffer.indexOf("\0")) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        if (message.id && this.pending.has(message.id)) {
          const { resolve, reject, method } = this.pending.get(message.id);
          this.pending.delete(message.id);
          if (message.error) reject(new Error(`${method}: ${message.error.message}`));
          else resolve(message.result);
        } else {
          for (const l of this.listeners) l(message);
        }
      }
    });
    child.on("exit", (code) => {
      for (const { reject } of this.pending.values()) reject(new Error(`chromium ended (${code}): ${this.stderr}`));
      this.pending.clear();
    });
  }

  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  // A new tab emulating a phone held in landscape: 800×360 CSS pixels at
  // scale 2, with touch.
  async newPhonePage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId);
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    await page.send("Emulation.setDeviceMetricsOverride", {
      width: 800,
      height: 360,
      deviceScaleFactor: 2,
      mobile: true,
      screenOrientation: { type: "landscapePrimary", angle: 90 },
    });
    await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send("Browser.close"), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) {}
    if (this.child.exitCode === null) {
      const ended = new Promise((r) => this.child.once("exit", r));
      this.child.kill("SIGKILL");
      await ended;
    }
    // Chromium's helper processes may write to the profile a moment longer.
    for (let i = 0; ; i++) {
      try {
        fs.rmSync(this.profile, { recursive: true, force: true });
        break;
      } catch (e) {
        if (i === 50) throw e;
        await sleep(100);
      }
    }
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];
    browser.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === "Runtime.consoleAPICalled")
        this.console.push(m.params.args.map((a) => (a.value !== undefined ? a.value : a.description)).join(" "));
      if (m.method === "Runtime.exceptionThrown") this.console.push("exception: " + JSON.stringify(m.params.exceptionDetails));
    });
  }
  send(method, params) {
    return this.browser.send(method, params, this.sessionId);
  }
  async navigate(url) {
    await this.send("Page.navigate", { url });
  }
  async reload() {
    await this.send("Page.reload", { ignoreCache: false });
  }
  // The value of a page expression (awaited when it is a promise).
  async eval(expression) {
    const r = await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }
  // Polls `expression` until it is truthy; its value.
  async waitFor(expression, what, timeoutMs = 20000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      let v;
      try {
        v = await this.eval(expression);
      } catch (e) {
        v = undefined;
      }
      if (v) return v;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}\n${this.console.slice(-15).join("\n")}`);
      await sleep(50);
    }
  }
  // The game's scene dump, parsed (null before the game runs).
  async dump() {
    return JSON.parse(await this.eval("Module._zubly_dump ? Module.ccall('zubly_dump', 'string', [], []) : 'null'"));
  }
  // Where the shown screen object `name` is (centre and size), in CSS
  // pixels; null if not shown.
  async where(name) {
    const share = JSON.parse(await this.eval(`Module.ccall("zubly_where", "string", ["string"], [${JSON.stringify(name)}])`));
    if (!share) return null;
    const size = await this.eval("[innerWidth, innerHeight]");
    return { x: share[0] * size[0], y: share[1] * size[1], w: share[2] * size[0], h: share[3] * size[1] };
  }
  async touch(type, points) {
    await this.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }
  // A finger down and up on the shown screen object `name`.
  async tap(name, holdMs = 80) {
    const p = await this.where(name);
    if (!p) throw new Error(`nothing named ${name} is shown`);
    await this.touch("touchStart", [p]);
    await sleep(holdMs);
    await this.touch("touchEnd", []);
  }
  // A PNG of the page's viewport, decoded to { width, height, pixel(x, y) }.
  async screenshot(file) {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    const png = Buffer.from(data, "base64");
    if (file) fs.writeFileSync(file, png);
    return decodePng(png);
  }
}

function sleep(ms) {
  return new Promise((r) => setTimeout(r, ms));
}

// An 8-bit RGB or RGBA PNG, non-interlaced (what Chromium writes).
function decodePng(png) {
  const zlib = require("zlib");
  let width = 0, height = 0, colour = 0;
  const idat = [];
  for (let at = 8; at < png.length; ) {
    const length = png.readUInt32BE(at);
    const type = png.toString("latin1", at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error("unexpected PNG form");
      colour = body[9];
    } else if (type === "IDAT") idat.push(body);
    at += 12 + length;
  }
  const channels = colour === 6 ? 4 : colour === 2 ? 3 : 0;
  if (!channels) throw new Error(`PNG colour type ${colour}`);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[y * stride + x] = v & 255;
    }
  }
  return {
    width,
    height,
    pixel(x, y) {
      const i = y * stride + x * channels;
      return [out[i], out[i + 1], out[i + 2]];
    },
  };
}

module.exports = { serve, Browser, sleep };
