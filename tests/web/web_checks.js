// The web game in headless Chromium held as a phone in landscape, by touch:
// logo, menu in English, the rank shop, the lucky spin, the menu in Russian,
// a battle entered through the modes and its fee, a held touch that runs the
// hero (two fingers on two buttons at once), Back, a hidden page and a
// portrait phone pausing the game, the battle left by its abort button, and
// a reload that keeps the coins; then, on pages of the checks' own, a battle
// that ends by itself banked by touch and kept, and a rank bought by touch
// with seeded coins and kept. Screenshots of menu and battle are checked
// for sanity.
//   node tests/web/web_checks.js BUILD_WEB_DIR [SCREENSHOT_DIR]
"use strict";
const fs = require("fs");
const path = require("path");
const { serve, Browser, sleep } = require("./browser.js");

const root = process.argv[2];
const shots = process.argv[3] || fs.mkdtempSync(path.join(require("os").tmpdir(), "zubly-web-shots-"));
if (!root) {
  console.error("usage: node web_checks.js BUILD_WEB_DIR [SCREENSHOT_DIR]");
  process.exit(2);
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
  return ok;
}

function objectNamed(dump, name) {
  return dump && dump.objects.find((o) => o.name === name);
}
function label(dump, name) {
  const o = objectNamed(dump, name);
  return o ? o.text : undefined;
}

// A picture that is not blank: many colours, none covering nearly all of it.
function variedPicture(png) {
  const counts = new Map();
  let n = 0;
  for (let y = 0; y < png.height; y += 6)
    for (let x = 0; x < png.width; x += 6) {
      const [r, g, b] = png.pixel(x, y);
      const key = (r >> 4) * 256 + (g >> 4) * 16 + (b >> 4);
      counts.set(key, (counts.get(key) || 0) + 1);
      n++;
    }
  const most = Math.max(...counts.values());
  return counts.size >= 40 && most / n < 0.6;
}
// The share of pixels in a box (CSS px, at the screenshot's scale) for which
// `test(r, g, b)` holds.
function shareIn(png, scale, box, test) {
  let hits = 0, n = 0;
  for (let y = Math.round((box.y - box.h / 2) * scale); y < Math.round((box.y + box.h / 2) * scale); y += 2)
    for (let x = Math.round((box.x - box.w / 2) * scale); x < Math.round((box.x + box.w / 2) * scale); x += 2) {
      if (x < 0 || y < 0 || x >= png.width || y >= png.height) continue;
      n++;
      if (test(...png.pixel(x, y))) hits++;
    }
  return n ? hits / n : 0;
}
const green = (r, g, b) => g > r + 30 && g > b + 30;
const purple = (r, g, b) => b > g + 30 && r > g;

async function sceneIs(page, name, timeoutMs = 30000) {
  await page.waitFor(
    `(() => { try { return JSON.parse(Module.ccall("zubly_dump", "string", [], [])).scene === ${JSON.stringify(name)}; } catch (e) { return false; } })()`,
    `scene ${name}`,
    timeoutMs
  );
}
async function shown(page, name, timeoutMs = 10000) {
  await page.waitFor(`Module.ccall("zubly_where", "string", ["string"], [${JSON.stringify(name)}]) !== "null"`, `${name} shown`, timeoutMs);
  return page.where(name);
}
async function gameTime(page) {
  return (await page.dump()).time;
}

// The game's data folder in the page (SDL's preference folder, in IndexedDB).
const kData = "/libsdl/zubly/Zubly/";

// A page of the checks' own, served beside the build and never part of it:
// the real index.html with one script before the game's that gives the game
// `args` as its command line and, once the stored data folder is read back
// and before main runs, writes `files` ({ path: text }) into the page's file
// system. The shipped page passes no command line and writes nothing.
function launchPage(name, { args = [], files = {} }) {
  const index = fs.readFileSync(path.join(root, "index.html"), "utf8");
  const game = '<script async src="zubly.js"></script>';
  if (!index.includes(game)) throw new Error(`index.html no longer loads the game by ${game}`);
  const setup = `"use strict";
(function () {
  var setup = ${JSON.stringify({ args, files })};
  Module.arguments = setup.args;
  var started = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    Object.keys(setup.files).forEach(function (file) {
      var at = "";
      file.split("/").slice(1, -1).forEach(function (part) {
        at += "/" + part;
        try { Module.FS.mkdir(at); } catch (e) {}
      });
      Module.FS.writeFile(file, setup.files[file]);
    });
    window.zublySeeded = true;
    if (started) started();
  };
})();
`;
  return {
    [`${name}.html`]: index.replace(game, `<script src="${name}.js"></script>\n${game}`),
    [`${name}.js`]: setup,
  };
}
const kDrownMap = fs.readFileSync(path.join(__dirname, "..", "fixtures", "maps", "drown.tmj"), "utf8");

async function readData(page, file) {
  return page.eval(`(() => { try { return Module.FS.readFile(${JSON.stringify(kData + file)}, { encoding: "utf8" }).trim(); } catch (e) { return null; } })()`);
}
// Waits until the page has written its data folder to IndexedDB after the
// `writes`-th write.
async function storedAfter(page, writes, what) {
  await page.waitFor(`Module.zublyStorage.writes > ${writes} && !Module.zublyStorage.busy`, `the data folder stored after ${what}`);
}
async function storageWrites(page) {
  return page.eval("Module.zublyStorage.writes");
}
// Opens `url` afresh (the page's memory gone, the data folder read back
// from IndexedDB) and waits for the menu.
async function openMenu(page, url) {
  await page.eval("window.zublyOldPage = true");
  await page.navigate(url);
  await page.waitFor("!window.zublyOldPage && Module.zublyFirstFrame", `the first frame of ${url}`);
  await sceneIs(page, "Scene1");
  await shown(page, "play");
  await sleep(1000);
}

async function main() {
  const server = await serve(root, {
    // The small map whose only bot drops into the water: a battle the hero
    // wins by standing still, decided within a few seconds; every ad filled,
    // so the interstitial after OK comes for certain.
    ...launchPage("check-drown", { args: ["--map", "/checks/drown.tmj", "--ad-fill", "always"], files: { "/checks/drown.tmj": kDrownMap } }),
    // The menu with 3500 coins in the coin file at rank 1.
    ...launchPage("check-rich", { files: { [kData + "mon.txt"]: "3500" } }),
  });
  const browser = await Browser.launch();
  try {
    const page = await browser.newPhonePage();
    await page.navigate(server.url + "index.html");

    // The logo, then the menu.
    await page.waitFor("Module.zublyFirstFrame", "the first frame");
    check((await page.dump()).scene === "logo", "the logo scene comes first");
    const logo = await page.screenshot(path.join(shots, "web_logo.png"));
    check(logo.width === 1600 && logo.height === 720, `the canvas fills the phone's screen (${logo.width}x${logo.height})`);
    check(variedPicture(logo), "the logo is drawn");
    await sceneIs(page, "Scene1");
    await shown(page, "play");
    await sleep(1500);  // the menu settles (probe answered, captions set)
    let menu = await page.dump();
    check(label(menu, "text1") === "1000", `a first start has 1000 coins (${label(menu, "text1")})`);
    check(label(menu, "stat") === "Statistics", `the menu speaks English (${label(menu, "stat")})`);
    check(/^\d+$|TOP100|:\(/.test(label(menu, "top") || ""), `the probe of the page's own host reads online (rating ${label(menu, "top")})`);
    const menuShot = await page.screenshot(path.join(shots, "web_menu_en.png"));
    const play = await page.where("play");
    check(variedPicture(menuShot), "the menu is drawn");
    check(shareIn(menuShot, 2, play, green) > 0.3, "the play button is green where it is");
    check(shareIn(menuShot, 2, { x: 400, y: 30, w: 120, h: 40 }, purple) > 0.5, "the sky behind the menu is purple");

    // The rank shop: 1000 coins do not buy rank 2.
    await page.tap("rankcard");
    await shown(page, "buybtn");
    await page.tap("buybtn");
    check(!!(await shown(page, "nocoin3").catch(() => null)), "the rank shop says the coins are too few");
    await page.tap("closeshop").catch(() => {});
    await sleep(300);

    // The lucky spin pays into the coin file.
    await page.tap("spin");
    await shown(page, "btnplay");
    await page.tap("btnplay");
    await sleep(1200);
    await page.tap("btnstop");
    await shown(page, "successok", 15000);
    menu = await page.dump();
    const afterSpin = Number(label(menu, "text1"));
    check(afterSpin > 1000, `the spin paid its prize (coins ${afterSpin})`);
    await page.tap("successok");
    await sleep(300);
    await page.tap("closespin");
    await sleep(500);

    // Russian through the settings panel: the drop-down's second option.
    await page.tap("settings");
    const drop = await shown(page, "Drop");
    await page.tap("Drop");
    await sleep(200);
    await page.touch("touchStart", [{ x: drop.x, y: drop.y + 2 * drop.h }]);
    await sleep(80);
    await page.touch("touchEnd", []);
    await sleep(200);
    await page.tap("savesettings");
    await sleep(800);
    menu = await page.dump();
    check(/[А-Яа-яЁё]/.test(label(menu, "stat") || ""), `the menu speaks Russian (${label(menu, "stat")})`);
    await page.screenshot(path.join(shots, "web_menu_ru.png"));

    // Into a battle: play, then mode 1's go button.
    await page.tap("play");
    await shown(page, "gobtn1");
    await page.tap("gobtn1");
    await sceneIs(page, "map1", 15000);
    menu = null;
    await sleep(3000);  // the intro: the fighters wait out their first second and a half
    const before = objectNamed(await page.dump(), "hero").position;
    const right = await shown(page, "btnright");
    const jump = await page.where("jumpbtn");
    // One finger holds "right"; a second one presses "jump" meanwhile.
    await page.touch("touchStart", [{ ...right, id: 1 }]);
    await sleep(600);
    await page.touch("touchMove", [{ ...right, id: 1 }, { ...jump, id: 2 }]);
    await sleep(250);
    const inJump = objectNamed(await page.dump(), "hero").position;
    await page.touch("touchMove", [{ ...right, id: 1 }]);
    await sleep(600);
    await page.touch("touchEnd", []);
    const after = objectNamed(await page.dump(), "hero").position;
    check(after[0] - before[0] > 1, `a held touch on "right" runs the hero (x ${before[0].toFixed(2)} -> ${after[0].toFixed(2)})`);
    check(inJump[1] - before[1] > 0.3, `a second finger on "jump" meanwhile jumps (y ${before[1].toFixed(2)} -> ${inJump[1].toFixed(2)})`);
    const battle = await page.screenshot(path.join(shots, "web_battle.png"));
    check(variedPicture(battle), "the battle is drawn");
    check(shareIn(battle, 2, right, (r, g, b) => r + g + b > 60) > 0.5, "the control button is drawn where it is");

    // Back asks the abort question; Back again takes it away.
    await page.eval("history.back()");
    check(!!(await shown(page, "visible", 3000).catch(() => null)), "Back in a battle asks the abort question");
    await page.eval("history.back()");
    await sleep(500);
    check((await page.where("visible")) === null, "Back again takes the question away");

    // A hidden page pauses the game; back in front it waits for a touch.
    await page.eval(`Object.defineProperty(document, "hidden", { configurable: true, get: () => true }); document.dispatchEvent(new Event("visibilitychange"))`);
    await sleep(300);
    const t1 = await gameTime(page);
    await sleep(700);
    check((await gameTime(page)) === t1, "a hidden page holds the game still");
    await page.eval(`Object.defineProperty(document, "hidden", { configurable: true, get: () => false }); document.dispatchEvent(new Event("visibilitychange"))`);
    await sleep(500);
    check((await gameTime(page)) === t1, "back in front the game waits behind its resume screen");
    await page.touch("touchStart", [{ x: 400, y: 100 }]);
    await sleep(80);
    await page.touch("touchEnd", []);
    await sleep(500);
    check((await gameTime(page)) > t1, "a touch resumes the game");

    // Held upright: the turn request in the stored language, the game still.
    await page.send("Emulation.setDeviceMetricsOverride", {
      width: 360, height: 800, deviceScaleFactor: 2, mobile: true, screenOrientation: { type: "portraitPrimary", angle: 0 },
    });
    await sleep(500);
    const turn = await page.eval(`[getComputedStyle(document.getElementById("turn")).display, document.getElementById("turn-text").textContent]`);
    check(turn[0] === "flex" && turn[1] === "Поверните телефон", `portrait shows "${turn[1]}" (${turn[0]})`);
    await page.screenshot(path.join(shots, "web_portrait_ru.png"));
    const t2 = await gameTime(page);
    await sleep(500);
    check((await gameTime(page)) === t2, "portrait holds the game still");
    await page.send("Emulation.setDeviceMetricsOverride", {
      width: 800, height: 360, deviceScaleFactor: 2, mobile: true, screenOrientation: { type: "landscapePrimary", angle: 90 },
    });
    await sleep(500);
    check((await page.eval(`getComputedStyle(document.getElementById("turn")).display`)) === "none", "landscape shows the game again");
    await page.touch("touchStart", [{ x: 400, y: 100 }]);
    await sleep(80);
    await page.touch("touchEnd", []);

    // Out of the battle by touch: the abort button, then OK on its question.
    await page.tap("abort");
    await shown(page, "yes", 3000);
    await page.tap("yes");
    await sceneIs(page, "Scene1", 15000);
    await sleep(1500);
    const close = await page.where("adclose");
    if (close) await page.tap("adclose");
    const back = Number(label(await page.dump(), "text1"));
    check(back === afterSpin - 150, `the aborted battle kept its fee (coins ${afterSpin} - 150 -> ${back})`);

    // A reload keeps the coins (the data folder is in IndexedDB).
    await page.waitFor("!Module.zublyStorage.busy", "the data folder stored");
    const kept = label(await page.dump(), "text1");
    await page.eval("window.zublyBeforeReload = true");
    await page.reload();
    await page.waitFor("!window.zublyBeforeReload && Module.zublyFirstFrame", "the first frame after the reload");
    await sceneIs(page, "Scene1");
    await sleep(1000);
    const reloaded = await page.dump();
    check(label(reloaded, "text1") === kept, `a reload keeps the coins (${kept} -> ${label(reloaded, "text1")})`);
    check(/[А-Яа-яЁё]/.test(label(reloaded, "stat") || ""), "and the language");

    // Banking: a battle that ends by itself, its OK by touch, the coins in
    // the coin file and on the menu, and still there when the page is opened
    // again.
    const coinsBeforeWin = Number(kept);
    await page.eval("window.zublyOldPage = true");
    await page.navigate(server.url + "check-drown.html");
    await page.waitFor("!window.zublyOldPage && window.zublySeeded && Module.zublyFirstFrame", "the first frame of the battle page");
    const inBattle = await sceneIs(page, "drown", 15000).then(() => true, () => false);
    check(inBattle, `the checks' page starts the small map's battle (scene ${(await page.dump()).scene})`);
    const collect = await shown(page, "collect", 30000).catch(() => null);
    check(!!collect, "the battle ends by itself with the win panel and its OK (collect) within 30 s");
    if (collect) {
      const prize = Number(label(await page.dump(), "textwin"));
      check(prize > 0, `the win panel shows the coins won (${prize})`);
      await page.screenshot(path.join(shots, "web_won.png"));
      const writes = await storageWrites(page);
      await page.tap("collect");
      await sceneIs(page, "Scene1", 15000);
      const ad = await shown(page, "adclose", 5000).catch(() => null);
      check(!!ad, "the interstitial comes over the menu after OK");
      if (ad) {
        await page.tap("adclose");
        await sleep(500);
        check((await page.where("adclose")) === null, "its close button by touch takes the interstitial away");
      }
      const banked = coinsBeforeWin + prize;
      check(label(await page.dump(), "text1") === String(banked), `the menu shows the banked coins (${coinsBeforeWin} + ${prize} -> ${label(await page.dump(), "text1")})`);
      check((await readData(page, "mon.txt")) === String(banked), `the coin file holds them (${await readData(page, "mon.txt")})`);
      await storedAfter(page, writes, "banking");
      await openMenu(page, server.url + "index.html");
      check(label(await page.dump(), "text1") === String(banked), `the banked coins stay when the page is opened again (${label(await page.dump(), "text1")}, ${banked} banked)`);
    }

    // The rank shop sells rank 2 for 3000 of 3500 seeded coins, by touch;
    // the menu's badge and number show rank 2 then and after the page is
    // opened again.
    await openMenu(page, server.url + "check-rich.html");
    check(label(await page.dump(), "text1") === "3500", `the seeded coin file reads 3500 on the menu (${label(await page.dump(), "text1")})`);
    await page.tap("rankcard");
    await shown(page, "buybtn");
    check(label(await page.dump(), "price") === "3000", `the shop asks 3000 for rank 2 (${label(await page.dump(), "price")})`);
    const writesBeforeBuy = await storageWrites(page);
    await page.tap("buybtn");
    const bought = !!(await shown(page, "youbuyit", 5000).catch(() => null));
    check(bought, "buying says the new rank is bought (youbuyit)");
    const rankShown = (dump) => ({
      number: label(dump, "zvannum"),
      badges: Array.from({ length: 10 }, (_, i) => `uro${i + 1}`).filter((n) => objectNamed(dump, n) && objectNamed(dump, n).shown),
      coins: label(dump, "text1"),
    });
    const isRank2 = (r) => r.number === "2" && r.badges.join() === "uro2" && r.coins === "500";
    let rank = rankShown(await page.dump());
    check(isRank2(rank), `after buying: rank number 2, badge uro2 alone, 500 coins (${JSON.stringify(rank)})`);
    check(label(await page.dump(), "price") === "4500", `the shop asks 4500 for rank 3 next (${label(await page.dump(), "price")})`);
    const files = [await readData(page, "uro.txt"), await readData(page, "mon.txt")];
    check(files[0] === "2" && files[1] === "500", `the rank and coin files hold 2 and 500 (${files.join(", ")})`);
    if (bought) await storedAfter(page, writesBeforeBuy, "the purchase");
    await openMenu(page, server.url + "index.html");
    rank = rankShown(await page.dump());
    check(isRank2(rank), `the bought rank and the coins left stay when the page is opened again (${JSON.stringify(rank)})`);
    const errors = page.console.filter((l) => /exception|abort|Uncaught/i.test(l));
    check(errors.length === 0, `no errors on the page's console${errors.length ? ": " + errors.join(" | ") : ""}`);
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`screenshots in ${shots}`);
  if (failures) {
    console.log(`${failures} web check(s) failed`);
    process.exit(1);
  }
  console.log("every web check passed");
}

main().catch((e) => {
  console.error(e.stack || e);
  process.exit(1);
});
