// The reader's click belongs to a link out of the page (a web, e-mail or
// telephone address) only where it lands on one of the link's characters
// that shows something: drawn, in a colour that stands out from a ground
// of the link's own. A click anywhere else on the link's box goes to what
// lies beneath it, as if the link were not there: a link that a page's
// styles or fonts make larger than its words, or draw unseen, takes no
// click meant for the text around it. Every element that would leave the
// page is judged (HTML links, image maps' areas, SVG links, in shadow trees
// too); only HTML links have words to click. The engine's own click for a
// key pressed on the link that has the focus goes on to the program, which
// asks the reader as for any click. Runs apart from the page's own scripts,
// before them, and judges only the reader's own clicks.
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

  var svgNamespace = 'http://www.w3.org/2000/svg';
  var htmlNamespace = 'http://www.w3.org/1999/xhtml';

  // The protocol of the address a click on the element would leave for:
  // an HTML link or image map's area, or an SVG link; '' for any other.
  function protocolOf(element) {
    if (element.nodeType !== Node.ELEMENT_NODE) {
      return '';
    }
    if (element.namespaceURI === htmlNamespace && (element.localName === 'a' || element.localName === 'area')) {
      return element.hasAttribute('href') ? element.protocol : '';
    }
    if (element.namespaceURI === svgNamespace && element.localName === 'a') {
      var written = element.getAttribute('href');
      if (written === null) {
        written = element.getAttributeNS('http://www.w3.org/1999/xlink', 'href');
      }
      if (written === null) {
        return '';
      }
      try {
        return new URL(written, element.baseURI).protocol;
      } catch (e) {
        return '';
      }
    }
    return '';
  }

  function isOutsideLink(element) {
    return outsideProtocols.indexOf(protocolOf(element)) >= 0;
  }

  // Only an HTML link has words the reader can be shown to click: an SVG
  // link and an image map's area are shapes and parts of pictures, which
  // may look like anything.
  function hasWords(link) {
    return link.namespaceURI === htmlNamespace && link.localName === 'a';
  }

  // The element around the node, across the edges of shadow trees.
  function around(node) {
    return node.parentNode || node.host || null;
  }

  function outsideLinkAround(node) {
    for (var at = node; at; at = around(at)) {
      if (isOutsideLink(at)) {
        return at;
      }
    }
    return null;
  }

  // The link out of the page on the event's way, inside shadow trees too,
  // where its target stands for their host.
  function outsideLinkOnPath(event) {
    var path = event.composedPath();
    for (var i = 0; i < path.length; ++i) {
      if (isOutsideLink(path[i])) {
        return path[i];
      }
    }
    return null;
  }

  // The element that has the keyboard's focus, inside shadow trees too.
  function focusedElement() {
    var focused = document.activeElement;
    while (focused && focused.shadowRoot && focused.shadowRoot.activeElement) {
      focused = focused.shadowRoot.activeElement;
    }
    return focused;
  }

  // The colour's red, green, blue and alpha, from the engine's "rgb()" or
  // "rgba()"; null for any other form.
  function channels(color) {
    var parts = /^rgba?\(([\d.]+),\s*([\d.]+),\s*([\d.]+)(?:,\s*([\d.]+))?\)$/.exec(color);
    if (!parts) {
      return null;
    }
    return [Number(parts[1]), Number(parts[2]), Number(parts[3]), parts[4] === undefined ? 1 : Number(parts[4])];
  }

  function luminance(rgb) {
    var sum = 0;
    var weights = [0.2126, 0.7152, 0.0722];
    for (var i = 0; i < 3; ++i) {
      var c = rgb[i] / 255;
      sum += weights[i] * (c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
  }

  // Whether a computed value does nothing: 'none' (or the word given), or
  // a property this engine does not know.
  function isNone(value, nothing) {
    return value === undefined || value === '' || value === (nothing || 'none');
  }

  // The least contrast between a link's letters and their ground that
  // counts as shown.
  var leastContrast = 3;

  function contrast(one, other) {
    var lighter = Math.max(luminance(one), luminance(other));
    var darker = Math.min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
  }

  // Whether the letters of the element's own text show: drawn opaque, on an
  // opaque ground of their element's own (the only ground known to lie
  // right beneath them, wherever the element is laid), far enough from it,
  // in its first line and letter too, with nothing around that fades,
  // filters, blends, masks or clips them. A link whose paint is not known
  // to show takes no click.
  function lettersShow(element) {
    var style = getComputedStyle(element);
    if (style.visibility !== 'visible' || style.webkitTextStrokeWidth !== '0px' ||
        !isNone(style.backgroundImage) || style.backgroundClip === 'text' || style.webkitBackgroundClip === 'text') {
      return false;
    }
    var ground = channels(style.backgroundColor);
    if (!ground || ground[3] < 1) {
      return false;
    }
    var pseudos = ['', '::first-line', '::first-letter'];
    for (var p = 0; p < pseudos.length; ++p) {
      var drawn = pseudos[p] ? getComputedStyle(element, pseudos[p]) : style;
      var text = channels(drawn.color);
      var fill = channels(drawn.webkitTextFillColor);
      if (!text || !fill || text[3] < 1 || fill[3] < 1 || contrast(text, ground) < leastContrast ||
          contrast(fill, ground) < leastContrast) {
        return false;
      }
    }
    for (var up = element; up; up = around(up)) {
      if (up.nodeType !== Node.ELEMENT_NODE) {
        continue;
      }
      var own = getComputedStyle(up);
      if (Number(own.opacity) < 1 || !isNone(own.filter) || !isNone(own.mixBlendMode, 'normal') ||
          !isNone(own.clipPath) || !isNone(own.webkitMaskImage) || !isNone(own.backdropFilter)) {
        return false;
      }
    }
    return true;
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
    if (!hasWords(link)) {
      return false;
    }
    var walker = document.createTreeWalker(link, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      var node = walker.currentNode;
      if (!lettersShow(node.parentElement)) {
        continue;
      }
      var style = getComputedStyle(node.parentElement);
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
    var link = outsideLinkOnPath(event);
    if (!link || onWords(link, event.clientX, event.clientY)) {
      return;
    }
    // The engine's own click for a key (Enter on the link that has the
    // focus) is at no place on the page: it goes on to the gate, which asks
    // the reader as for any click.
    var focused = focusedElement();
    if (event.type === 'click' && event.detail === 0 && focused && (focused === link || link.contains(focused))) {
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

  // Every page's links to such addresses have a ground and colours of the
  // program's, which a page that paints its own (in the same cascade layer,
  // by a rule that names them more closely) keeps: a link on a page of no
  // style of the program's shows too, and takes clicks on its words.
  try {
    var written = ':where(a[href^="http:" i], a[href^="https:" i], a[href^="mailto:" i], a[href^="tel:" i])';
    var paint = new CSSStyleSheet();
    paint.replaceSync('@layer link-bounds { ' + written + ' { color: #0b3d91 !important;' +
      ' background-color: #f0f0f0 !important; -webkit-text-fill-color: #0b3d91 !important; } ' + written +
      ' * { color: inherit !important; background-color: inherit !important;' +
      ' -webkit-text-fill-color: inherit !important; } }');
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([paint]);
  } catch (e) {}

  window.addEventListener('click', judge, true);
  window.addEventListener('auxclick', judge, true);
})();
