// Linked before the game (--pre-js): the game's data folder, SDL's
// preference folder under /libsdl, is kept in the browser's IndexedDB. It is
// mounted and read back before main runs, and written back whenever the game
// asks (after every durable save) and when the page is hidden or left.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/libsdl");
  FS.mount(IDBFS, {}, "/libsdl");
  addRunDependency("zubly-storage");
  FS.syncfs(true, function (err) {
    if (err) console.error("zubly: the stored data could not be read: " + err);
    removeRunDependency("zubly-storage");
  });
});

// One write at a time; what is asked for meanwhile goes into the next.
Module.zublyStorage = { busy: false, again: false, writes: 0 };
Module.zublyPersist = function () {
  var s = Module.zublyStorage;
  if (s.busy) {
    s.again = true;
    return;
  }
  s.busy = true;
  FS.syncfs(false, function (err) {
    s.busy = false;
    s.writes++;
    if (err) console.error("zubly: the data could not be stored: " + err);
    if (s.again) {
      s.again = false;
      Module.zublyPersist();
    }
  });
};
document.addEventListener("visibilitychange", function () {
  if (document.hidden && runtimeInitialized) Module.zublyPersist();
});
window.addEventListener("pagehide", function () {
  if (runtimeInitialized) Module.zublyPersist();
});
