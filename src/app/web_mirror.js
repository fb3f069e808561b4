// The page's mirror of the screen for assistive technology, linked in front
// of the app (--pre-js) after web_host.js: the app hands over a description of
// the screen whenever it changes (web_mirror.cpp).
Module.ovelta = Module.ovelta || {};
(function (ov) {
  // The mirror for assistive technology: the app hands over a description of
  // the screen whenever it changes (src/app/web_mirror.cpp); the page keeps it
  // as hidden headings, texts, clocks and buttons (the canvas itself is hidden
  // from assistive technology), a dialog as role="dialog" with the focus moved
  // into it and back, and the feedback after an answer in an assertive live
  // region. A clock's seconds change its text in place, unannounced. A mirrored
  // button presses the real one by a tap at its centre.
  var mirror = { structure: '', announce: '', dialog: '', focusLabel: '' };
  function mirrorRoot() {
    var root = document.getElementById('ov-mirror');
    if (root) return root;
    root = document.createElement('div');
    root.id = 'ov-mirror';
    root.className = 'ov-sr';
    var feedback = document.createElement('div');
    feedback.id = 'ov-feedback';
    feedback.className = 'ov-sr';
    feedback.setAttribute('aria-live', 'assertive');
    document.body.appendChild(root);
    document.body.appendChild(feedback);
    var canvas = document.getElementById('canvas');
    if (canvas) canvas.setAttribute('aria-hidden', 'true');
    return root;
  }
  function buttonLabel(item) { return item.s ? item.t + ' (' + item.s + ')' : item.t; }
  ov.mirror = function (json) {
    var d = JSON.parse(json);
    var root = mirrorRoot();
    var structure = JSON.stringify([d.dialog, d.items.map(function (i) { return i.k === 'c' ? 'c' : [i.k, i.t, i.s, i.d]; })]);
    if (structure === mirror.structure) {
      var clocks = root.querySelectorAll('[role=timer]'), n = 0;
      d.items.forEach(function (i) { if (i.k === 'c' && clocks[n]) clocks[n++].textContent = i.t; });
    } else {
      var focused = document.activeElement && root.contains(document.activeElement) ? document.activeElement.textContent : '';
      if (!mirror.dialog && d.dialog) mirror.focusLabel = focused;
      mirror.structure = structure;
      root.textContent = '';
      var box = document.createElement(d.dialog ? 'section' : 'main');
      if (d.dialog) {
        box.setAttribute('role', 'dialog');
        box.setAttribute('aria-modal', 'true');
        box.setAttribute('aria-label', d.dialog);
      }
      var buttons = 0, first = null, again = null, back = null;
      d.items.forEach(function (item) {
        var el;
        if (item.k === 'b') {
          el = document.createElement('button');
          el.type = 'button';
          el.textContent = buttonLabel(item);
          if (item.d) el.setAttribute('aria-disabled', 'true');
          var index = buttons++;
          el.addEventListener('click', function () {
            if (Module._ov_web_press(index)) Module._ov_web_wake();
          });
          first = first || el;
          if (el.textContent === focused) again = el;
          if (mirror.focusLabel && el.textContent === mirror.focusLabel) back = el;
        } else if (item.k === 'h') {
          el = document.createElement('h1');
          el.textContent = item.t;
        } else if (item.k === 'c') {
          el = document.createElement('span');
          el.setAttribute('role', 'timer');
          el.textContent = item.t;
        } else {
          el = document.createElement('p');
          el.textContent = item.t;
        }
        box.appendChild(el);
      });
      root.appendChild(box);
      // Into a new dialog, back where the focus was after it, else where it was.
      var target = d.dialog && !mirror.dialog ? first : (!d.dialog && mirror.dialog ? back : again);
      if (target) target.focus();
      mirror.dialog = d.dialog;
    }
    if (d.announce !== mirror.announce) {
      mirror.announce = d.announce;
      var region = document.getElementById('ov-feedback');
      if (region) region.textContent = d.announce;
    }
  };
})(Module.ovelta);
