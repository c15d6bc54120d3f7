var els;
var i;
els = document.getElementsByTagName('div');
for (i = 0; i < els.length; i++) {
    if (els[i].className.indexOf('seltxt') >= 0 && els[i].id != '') {
        els[i].addEventListener('click', onClickText, false);
    }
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
}
function removeBookmark(index) {
    var bookmark = document.getElementById('bookmark' + index);
    if (bookmark) {
        bookmark.parentNode.removeChild(bookmark);
    }
}
