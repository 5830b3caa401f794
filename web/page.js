// The page around the game: what a phone's browser needs beyond what SDL
// does (touch, drawing and sound are SDL's). Loaded before zubly.js.
"use strict";

var canvas = document.getElementById("canvas");
var Module = {
  canvas: canvas,
  arguments: [],
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
};

// No zoom, scroll, selection or context menu on a long press.
["contextmenu", "selectstart", "dblclick", "gesturestart"].forEach(function (type) {
  document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
});
document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });

// The first touch asks for fullscreen in landscape where the browser allows
// it; a refusal leaves the page as it is. (The sound starts on that touch
// too: the browser lets it only after a gesture.)
function goFullscreen() {
  var root = document.documentElement;
  var ask = root.requestFullscreen || root.webkitRequestFullscreen;
  if (!ask || document.fullscreenElement) return;
  try {
    var asked = ask.call(root, { navigationUI: "hide" });
    if (asked && asked.then) {
      asked.then(function () {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(function () {});
      }).catch(function () {});
    }
  } catch (e) {}
}
document.addEventListener("touchend", goFullscreen, { once: true });

// Hidden, switched away from or held upright, the game pauses as a phone
// app sent to the background does; back in front it waits behind its
// "paused" screen for a touch.
var portrait = window.matchMedia("(orientation: portrait)");
var away = false;
function syncAway() {
  var now = document.hidden || portrait.matches;
  if (now === away || !Module._zubly_background) return;
  away = now;
  Module._zubly_background(away ? 1 : 0);
}
document.addEventListener("visibilitychange", syncAway);
portrait.addEventListener("change", syncAway);

// The browser's Back (key or gesture) is the game's back: one history entry
// of our own is kept in front, and each Back comes to the game instead.
history.pushState({ zubly: true }, "");
window.addEventListener("popstate", function () {
  history.pushState({ zubly: true }, "");
  if (Module._zubly_back) Module._zubly_back();
});

// The request to turn the phone in the stored language, else the browser's.
var kTurnTexts = { en: "Turn your phone", ru: "Поверните телефон" };
function storedLanguage() {
  try {
    return Module.FS.readFile("/libsdl/zubly/Zubly/yaz.txt", { encoding: "utf8" }).trim();
  } catch (e) {
    return "";
  }
}
function showTurnText() {
  var code = storedLanguage() || ((navigator.language || "").toLowerCase().indexOf("ru") === 0 ? "ru" : "en");
  document.getElementById("turn-text").textContent = kTurnTexts[code] || kTurnTexts.en;
  document.documentElement.lang = kTurnTexts[code] ? code : "en";
}
portrait.addEventListener("change", showTurnText);
showTurnText();

Module.onRuntimeInitialized = function () {
  showTurnText();
  syncAway();
};
// A run that ends (the quit question answered yes) leaves the page, back to
// where the player came from. A page being left or reloaded ends the run
// too (SDL hears it as a quit): that one goes nowhere else.
var leaving = false;
window.addEventListener("beforeunload", function () { leaving = true; });
window.addEventListener("pagehide", function () { leaving = true; });
Module.zublyEnded = function () {
  if (!leaving) history.go(-2);
};
