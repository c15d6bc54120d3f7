#include "LinkJudge.h"

#include "QtTestLoop.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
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

// Finds the links and puts a mark of the judge's own in the view's corner,
// whose colour tells which drawing a shot of the widget shows.
constexpr std::string_view kInkStart = R"((function () {
  var links = Array.prototype.slice.call(document.querySelectorAll(
    'a.web-link, a.email-link, a.tel-link, a[href^="http"], a[href^="mailto"], a[href^="tel"]'));
  var mark = document.getElementById('ink-judge-mark');
  if (!mark) {
    mark = document.documentElement.appendChild(document.createElement('div'));
    mark.id = 'ink-judge-mark';
  }
  mark.setAttribute('style', 'all: initial !important; display: block !important; position: fixed !important;'
    + ' left: 0 !important; bottom: 0 !important; width: 12px !important; height: 12px !important;'
    + ' z-index: 2147483647 !important; background: #808080 !important;');
  window.inkJudge = {links: links, mark: mark, styles: new Map()};
  return String(links.length);
})())";

// Shows link `i` in the view as it is (hidden false) or with its letters
// transparent, without its underline either way, and colours the mark; answers the
// boxes of the link's letters and the mark, in the view's px, as JSON.
constexpr std::string_view kInkStep = R"((function (i, hidden, colour) {
  var judge = window.inkJudge;
  var link = judge.links[i];
  var all = [link].concat(Array.prototype.slice.call(link.querySelectorAll('*')));
  judge.styles.forEach(function (style, element) {
    if (style === null) { element.removeAttribute('style'); } else { element.setAttribute('style', style); }
  });
  judge.styles.clear();
  if (!hidden) {
    window.scrollTo(0, 0);
    link.scrollIntoView({block: 'center', inline: 'center'});
  }
  // The underline, drawn in the letters' colour, is no letter: it goes
  // from both drawings.
  all.forEach(function (e) {
    judge.styles.set(e, e.getAttribute('style'));
    e.style.setProperty('text-decoration-line', 'none', 'important');
    if (hidden) {
      e.style.setProperty('color', 'transparent', 'important');
      e.style.setProperty('-webkit-text-fill-color', 'transparent', 'important');
    }
  });
  judge.mark.style.setProperty('background', colour, 'important');
  var boxes = [];
  var walker = document.createTreeWalker(link, NodeFilter.SHOW_TEXT);
  while (walker.nextNode()) {
    var node = walker.currentNode;
    for (var c = 0; c < node.data.length;) {
      var units = node.data.codePointAt(c) > 0xFFFF ? 2 : 1;
      if (!/^[\s\u200B-\u200F\u2060\uFEFF]$/.test(node.data.substr(c, units))) {
        var range = document.createRange();
        range.setStart(node, c);
        range.setEnd(node, c + units);
        var rect = range.getBoundingClientRect();
        if (rect.width > 0 && rect.height > 0) {
          boxes.push([Math.floor(rect.left), Math.floor(rect.top), Math.ceil(rect.right), Math.ceil(rect.bottom),
                      node.data.substr(c, units)]);
        }
      }
      c += units;
    }
  }
  var m = judge.mark.getBoundingClientRect();
  return JSON.stringify({href: link.getAttribute('href'), boxes: boxes,
                         mark: [Math.round(m.left + m.width / 2), Math.round(m.top + m.height / 2)]});
}))";

double relativeLuminance(const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The least contrast of a letter's pixel against what is behind it that
// the reader sees.
constexpr double kSeen = 3;

bool closeColours(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 && std::abs(a.blue() - b.blue()) < 8;
}

struct InkShot {
    QJsonObject answer;
    QImage image;
};

// Runs the step and takes a shot of the widget once it shows the drawing
// the step asked for (the mark in its colour, new for each shot).
std::optional<InkShot> inkShot(platform::WebView& view, QWidget& widget, int link, bool hidden) {
    // A colour the mark had in no shot just before, the last judge's either.
    static int shots = 0;
    const QColor colour = QColor::fromHsv((++shots * 67) % 360, 255, 255);
    const platform::WebView::ScriptResult step =
        runScript(view, std::string(kInkStep) + "(" + std::to_string(link) + ", " +
                            (hidden ? "true" : "false") + ", '" + colour.name().toStdString() + "')");
    if (!step.ok) {
        return std::nullopt;
    }
    InkShot shot;
    shot.answer = QJsonDocument::fromJson(QByteArray::fromStdString(step.value)).object();
    const QJsonArray mark = shot.answer.value(QStringLiteral("mark")).toArray();
    const QPoint at(mark.at(0).toInt(), mark.at(1).toInt());
    const bool drawn = runUntil([&] {
        shot.image = widget.grab().toImage();
        return shot.image.rect().contains(at) && closeColours(shot.image.pixelColor(at), colour);
    });
    if (!drawn) {
        return std::nullopt;
    }
    return shot;
}

} // namespace

std::string judgeLinkInk(platform::WebView& view, QWidget& widget) {
    if (!waitForLayout(view)) {
        return "the page was never laid out";
    }
    const platform::WebView::ScriptResult start = runScript(view, std::string(kInkStart));
    if (!start.ok) {
        return "the judge failed: " + start.error;
    }
    const int links = std::stoi(start.value.empty() ? "0" : start.value);
    if (links == 0) {
        return "the page has no link out of it";
    }
    std::string verdict;
    for (int link = 0; link < links && verdict.empty(); ++link) {
        const std::optional<InkShot> shown = inkShot(view, widget, link, false);
        const std::optional<InkShot> bare = inkShot(view, widget, link, true);
        if (!shown || !bare) {
            return "the view never showed the judge's drawing";
        }
        const std::string name = "link " + std::to_string(link) + " (" +
                                 shown->answer.value(QStringLiteral("href")).toString().toStdString() + ")";
        const QJsonArray boxes = shown->answer.value(QStringLiteral("boxes")).toArray();
        if (boxes.isEmpty()) {
            verdict = name + ": no letter of it is laid out";
        }
        int judged = 0;
        for (const QJsonValue& value : boxes) {
            const QJsonArray box = value.toArray();
            const QRect letter = QRect(QPoint(box.at(0).toInt(), box.at(1).toInt()),
                                       QPoint(box.at(2).toInt() - 1, box.at(3).toInt() - 1))
                                     .intersected(shown->image.rect());
            if (letter.isEmpty()) {
                continue;
            }
            ++judged;
            double most = 1;
            for (int y = letter.top(); y <= letter.bottom(); ++y) {
                for (int x = letter.left(); x <= letter.right(); ++x) {
                    most = std::max(most, contrast(shown->image.pixelColor(x, y), bare->image.pixelColor(x, y)));
                }
            }
            if (most < kSeen) {
                verdict = name + ": its letter '" + box.at(4).toString().toStdString() + "' at " +
                          std::to_string(letter.x()) + "," + std::to_string(letter.y()) +
                          " stands out by a contrast of " + std::to_string(most) + " at most";
                break;
            }
        }
        if (verdict.empty() && judged == 0 && !boxes.isEmpty()) {
            verdict = name + ": no letter of it lies in the view";
        }
    }
    runScript(view, std::string(kInkStep) + "(0, false, '#808080')");
    return verdict;
}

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
