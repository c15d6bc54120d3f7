var els;
var i;
els = document.getElementsByTagName('div');
for (i = 0; i < els.length; i++) {
    if (els[i].className.indexOf('seltxt') >= 0 && els[i].id != '') {
        els[i].addEventListener('click', onClickText, false);
    }
}
// Verses run inline inside their paragraph, so a click can land between
// them (in the gap between two lines, or beside a short last line); such a
// click takes the verse on whose lines it fell, or the nearest on that line.
document.addEventListener('click', function (e) {
    for (var node = e.target; node && node.nodeType === 1; node = node.parentNode) {
        if (isSelectableText(node) || isClickable(node)) {
            return;
        }
    }
    var nearest = nearestSelectableText(e.target, e.clientX, e.clientY);
    if (nearest) {
        onClickText({ target: nearest });
    }
}, false);
function nearestSelectableText(container, x, y) {
    if (!container || !container.getElementsByTagName) {
        return null;
    }
    var divs = container.getElementsByTagName('div');
    var best = null;
    var bestDy = Infinity;
    var bestDx = Infinity;
    for (var d = 0; d < divs.length; d++) {
        if (!isSelectableText(divs[d]) || divs[d].id == '') {
            continue;
        }
        var rects = divs[d].getClientRects();
        for (var r = 0; r < rects.length; r++) {
            var rect = rects[r];
            var dy = y < rect.top ? rect.top - y : (y > rect.bottom ? y - rect.bottom : 0);
            var dx = x < rect.left ? rect.left - x : (x > rect.right ? x - rect.right : 0);
            // Within a line's height of the line: the gap between lines.
            if (dy > rect.height) {
                continue;
            }
            if (dy < bestDy || (dy === bestDy && dx < bestDx)) {
                best = divs[d];
                bestDy = dy;
                bestDx = dx;
            }
        }
    }
    return best;
}
function modifyClassOfElements(id, clsName, select) {
    var found = modifyClassOfElement(id, clsName, select);
    for (var code = 97; code <= 122; code++) {
        if (!modifyClassOfElement(id + String.fromCharCode(code), clsName, select)) {
            break;
        }
    }
    return found;
}
function modifyClassOfElement(id, clsName, select) {
    var el = document.getElementById(id);
    var found = !!el;
    var part = 1;
    while (el) {
        if (select) {
            if (el.className.indexOf(clsName) < 0) {
                el.className = clsName + ' ' + el.className;
            }
        } else {
            el.className = el.className.replace(clsName, '');
        }
        el = document.getElementById(id + '+' + part);
        part++;
    }
    return found;
}
function isSelectableText(target) {
    return typeof target.className === 'string' && target.className.indexOf('seltxt') >= 0;
}
function isClickable(target) {
    return target.tagName === 'A';
}
function selectElements(id) {
    modifyClassOfElements(id, 'selected', true);
}
function deselectElements(id) {
    modifyClassOfElements(id, 'selected', false);
}
function deselectAllElements() {
    var divs = document.getElementsByTagName('div');
    for (var d = 0; d < divs.length; d++) {
        if (divs[d].id != '') {
            divs[d].className = divs[d].className.replace('selected', '');
        }
    }
}
function highlightElements(id, penIndex) {
    modifyClassOfElements(id, 'hlp' + penIndex, true);
}
function removeHighlightingFromElements(id) {
    for (var penIndex = 0; penIndex <= 9; penIndex++) {
        modifyClassOfElements(id, 'hlp' + penIndex, false);
    }
}
function removeIdSuffixes(id) {
    var plus = id.indexOf('+');
    if (plus > 0) {
        id = id.substring(0, plus);
    }
    var number = id.match(/\d+(-\d+)?/);
    if (number) {
        id = id.substring(0, number.index + number[0].length);
    }
    return id;
}
function addBookmark(sectionId, linkIndex) {
    var container = document.getElementById('bookmarks' + sectionId);
    if (!container) { return; }
    var bookmark = document.createElement('span');
    bookmark.id = 'bookmark' + linkIndex;
    var link = document.createElement('a');
    link.setAttribute('href', 'B-' + linkIndex);
    var image = document.createElement('img');
    image.setAttribute('src', 'ic_bookmark_24_red.png');
    image.setAttribute('class', 'annotation-bookmark');
    link.appendChild(image);
    bookmark.appendChild(link);
    container.appendChild(bookmark);
    // A verse marked as not saved marks the bookmarks it gains too.
    var verse = document.getElementById(sectionId);
    if (verse && verse.classList.contains('unsaved')) {
        container.classList.add('unsaved');
        container.setAttribute('title', verse.getAttribute('title'));
    }
}
// Marks the verses whose bookmarks, highlights or notes are not saved yet,
// and only those: a dashed line around every part of each verse and around
// its bookmarks, if it has any, dark on a light band so that it shows on any background.
function markUnsaved(ids) {
    if (!document.unsavedMarks) {
        document.unsavedMarks = new CSSStyleSheet();
        document.unsavedMarks.replaceSync('.unsaved { outline: 2px dashed #000000; outline-offset: 1px;' +
            ' box-shadow: 0 0 0 3px #ffffff; }');
        document.adoptedStyleSheets = document.adoptedStyleSheets.concat([document.unsavedMarks]);
    }
    var marked = document.querySelectorAll('.unsaved');
    for (var m = 0; m < marked.length; m++) {
        marked[m].classList.remove('unsaved');
        marked[m].removeAttribute('title');
    }
    for (var i = 0; i < ids.length; i++) {
        modifyClassOfElements(ids[i], 'unsaved', true);
        var bookmarks = document.getElementById('bookmarks' + ids[i]);
        if (bookmarks && bookmarks.firstElementChild) {
            bookmarks.classList.add('unsaved');
        }
    }
    marked = document.querySelectorAll('.unsaved');
    for (var n = 0; n < marked.length; n++) {
        marked[n].setAttribute('title', 'Not saved yet');
    }
}
function removeBookmark(index) {
    var bookmark = document.getElementById('bookmark' + index);
    if (bookmark) {
        bookmark.parentNode.removeChild(bookmark);
    }
}
