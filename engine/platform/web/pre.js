// The page's side of the web build, run before the game's main (not in its worker threads):
// - the store's folder /data is the browser's IndexedDB, read in before main starts and written
//   back after every transaction (WebStore.cpp), and saved and written back when the page is
//   hidden and when it goes away;
// - the game's options come from the page's address: ?lang=fr&seed=7 is --lang fr --seed 7 (only
//   the options below; anything else in the address is ignored); the assets are at /assets;
// - the page learns when the first frame is on the canvas (Module.firstFrameMs).
// SDL's Web Audio driver hands its AudioContext to this helper, which this Emscripten lacks:
// browsers start a context suspended until the player's first gesture; the first press, touch or
// key resumes it.
function autoResumeAudioContext(ctx, elements) {
  if (!elements) elements = [document, document.getElementById('canvas')];
  var events = ['keydown', 'mousedown', 'pointerdown', 'touchstart', 'touchend'];
  var resume = function () {
    if (ctx.state !== 'suspended') return forget();
    ctx.resume().then(function () { if (ctx.state === 'running') forget(); });
  };
  var forget = function () {
    events.forEach(function (e) { elements.forEach(function (el) { if (el) el.removeEventListener(e, resume); }); });
  };
  events.forEach(function (e) { elements.forEach(function (el) { if (el) el.addEventListener(e, resume); }); });
}

if (typeof ENVIRONMENT_IS_PTHREAD === 'undefined' || !ENVIRONMENT_IS_PTHREAD) {
  Module.arguments = Module.arguments || [];
  (function () {
    var allowed = ['lang', 'seed', 'now', 'log-level', 'no-adverts', 'board', 'level-creator',
                   'autoplay', 'autoplay-mode', 'autoplay-sequences', 'autoplay-pictures'];
    var flags = ['no-adverts', 'level-creator', 'autoplay'];
    var query = new URLSearchParams(typeof location === 'undefined' ? '' : location.search);
    Module.arguments.push('--data', '/assets');
    // ?hand=mouse or ?hand=touch: the bot plays through the page's events (engine/platform/web/WebHand.h).
    if (query.get('hand')) {
      Module.botHand = [];
      Module.botHandKind = query.get('hand');
      if (!query.has('autoplay')) Module.arguments.push('--autoplay');
    }
    query.forEach(function (value, key) {
      if (allowed.indexOf(key) < 0) return;
      Module.arguments.push('--' + key);
      if (flags.indexOf(key) < 0) Module.arguments.push(value);
    });
  })();

  // A game that cannot start (a bad option in the address) says why on the page, not only in the
  // console: main returned, with the reason as the last lines of its error output.
  (function () {
    var lines = [];
    var print = Module.printErr || function (text) { console.warn(text); };
    Module.printErr = function (text) {
      lines.push(text);
      if (lines.length > 3) lines.shift();
      print(text);
    };
    Module.postRun = Module.postRun || [];
    Module.postRun.push(function () {
      if (typeof EXITSTATUS !== 'number' || EXITSTATUS === 0) return;  // the game runs (or ended well)
      var why = lines.filter(function (l) { return l.indexOf('--help') < 0; }).join(' ');
      Module.gameEndedCode = EXITSTATUS;
      if (Module.say) Module.say('THE GAME COULD NOT START. ' + why);
    });
  })();

  Module.mavrelStore = {
    busy: false, again: false, syncs: 0, lastError: null,
    // Writes /data to IndexedDB; a request while one runs is done once that one ends.
    sync: function () {
      var store = Module.mavrelStore;
      if (store.busy) { store.again = true; return; }
      store.busy = true;
      FS.syncfs(false, function (err) {
        store.busy = false;
        if (err) { store.lastError = String(err); console.error('The store could not be kept in the browser:', err); }
        else store.syncs++;
        if (store.again) { store.again = false; store.sync(); }
      });
    },
    // True when everything committed so far is in IndexedDB.
    idle: function () { return !Module.mavrelStore.busy && !Module.mavrelStore.again; }
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.XDG_DATA_HOME = '/data';
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('mavrel-store');
    FS.syncfs(true, function (err) {
      if (err) console.error('The store could not be read from the browser:', err);
      removeRunDependency('mavrel-store');
    });
    // What the store holds back for its next save is saved first (a commit, which syncs itself
    // a moment later); the page may be gone by then, so the copy starts here as well.
    var keep = function () {
      if (Module._mavrel_save_store && Module.calledRun) Module._mavrel_save_store();
      Module.mavrelStore.sync();
    };
    document.addEventListener('visibilitychange', function () { if (document.visibilityState === 'hidden') keep(); });
    window.addEventListener('pagehide', keep);
  });
}
