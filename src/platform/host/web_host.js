// The page side of the browser host, linked in front of the app (--pre-js).
// It owns the data folder /data, kept in IndexedDB: read before main runs,
// written back after every change to it (the write that a preference set makes
// starts a flush at the end of the same task); links leaving the app; the Web
// Share API and downloads for the share sheet; and timings the page's tests and
// benchmark read (Module.ovelta.stats).
Module.ovelta = Module.ovelta || {};
(function (ov) {
  var stats = ov.stats = {
    firstFrameMs: 0,          // performance.now() when the first frame was drawn
    frameMs: [],              // time spent in the latest frames (ring of 600)
    flushes: 0,               // finished writes of /data to IndexedDB
    flushWindowMs: [],        // for each flush: first change -> stored
    flushErrors: 0,
  };
  var flush = { running: false, dirtySince: 0, lastStamp: 0 };
  // The page's site (web/index.html's SITE, written by `ovelta-bank publish`
  // for a teacher's bank): the data folder's name, which is also the IndexedDB
  // database that keeps it, so each published bank keeps its own results, and
  // the bank's files, fetched into /bank before the app starts.
  var site = ov.site || {};
  var DATA = ov.dataDir = site.storage || '/data';

  function inData(path) {
    return typeof path === 'string' && (path === DATA || path.indexOf(DATA + '/') === 0);
  }

  function startFlush() {
    if (flush.running || !flush.dirtySince) return;
    flush.running = true;
    var since = flush.dirtySince;
    flush.dirtySince = 0;
    FS.syncfs(false, function (err) {
      flush.running = false;
      if (err) {
        stats.flushErrors++;
        console.warn('ovelta: the data folder could not be stored in IndexedDB: ' + err);
      } else {
        stats.flushes++;
        stats.flushWindowMs.push(performance.now() - since);
      }
      startFlush();   // changes made while this flush ran
    });
  }

  function changed(node) {
    // IndexedDB keeps a file when its time stamp differs from the stored one;
    // MEMFS stamps in milliseconds, so give every change a stamp of its own.
    if (node) {
      flush.lastStamp = Math.max(Date.now(), flush.lastStamp + 1);
      node.timestamp = flush.lastStamp;
    }
    if (!flush.dirtySince) {
      flush.dirtySince = performance.now();
      Promise.resolve().then(startFlush);
    }
  }

  // True while a change to /data waits for or is in its flush.
  ov.flushing = function () { return flush.running || !!flush.dirtySince; };

  // Every path by which a change reaches a file or folder under /data.
  function watchData() {
    function wrap(name, pathOf, nodeOf) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(this, arguments);
        var path = pathOf.apply(null, arguments);
        if (inData(path)) changed(nodeOf ? nodeOf.apply(null, arguments) : null);
        return result;
      };
    }
    function streamPath(stream) { return stream && stream.path; }
    function streamNode(stream) { return stream && stream.node; }
    wrap('write', streamPath, streamNode);
    wrap('truncate', function (p) { return typeof p === 'string' ? p : FS.getPath(p); });
    wrap('ftruncate', function (fd) { var s = FS.getStream(fd); return s && s.path; },
         function (fd) { var s = FS.getStream(fd); return s && s.node; });
    wrap('mknod', function (p) { return p; });
    wrap('unlink', function (p) { return p; });
    wrap('rmdir', function (p) { return p; });
    wrap('rename', function (from, to) { return inData(from) ? from : to; });
  }

  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('ovelta-data');
    FS.syncfs(true, function (err) {
      if (err) console.warn('ovelta: the stored data could not be read from IndexedDB: ' + err);
      watchData();
      removeRunDependency('ovelta-data');
    });
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().catch(function () {});
    }
    if (site.bank) loadBank(site.bank);
  });

  // The published bank's files (their paths relative to the page) into /bank.
  function loadBank(files) {
    addRunDependency('ovelta-bank');
    Promise.all(files.map(function (path) {
      return fetch(path).then(function (r) {
        if (!r.ok) throw new Error(path + ': ' + r.status);
        return r.arrayBuffer();
      }).then(function (data) {
        var target = '/' + path;
        FS.mkdirTree(target.substring(0, target.lastIndexOf('/')));
        FS.writeFile(target, new Uint8Array(data));
      });
    })).then(function () {
      ov.bankDir = '/bank';
      removeRunDependency('ovelta-bank');
    }, function (e) {
      console.warn('ovelta: the bank could not be loaded: ' + e);
      if (Module.onAbort) Module.onAbort('bank');
    });
  }

  // The assets the first screen does without (ovelta.pack: the other screens,
  // the bank, its pictures, the sounds; web/later_pack.py) are fetched once the first frame
  // is drawn, so they do not share the link with the program, and unpacked
  // into the file system a slice at a time (the page answers between slices);
  // scene loads wait for them (web_host.cpp). A failed
  // fetch is tried again. ov.later resolves once they are in.
  var UNPACK_SLICE_MS = 8;
  var laterIn;
  ov.later = new Promise(function (resolve) { laterIn = resolve; });
  ov.loadLater = function () {
    var url = Module.locateFile ? Module.locateFile('ovelta.pack', '') : 'ovelta.pack';
    fetch(url).then(function (r) {
      if (!r.ok) throw new Error(url + ': ' + r.status);
      return r.arrayBuffer();
    }).then(function (buffer) {
      var size = new DataView(buffer).getUint32(0, true);
      var index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, size)));
      var at = 4 + size, next = 0;
      var total = index.reduce(function (sum, entry) { return sum + entry[1]; }, at);
      if (total !== buffer.byteLength) throw new Error(url + ': ' + (buffer.byteLength - total) + ' bytes past its index');
      return new Promise(function (done, failed) {
        (function unpackSlice() {
          try {
            var until = performance.now() + UNPACK_SLICE_MS;
            while (next < index.length && performance.now() < until) {
              var path = index[next][0], length = index[next++][1];
              FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
              FS.writeFile(path, new Uint8Array(buffer, at, length));
              at += length;
            }
          } catch (e) {
            failed(e);
            return;
          }
          if (next < index.length) setTimeout(unpackSlice, 0); else done();
        })();
      });
    }).then(function () {
      Module._ov_web_later_in();
      laterIn();
    }).catch(function (e) {
      console.warn('ovelta: the assets after the first screen could not be loaded (' + e + '); trying again');
      setTimeout(ov.loadLater, 3000);
    });
  };

  // Input wakes the app's loop, which sleeps while the screen is still
  // (web_host.cpp); SDL's own handlers queue the event itself.
  ['pointerdown', 'pointermove', 'pointerup', 'touchstart', 'touchmove', 'touchend', 'mousedown',
   'mousemove', 'mouseup', 'wheel', 'keydown', 'keyup', 'resize', 'orientationchange'].forEach(function (type) {
    window.addEventListener(type, function () { if (Module._ov_web_wake) Module._ov_web_wake(); },
                            { capture: true, passive: true });
  });
  // The sound device is opened at the first touch, click or key (web_host.cpp):
  // a browser lets it play from then on only, and opening it costs a long task.
  var soundAsked = false;
  ['touchstart', 'pointerdown', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, function () {
      if (soundAsked || !Module._ov_web_sound) return;
      soundAsked = true;
      Module._ov_web_sound();
    }, { capture: true, passive: true });
  });

  // Opens a link outside the app; false when the browser refused (a blocked
  // pop-up). Web pages open in a new tab; mailto:, market: and other schemes go
  // to the system's handler for them.
  ov.openUrl = function (url) {
    try {
      if (/^https?:/i.test(url)) {
        var w = window.open(url, '_blank');
        if (!w) return false;
        try { w.opener = null; } catch (e) {}
        return true;
      }
      var a = document.createElement('a');
      a.href = url;
      a.rel = 'noopener';
      document.body.appendChild(a);
      a.click();
      a.remove();
      watchForAHandler();
      return true;
    } catch (e) {
      console.warn('ovelta: cannot open ' + url + ': ' + e);
      return false;
    }
  };

  // A browser hands mailto: and other schemes on without a word, and with no
  // program for them nothing happens at all. A handler that takes the link
  // takes the page's focus or hides it; when neither happens within the wait,
  // the app is told the link went unanswered (it then offers its own sheet,
  // as for a failed link on the desktop).
  var kHandlerWaitMs = 1500;
  function watchForAHandler() {
    var answered = false;
    function taken() { answered = true; }
    function visibility() { if (document.hidden) answered = true; }
    window.addEventListener('blur', taken);
    window.addEventListener('pagehide', taken);
    document.addEventListener('visibilitychange', visibility);
    setTimeout(function () {
      window.removeEventListener('blur', taken);
      window.removeEventListener('pagehide', taken);
      document.removeEventListener('visibilitychange', visibility);
      if (!answered && Module._ov_web_link_unanswered) {
        Module._ov_web_link_unanswered();
        if (Module._ov_web_wake) Module._ov_web_wake();
      }
    }, kHandlerWaitMs);
  }

  function fileOf(path) {
    var name = path.split('/').pop();
    var type = /\.png$/i.test(name) ? 'image/png' : 'application/octet-stream';
    return new File([FS.readFile(path)], name, { type: type });
  }

  // The browser's share sheet with the files, where it can share them; false
  // when it cannot (the app then shows its own sheet). A share the browser
  // takes and then fails is logged (a cancel is not a failure).
  ov.share = function (title, text, paths) {
    if (!navigator.share || !navigator.canShare) return false;
    var data = { title: title, text: text };
    try {
      data.files = paths.map(fileOf);
    } catch (e) {
      return false;
    }
    if (!navigator.canShare(data)) return false;
    navigator.share(data).catch(function (e) {
      if (e && e.name === 'AbortError') return;
      console.warn('ovelta: sharing failed: ' + e);
    });
    return true;
  };

  // Offers a file from the app's folders as a download named `name`.
  ov.download = function (path, name) {
    try {
      var url = URL.createObjectURL(fileOf(path));
      var a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
      return true;
    } catch (e) {
      console.warn('ovelta: cannot offer ' + path + ' as a download: ' + e);
      return false;
    }
  };
})(Module.ovelta);
