#include "LinkJudge.h"

#include "QtTestLoop.h"

#include <string_view>

namespace vellumry::test {

namespace {

// Finds the links and their characters' boxes, and the places to look at,
// and leaves window.linkJudgeStep(budget) behind: it looks at that many
// more places and answers "more", or the verdict.
constexpr std::string_view kJudgeStart = R"((function () {
  var near = 8;
  var selector = 'a.web-link, a.email-link, a.tel-link';
  var links = Array.prototype.slice.call(document.querySelectorAll(selector));
  if (links.length === 0) { return 'the page has no link out of it'; }
  var blank = /^\s$/;
  var noInk = /^[\s\u00AD\u034F\u061C\u115F\u1160\u17B4\u17B5\u180B-\u180F\u200B-\u200F\u202A-\u202E\u2060-\u206F\u3164\uFE00-\uFE0F\uFEFF\uFFA0]$/;
  // The boxes of the link's characters, in the page's coordinates.
  function glyphBoxes(link) {
    var boxes = [];
    var blanks = [];
    var walker = document.createTreeWalker(link, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      var node = walker.currentNode;
      var style = getComputedStyle(node.parentElement);
      if (style.visibility !== 'visible') { continue; }
      var size = parseFloat(style.fontSize) || 0;
      for (var i = 0; i < node.data.length;) {
        var units = node.data.codePointAt(i) > 0xFFFF ? 2 : 1;
        var character = node.data.substr(i, units);
        if (!noInk.test(character) || blank.test(character)) {
          var range = document.createRange();
          range.setStart(node, i);
          range.setEnd(node, i + units);
          var rects = range.getClientRects();
          for (var r = 0; r < rects.length; ++r) {
            var b = rects[r];
            if (b.width <= 0 || b.height <= 0) { continue; }
            var cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
            var w = Math.min(b.width, (blank.test(character) ? 0.5 : 2) * size) / 2;
            var h = Math.min(b.height, 2 * size) / 2;
            (blank.test(character) ? blanks : boxes).push({left: cx - w + scrollX, top: cy - h + scrollY,
                                                           right: cx + w + scrollX, bottom: cy + h + scrollY});
          }
        }
        i += units;
      }
    }
    return boxes.length > 0 ? boxes.concat(blanks) : boxes;
  }
  function distance(boxes, x, y) {
    var nearest = Infinity;
    boxes.forEach(function (b) {
      nearest = Math.min(nearest, Math.max(b.left - x, 0, x - b.right, b.top - y, 0, y - b.bottom));
    });
    return nearest;
  }
  window.scrollTo(0, 0);
  var words = links.map(glyphBoxes);
  var boxes = [];
  links.forEach(function (link, index) {
    var own = link.getClientRects();
    for (var r = 0; r < own.length; ++r) {
      boxes.push({index: index, left: own[r].left + scrollX, top: own[r].top + scrollY,
                  right: own[r].right + scrollX, bottom: own[r].bottom + scrollY});
    }
  });
  var root = document.documentElement;
  var height = Math.min(Math.max(root.scrollHeight, innerHeight), 12 * innerHeight);
  var width = Math.min(Math.max(root.scrollWidth, innerWidth), 4 * innerWidth);
  var screens = [];
  for (var top = 0; top < height; top += innerHeight) {
    for (var left = 0; left < width; left += innerWidth) { screens.push([left, top]); }
  }
  // The places to look at on the screen shown, in the page's coordinates:
  // every 8 px, and every 2 px in the band along each link's boxes (what
  // lies within 8 px of its words needs no look).
  function placesShown() {
    var places = [];
    var left = scrollX, top = scrollY, right = scrollX + innerWidth, bottom = scrollY + innerHeight;
    for (var y = top; y < bottom; y += 8) {
      for (var x = left; x < right; x += 8) { places.push(x, y); }
    }
    boxes.forEach(function (b) {
      if (b.bottom < top - 16 || b.top > bottom + 16 || b.right < left - 16 || b.left > right + 16) { return; }
      for (var y = Math.max(b.top - 16, top); y <= Math.min(b.bottom + 16, bottom - 1); y += 2) {
        var edge = y < b.top + 16 || y > b.bottom - 16;
        for (var x = Math.max(b.left - 16, left); x <= Math.min(b.right + 16, right - 1); x += 2) {
          // The grid sees what lies inside.
          if (!edge && x > b.left + 16 && x < b.right - 16) { x = b.right - 16; }
          if (distance(words[b.index], x, y) > near) { places.push(x, y); }
        }
      }
    });
    return places;
  }
  function look(pageX, pageY) {
    var x = pageX - scrollX, y = pageY - scrollY;
    if (x < 0 || y < 0 || x >= innerWidth || y >= innerHeight) { return ''; }
    var element = document.elementFromPoint(x, y);
    var link = element && element.closest(selector);
    if (!link) { return ''; }
    var d = distance(words[links.indexOf(link)], pageX, pageY);
    if (d <= near) { return ''; }
    return link.getAttribute('href').replace(/.*\//, 'link ') + ': a click at ' + Math.round(pageX) + ',' +
           Math.round(pageY) + ' lands on it (' + element.tagName.toLowerCase() + '.' + element.className + '), ' +
           (d === Infinity ? 'and it shows nothing' : Math.round(d) + ' px from its words');
  }
  var screen = 0;
  var places = null;
  var at = 0;
  var found = '';
  window.linkJudgeStep = function (budget) {
    while (!found && screen < screens.length) {
      if (!places) {
        window.scrollTo(screens[screen][0], screens[screen][1]);
        places = placesShown();
        at = 0;
      }
      for (; at < places.length && !found; at += 2) {
        if (budget-- <= 0) { return 'more'; }
        found = look(places[at], places[at + 1]);
      }
      places = null;
      ++screen;
    }
    window.scrollTo(0, 0);
    return found;
  };
  return 'ready';
})())";

// The places the judge looks at in one script.
constexpr std::string_view kStep = "window.linkJudgeStep(2000)";

} // namespace

std::string judgeLinks(platform::WebView& view) {
    if (!waitForLayout(view)) {
        return "the page was never laid out";
    }
    const platform::WebView::ScriptResult start = runScript(view, std::string(kJudgeStart));
    if (start.value != "ready") {
        return start.ok ? start.value : "the judge failed: " + start.error;
    }
    while (true) {
        const platform::WebView::ScriptResult step = runScript(view, std::string(kStep));
        if (!step.ok) {
            return "the judge failed: " + step.error;
        }
        if (step.value != "more") {
            return step.value;
        }
    }
}

} // namespace vellumry::test
