// The browser's own text size, followed while the page runs (--pre-js): the
// reader's default font size (the browser's "font size" setting; Safari's
// Dynamic Type through its body font) over its usual size is the factor the
// app draws its text at, at least (web_text_size.cpp; the larger of it and
// the app's own "Yazı Boyutu" wins). A probe sized in that font changes size
// when the setting does, which a ResizeObserver sees.
Module.ovelta = Module.ovelta || {};
(function (ov) {
  var kUsualPx = 16, kAppleBodyPx = 17;   // the default font size; Dynamic Type's body at its default

  function probe(font) {
    var el = document.createElement('span');
    el.setAttribute('aria-hidden', 'true');
    el.style.cssText = 'position:absolute;left:-10000px;top:0;visibility:hidden;width:10em;height:1em;' +
                       'overflow:hidden;pointer-events:none;font:' + font;
    document.body.appendChild(el);
    return el;
  }

  function sizeOf(el) { return parseFloat(getComputedStyle(el).fontSize) || 0; }

  ov.browserTextFactor = function () {
    var probes = ov.textProbes;
    var factor = sizeOf(probes[0]) / kUsualPx;
    if (probes[1]) factor = Math.max(factor, sizeOf(probes[1]) / kAppleBodyPx);
    return factor;
  };

  function follow() {
    var appleBody = window.CSS && CSS.supports && CSS.supports('font', '-apple-system-body');
    ov.textProbes = [probe('medium sans-serif')].concat(appleBody ? [probe('-apple-system-body')] : []);
    var handed = 0;
    function hand() {
      var factor = ov.browserTextFactor();
      if (factor === handed) return;
      handed = factor;
      Module._ov_web_text_factor(factor);
      if (Module._ov_web_wake) Module._ov_web_wake();
    }
    hand();
    if (window.ResizeObserver) {
      var watch = new ResizeObserver(hand);
      ov.textProbes.forEach(function (el) { watch.observe(el); });
    }
  }

  Module.postRun = [].concat(Module.postRun || [], follow);
})(Module.ovelta);
