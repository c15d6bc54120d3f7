// The scripts that chapter pages carry: the fade function in the head of the
// application's pages, and at the end of their body the click handler with
// the functions that select, highlight and bookmark text sections, which the
// application calls by name.
#include "scripture/writer/ALSDisplayWriter.h"

void ALSDisplayWriter::writeJavaScript(std::string& builder, ALSBookCollection* /*bookCollection*/, ALSBook* /*book*/,
                                       ALSChapter* /*chapter*/) {
    addLine(builder, "");
    addLine(builder, R"(<script type="text/javascript">)");
    addLine(builder, "");
    if (isApp()) {
        writeJavaScriptForApp(builder);
    }
    // Leaves out: the scripts of exported web pages (audio timings, note
    // popups, chapter menu) and e-books, which have none.
    addLine(builder, "");
    addLine(builder, "</script>");
}

void ALSDisplayWriter::writeJavaScriptForApp(std::string& builder) {
    writeJavaScriptFadeFunction(builder);
}

void ALSDisplayWriter::writeJavaScriptFadeFunction(std::string& builder) {
    // Every 50 ms the colour moves one step from the start towards the end
    // colour; after the last step the element takes the final colour.
    static constexpr std::string_view kLines[] = {
        "function fade(element, startcolor, endcolor, finalcolor, time_elapsed) {",
        "    if (!element) { return; }",
        "    var interval = 50;",
        "    var steps = time_elapsed / interval;",
        "    var red_change = (startcolor[0] - endcolor[0]) / steps;",
        "    var green_change = (startcolor[1] - endcolor[1]) / steps;",
        "    var blue_change = (startcolor[2] - endcolor[2]) / steps;",
        "    var currentcolor = startcolor;",
        "    var stepcount = 0;",
        "    var timer = setInterval(function() {",
        "        currentcolor[0] = currentcolor[0] - red_change;",
        "        currentcolor[1] = currentcolor[1] - green_change;",
        "        currentcolor[2] = currentcolor[2] - blue_change;",
        "        var displaycolor = [parseInt(currentcolor[0]), parseInt(currentcolor[1]), "
        "parseInt(currentcolor[2])];",
        "        element.style.backgroundColor = 'rgb(' + displaycolor.toString() + ')';",
        "        stepcount += 1;",
        "        if (stepcount >= steps) {",
        "            element.style.backgroundColor = finalcolor;",
        "            clearInterval(timer);",
        "        }",
        "    }, interval);",
        "}",
    };
    addLines(builder, kLines);
}

void ALSDisplayWriter::writeJavaScriptToAddClickTextListeners(std::string& builder) {
    addFunctionOnClickText(builder);
    // Only the sections present when the page parses this script get the
    // listener; the page's classes are the only state the functions keep.
    static constexpr std::string_view kLines[] = {
        "var els;",
        "var i;",
        "els = document.getElementsByTagName('div');",
        "for (i = 0; i < els.length; i++) {",
        "    if (els[i].className.indexOf('seltxt') >= 0 && els[i].id != '') {",
        "        els[i].addEventListener('click', onClickText, false);",
        "    }",
        "}",
        "function modifyClassOfElements(id, clsName, select) {",
        "    var found = modifyClassOfElement(id, clsName, select);",
        "    for (var code = 97; code <= 122; code++) {",
        "        if (!modifyClassOfElement(id + String.fromCharCode(code), clsName, select)) {",
        "            break;",
        "        }",
        "    }",
        "    return found;",
        "}",
        "function modifyClassOfElement(id, clsName, select) {",
        "    var el = document.getElementById(id);",
        "    var found = !!el;",
        "    var part = 1;",
        "    while (el) {",
        "        if (select) {",
        "            if (el.className.indexOf(clsName) < 0) {",
        "                el.className = clsName + ' ' + el.className;",
        "            }",
        "        } else {",
        "            el.className = el.className.replace(clsName, '');",
        "        }",
        "        el = document.getElementById(id + '+' + part);",
        "        part++;",
        "    }",
        "    return found;",
        "}",
        "function isSelectableText(target) {",
        "    return typeof target.className === 'string' && target.className.indexOf('seltxt') >= 0;",
        "}",
        "function isClickable(target) {",
        "    return target.tagName === 'A';",
        "}",
        "function selectElements(id) {",
        "    modifyClassOfElements(id, 'selected', true);",
        "}",
        "function deselectElements(id) {",
        "    modifyClassOfElements(id, 'selected', false);",
        "}",
        "function deselectAllElements() {",
        "    var divs = document.getElementsByTagName('div');",
        "    for (var d = 0; d < divs.length; d++) {",
        "        if (divs[d].id != '') {",
        "            divs[d].className = divs[d].className.replace('selected', '');",
        "        }",
        "    }",
        "}",
        "function highlightElements(id, penIndex) {",
        "    modifyClassOfElements(id, 'hlp' + penIndex, true);",
        "}",
        "function removeHighlightingFromElements(id) {",
        "    for (var penIndex = 0; penIndex <= 9; penIndex++) {",
        "        modifyClassOfElements(id, 'hlp' + penIndex, false);",
        "    }",
        "}",
        "function removeIdSuffixes(id) {",
        "    var plus = id.indexOf('+');",
        "    if (plus > 0) {",
        "        id = id.substring(0, plus);",
        "    }",
        "    var number = id.match(/\\d+(-\\d+)?/);",
        "    if (number) {",
        "        id = id.substring(0, number.index + number[0].length);",
        "    }",
        "    return id;",
        "}",
        // Built from elements, not markup, so no value can add markup.
        "function addBookmark(sectionId, linkIndex) {",
        "    var container = document.getElementById('bookmarks' + sectionId);",
        "    if (!container) { return; }",
        "    var bookmark = document.createElement('span');",
        "    bookmark.id = 'bookmark' + linkIndex;",
        "    var link = document.createElement('a');",
        "    link.setAttribute('href', 'B-' + linkIndex);",
        "    var image = document.createElement('img');",
        "    image.setAttribute('src', 'ic_bookmark_24_red.png');",
        "    image.setAttribute('class', 'annotation-bookmark');",
        "    link.appendChild(image);",
        "    bookmark.appendChild(link);",
        "    container.appendChild(bookmark);",
        "}",
        "function removeBookmark(index) {",
        "    var bookmark = document.getElementById('bookmark' + index);",
        "    if (bookmark) {",
        "        bookmark.parentNode.removeChild(bookmark);",
        "    }",
        "}",
    };
    addLines(builder, kLines);
}

void ALSDisplayWriter::addFunctionOnClickText(std::string& builder) {
    // Reports the tapped section by loading an address; a tap on a link is
    // left to the link.
    static constexpr std::string_view kLines[] = {
        "function onClickText(e) {",
        "    var target = e.target;",
        "    while (target && !isSelectableText(target) && !isClickable(target)) {",
        "        target = target.parentNode;",
        "    }",
        "    if (target && isSelectableText(target)) {",
        "        var id = removeIdSuffixes(target.id);",
        "        if (target.className.indexOf('selected') < 0) {",
        "            window.location = 'SELECT-' + id;",
        "        } else {",
        "            window.location = 'DESELECT-' + id;",
        "        }",
        "    }",
        "}",
    };
    addLines(builder, kLines);
}
