// The page's mirror of the screen for assistive technology, linked in front
// of the app (--pre-js) after web_host.js. The app hands over a description of
// the screen whenever it changes (web_mirror.cpp); the page keeps it as hidden
// headings, texts, clocks, pictures (role="img" named by their description) and
// buttons (the canvas itself is hidden from
// assistive technology), a dialog (the app's, a full-screen ad, the share
// sheet) as role="dialog" with the focus moved into it and back to where it
// was, the feedback after an answer in an assertive live region and notices
// (toasts, a result line) in a polite one. A clock's text changes in place,
// unannounced. A mirrored button presses the real one by a tap at its centre.
Module.ovelta = Module.ovelta || {};
(function (ov) {
  var shown = { structure: '', announce: '', status: '', dialog: '' };
  // The dialogs opened over one another: for each, the dialog under it ("" the
  // screen) and the label of the control that had the focus there.
  var opened = [];

  function liveRegion(id, politeness) {
    var region = document.createElement('div');
    region.id = id;
    region.className = 'ov-sr';
    region.setAttribute('aria-live', politeness);
    if (politeness === 'polite') region.setAttribute('role', 'status');
    document.body.appendChild(region);
    return region;
  }

  function mirrorRoot() {
    var root = document.getElementById('ov-mirror');
    if (root) return root;
    root = document.createElement('div');
    root.id = 'ov-mirror';
    root.className = 'ov-sr';
    document.body.appendChild(root);
    liveRegion('ov-feedback', 'assertive');
    liveRegion('ov-status', 'polite');
    var canvas = document.getElementById('canvas');
    if (canvas) canvas.setAttribute('aria-hidden', 'true');
    return root;
  }

  function buttonLabel(item) { return item.s ? item.t + ' (' + item.s + ')' : item.t; }
  function withoutState(label) { return label.replace(/ \([^()]*\)$/, ''); }

  function element(item, press) {
    var el;
    if (item.k === 'b') {
      el = document.createElement('button');
      el.type = 'button';
      el.textContent = buttonLabel(item);
      if (item.d) el.setAttribute('aria-disabled', 'true');
      el.addEventListener('click', press);
    } else if (item.k === 'h') {
      el = document.createElement('h1');
      el.tabIndex = -1;   // where the focus goes on a new screen
      el.textContent = item.t;
    } else if (item.k === 'i') {
      el = document.createElement('div');
      el.setAttribute('role', 'img');
      el.setAttribute('aria-label', item.t);
    } else if (item.k === 'c') {
      el = document.createElement('span');
      el.setAttribute('role', 'timer');
      el.textContent = item.t;
    } else {
      el = document.createElement('p');
      el.textContent = item.t;
    }
    if (item.l) el.lang = item.l;
    return el;
  }

  function pressButton(index) {
    return function () { if (Module._ov_web_press(index)) Module._ov_web_wake(); };
  }

  // The control to focus by its label (its state may have changed: "B: 5" is
  // now "B: 5 (Yanlış)"), else the start of what is shown: a dialog's first
  // button, the screen's heading.
  function focusTarget(box, label) {
    var buttons = Array.prototype.slice.call(box.querySelectorAll('button'));
    var found = label && (buttons.find(function (b) { return b.textContent === label; }) ||
                          buttons.find(function (b) { return withoutState(b.textContent) === withoutState(label); }));
    return found || (box.getAttribute('role') === 'dialog' ? buttons[0] : box.querySelector('h1') || buttons[0]);
  }

  function rebuild(root, d) {
    var active = document.activeElement;
    var focusedLabel = active && root.contains(active) ? active.textContent : '';
    root.textContent = '';
    var box = document.createElement(d.dialog ? 'section' : 'main');
    if (d.dialog) {
      box.setAttribute('role', 'dialog');
      box.setAttribute('aria-modal', 'true');
      box.setAttribute('aria-label', d.dialog);
      if (d.lang) box.lang = d.lang;
    }
    var buttons = 0;
    d.items.forEach(function (item) {
      box.appendChild(element(item, item.k === 'b' ? pressButton(buttons++) : null));
    });
    root.appendChild(box);
    // Into a new dialog; back to where the focus was under a dialog that
    // closed; else, where the focus was in the mirror, to the same control.
    var target = null;
    if (d.dialog !== shown.dialog) {
      var under = -1;
      for (var i = opened.length - 1; i >= 0 && under < 0; i--) if (opened[i].under === d.dialog) under = i;
      if (under >= 0) {
        target = focusTarget(box, opened[under].label);
        opened.length = under;
      } else if (d.dialog) {
        opened.push({ under: shown.dialog, label: focusedLabel });
        target = focusTarget(box, '');
      } else {
        opened.length = 0;   // every dialog closed at once (a new screen)
        target = focusedLabel ? focusTarget(box, focusedLabel) : null;
      }
    } else if (focusedLabel) {
      target = focusTarget(box, focusedLabel);
    }
    if (target) target.focus();
    shown.dialog = d.dialog;
  }

  function announce(id, text, lang) {
    var region = document.getElementById(id);
    if (!region) return;
    if (lang) region.lang = lang; else region.removeAttribute('lang');
    region.textContent = text;
  }

  ov.mirror = function (json) {
    var d = JSON.parse(json);
    var root = mirrorRoot();
    var structure = JSON.stringify([d.dialog, d.lang, d.items.map(function (i) {
      return i.k === 'c' ? 'c' : [i.k, i.t, i.s, i.d, i.l];
    })]);
    if (structure === shown.structure) {
      var clocks = root.querySelectorAll('[role=timer]'), n = 0;
      d.items.forEach(function (i) { if (i.k === 'c' && clocks[n]) clocks[n++].textContent = i.t; });
    } else {
      shown.structure = structure;
      rebuild(root, d);
    }
    if (d.announce !== shown.announce) {
      shown.announce = d.announce;
      announce('ov-feedback', d.announce, '');
    }
    if (d.status !== shown.status) {
      shown.status = d.status;
      announce('ov-status', d.status, d.statusLang);
    }
  };
})(Module.ovelta);
