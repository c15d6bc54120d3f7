// Makes every text of a reader's list page read, whatever the edition's
// styles say, as the engine draws it: an element whose text colour reads
// below `minimum` on the ground it lies on takes the program's colour (or
// black or white, whichever reads, where that does not), and one whose font
// does not draw its text takes the program's font. Both are set on the
// element itself with priority, which no style sheet rule outweighs. Runs
// once the page's fonts have loaded, then calls `show`; where it fails, it
// calls `fallBack`, which gives the page the program's own look.
// `inkShare` is the part of an ink box a font's glyph must fill of the
// program font's own, in both directions, and `farthestInk` how far from
// its place it may reach, in font sizes.
(function (show, fallBack, preferred, viewGround, minimum, programFamily, inkShare, farthestInk) {
  'use strict';
  var MEASURED_SIZE = 100;

  var canvas = document.createElement('canvas');
  canvas.width = 1;
  canvas.height = 1;
  var context = canvas.getContext('2d', {willReadFrequently: true});

  // Any colour the engine knows, as [r, g, b, a] (a from 0 to 1).
  function colourOf(text) {
    context.clearRect(0, 0, 1, 1);
    context.fillStyle = 'rgba(0, 0, 0, 0)';
    context.fillStyle = text;
    context.fillRect(0, 0, 1, 1);
    var pixel = context.getImageData(0, 0, 1, 1).data;
    return [pixel[0], pixel[1], pixel[2], pixel[3] / 255];
  }

  function over(top, under) {
    var a = top[3];
    return [top[0] * a + under[0] * (1 - a), top[1] * a + under[1] * (1 - a), top[2] * a + under[2] * (1 - a), 1];
  }

  function channel(value) {
    var c = value / 255;
    return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
  }

  function luminance(rgb) {
    return 0.2126 * channel(rgb[0]) + 0.7152 * channel(rgb[1]) + 0.0722 * channel(rgb[2]);
  }

  function contrast(first, second) {
    var a = luminance(first);
    var b = luminance(second);
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  }

  // What the element's text lies on: its own background and those of the
  // elements around it, down to the first opaque one, or the view's.
  function groundOf(element) {
    var layers = [];
    for (var e = element; e; e = e.parentElement) {
      var layer = colourOf(getComputedStyle(e).backgroundColor);
      if (layer[3] > 0) {
        layers.push(layer);
        if (layer[3] >= 1) {
          break;
        }
      }
    }
    var ground = viewGround.concat([1]);
    for (var i = layers.length - 1; i >= 0; i--) {
      ground = over(layers[i], ground);
    }
    return ground;
  }

  var SKIPPED = {SCRIPT: 1, STYLE: 1, TEMPLATE: 1, NOSCRIPT: 1};

  function ownText(element) {
    var text = '';
    for (var node = element.firstChild; node; node = node.nextSibling) {
      if (node.nodeType === Node.TEXT_NODE) {
        text += node.data;
      }
    }
    return text.trim();
  }

  function textElements() {
    if (!document.body) {
      return [];
    }
    var all = [document.body].concat(Array.prototype.slice.call(document.body.querySelectorAll('*')));
    return all.filter(function (element) { return !SKIPPED[element.tagName] && ownText(element) !== ''; });
  }

  function readableColours(elements) {
    elements.forEach(function (element) {
      var ground = groundOf(element);
      var text = over(colourOf(getComputedStyle(element).color), ground);
      if (contrast(text, ground) >= minimum) {
        return;
      }
      var choice = preferred;
      if (contrast(choice, ground) < minimum) {
        choice = contrast([0, 0, 0], ground) >= contrast([255, 255, 255], ground) ? [0, 0, 0] : [255, 255, 255];
      }
      element.style.setProperty('color', 'rgb(' + choice.slice(0, 3).map(Math.round).join(', ') + ')', 'important');
    });
  }

  function fontOf(style, family) {
    return style.fontStyle + ' ' + style.fontWeight + ' ' + MEASURED_SIZE + 'px ' + family;
  }

  var graphemes = typeof Intl !== 'undefined' && Intl.Segmenter ? new Intl.Segmenter(undefined, {granularity: 'grapheme'}) : null;

  function piecesOf(text) {
    var pieces = {};
    if (graphemes) {
      for (var part of graphemes.segment(text)) {
        pieces[part.segment] = true;
      }
    } else {
      for (var c of text) {
        pieces[c] = true;
      }
    }
    return Object.keys(pieces);
  }

  var inks = {};
  function inkOf(font, piece) {
    var key = font + '\u0000' + piece;
    if (!inks[key]) {
      context.font = font;
      var m = context.measureText(piece);
      inks[key] = {
        left: m.actualBoundingBoxLeft, right: m.actualBoundingBoxRight,
        up: m.actualBoundingBoxAscent, down: m.actualBoundingBoxDescent, advance: m.width
      };
    }
    return inks[key];
  }

  // Whether the font draws each piece of the text with ink near its place,
  // at least a share of what the program's font draws for it.
  function draws(font, programFont, text) {
    var far = farthestInk * MEASURED_SIZE;
    return piecesOf(text).every(function (piece) {
      var own = inkOf(programFont, piece);
      var ownWidth = own.left + own.right;
      var ownHeight = own.up + own.down;
      if (!(ownWidth > 0 && ownHeight > 0)) {
        return true;
      }
      var ink = inkOf(font, piece);
      var width = ink.left + ink.right;
      var height = ink.up + ink.down;
      return width >= ownWidth * inkShare && height >= ownHeight * inkShare &&
        ink.up <= far && ink.down <= far && ink.left <= far && ink.right <= ink.advance + far;
    });
  }

  function readableFonts(elements) {
    elements.forEach(function (element) {
      var style = getComputedStyle(element);
      if (!draws(fontOf(style, style.fontFamily), fontOf(style, programFamily), ownText(element))) {
        element.style.setProperty('font-family', programFamily, 'important');
      }
    });
  }

  function loadFonts(elements) {
    var loads = [];
    var asked = {};
    elements.forEach(function (element) {
      var style = getComputedStyle(element);
      var font = fontOf(style, style.fontFamily);
      if (!asked[font]) {
        asked[font] = true;
        loads.push(document.fonts.load(font, ownText(element)));
      }
    });
    return Promise.allSettled(loads);
  }

  try {
    var elements = textElements();
    readableColours(elements);
    loadFonts(elements).then(function () {
      try {
        readableFonts(elements);
      } catch (e) {
        fallBack();
        return;
      }
      show();
    }, fallBack);
  } catch (e) {
    fallBack();
  }
})
