// The reader's click belongs to a link out of the page (a web, e-mail or
// telephone address) only where it lands on one of the link's characters
// that shows something. A click anywhere else on the link's box goes to
// what lies beneath it, as if the link were not there: a link that a page's
// styles or fonts make larger than its words takes no click meant for the
// text around it. Runs apart from the page's own scripts, before them, and
// judges only the reader's own clicks.
(function () {
  'use strict';
  var outsideProtocols = ['http:', 'https:', 'mailto:', 'tel:'];
  // Blanks take space and show nothing; so do the braille blank and the
  // Hangul fillers in many fonts.
  var blank = /^[\s\u2800\u115F\u1160\u3164\uFFA0]$/u;
  // Characters that show nothing of their own: zero-width and other
  // ignorable characters, controls, and marks, which show on what they
  // follow.
  var inkless = /^[\p{Default_Ignorable_Code_Point}\p{Cc}\p{Mn}\p{Me}]$/u;
  // How far a character's box reaches from its middle, in its font size:
  // as far as a text font's widest and tallest glyphs, whatever a font says.
  var mostHalfWidth = 1;
  var mostHalfHeight = 0.75;
  // A blank between two words of the link, as wide as half an em at most.
  var mostHalfBlank = 0.25;
  // The reader's aim: a click this close to a character is on it.
  var aim = 2;

  function isOutsideLink(element) {
    return element.localName === 'a' && element.hasAttribute('href') &&
           outsideProtocols.indexOf(element.protocol) >= 0;
  }

  function outsideLinkAround(node) {
    for (var at = node; at; at = at.parentNode) {
      if (at.nodeType === Node.ELEMENT_NODE && isOutsideLink(at)) {
        return at;
      }
    }
    return null;
  }

  function within(rect, halfWidth, halfHeight, x, y) {
    var middleX = (rect.left + rect.right) / 2;
    var middleY = (rect.top + rect.bottom) / 2;
    return Math.abs(x - middleX) <= Math.min(rect.width / 2, halfWidth) + aim &&
           Math.abs(y - middleY) <= Math.min(rect.height / 2, halfHeight) + aim;
  }

  // Whether the point (in the view) lies on a character of the link that
  // shows, or on a blank between two words of a link that shows some.
  function onWords(link, x, y) {
    var range = document.createRange();
    var onBlank = false;
    var shows = false;
    var walker = document.createTreeWalker(link, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      var node = walker.currentNode;
      var style = getComputedStyle(node.parentElement);
      if (style.visibility !== 'visible') {
        continue;
      }
      var size = parseFloat(style.fontSize) || 0;
      var text = node.data;
      for (var i = 0; i < text.length;) {
        var character = String.fromCodePoint(text.codePointAt(i));
        var isBlank = blank.test(character);
        if (isBlank || !inkless.test(character)) {
          range.setStart(node, i);
          range.setEnd(node, i + character.length);
          var rects = range.getClientRects();
          for (var r = 0; r < rects.length; ++r) {
            if (rects[r].width <= 0 || rects[r].height <= 0) {
              continue;
            }
            var hit = within(rects[r], (isBlank ? mostHalfBlank : mostHalfWidth) * size, mostHalfHeight * size, x, y);
            if (isBlank) {
              onBlank = onBlank || hit;
            } else if (hit) {
              return true;
            } else {
              shows = true;
            }
          }
        }
        i += character.length;
      }
    }
    return shows && onBlank;
  }

  // What the click would have landed on without the link: the topmost
  // element at the point that stands in no link out of the page, or a
  // character of another such link.
  function beneath(link, x, y) {
    var stack = document.elementsFromPoint(x, y);
    for (var i = 0; i < stack.length; ++i) {
      var around = outsideLinkAround(stack[i]);
      if (!around) {
        return stack[i];
      }
      if (around !== link && onWords(around, x, y)) {
        return stack[i];
      }
    }
    return null;
  }

  function judge(event) {
    if (!event.isTrusted) {
      return;
    }
    // A link whose address the engine cannot read is no outside link here
    // (its protocol reads ":"): the click goes on to the view's own guard,
    // which keeps the page and hands the address to the gate to refuse.
    var link = outsideLinkAround(event.target);
    if (!link || onWords(link, event.clientX, event.clientY)) {
      return;
    }
    event.preventDefault();
    event.stopImmediatePropagation();
    var target = beneath(link, event.clientX, event.clientY);
    if (!target) {
      return;
    }
    target.dispatchEvent(new MouseEvent(event.type, {
      bubbles: true, cancelable: true, composed: true, view: window, detail: event.detail,
      screenX: event.screenX, screenY: event.screenY, clientX: event.clientX, clientY: event.clientY,
      ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey, metaKey: event.metaKey,
      button: event.button, buttons: event.buttons
    }));
  }

  window.addEventListener('click', judge, true);
  window.addEventListener('auxclick', judge, true);
})();
