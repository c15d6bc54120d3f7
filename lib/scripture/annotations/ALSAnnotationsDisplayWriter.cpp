// The annotation list page and the note popup.
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"

#include "common/writer/MarkupSanitizer.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSScriptureStringId.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/writer/ListPageNumbers.h"

namespace {

// The page script and writeCssElements spell out these three class names as well, so a rename has
// to be made there too.
constexpr std::string_view kReferenceClass = "annotation-item-reference";
constexpr std::string_view kTitleClass = "annotation-item-title";
constexpr std::string_view kTextClass = "annotation-item-text";
// One picture serves both themes, unlike the note, menu and edit icons.
constexpr std::string_view kBookmarkIcon = "ic_bookmark_24_red.png";

// The overflow rule on the content block makes it sit beside the floated icon and menu instead of
// wrapping its text under them.
constexpr std::string_view kAnnotationRules[] = {
    ".annotation-float-left { float: left; overflow:hidden; }",
    ".annotation-float-right { float: right; overflow:hidden; }",
    ".annotation-align-left { text-align: left; }",
    ".annotation-align-right { text-align: right; }",
    ".annotation-item-content-block { overflow:hidden; margin-left: 4px; margin-right: 4px; }",
};

// A tap on a reference, title or text goes to its block's "I-" address. Only
// those divs listen and none holds another, so a tap navigates once. A tap on
// a menu button opens the menu of its block.
constexpr std::string_view kPageScript[] = {
    "els = document.getElementsByTagName('div');",
    "for (var i = 0; i < els.length; i++) {",
    "    var name = els[i].className;",
    "    if (name.indexOf('annotation-item-text') >= 0 || name.indexOf('annotation-item-title') >= 0 ||",
    "        name.indexOf('annotation-item-reference') >= 0) {",
    "        els[i].addEventListener('click', onClickItem, false);",
    "    }",
    "}",
    "var menuButtons = document.getElementsByClassName('dropbtn');",
    "for (var b = 0; b < menuButtons.length; b++) {",
    "    menuButtons[b].addEventListener('click', onClickMenuButton, false);",
    "}",
    "function onClickMenuButton(e) {",
    "    var block = e.currentTarget;",
    "    while (block.id == '') { block = block.parentNode; }",
    "    onShowDropdownMenu(block.id);",
    "}",
    "function onShowDropdownMenu(id) {",
    "    var menu = document.getElementById('menu-' + id);",
    "    var showing = menu.className.indexOf('show') >= 0;",
    "    closeDropdownMenus();",
    "    if (!showing) {",
    "        menu.className = 'dropdown-content show';",
    "    }",
    "}",
    "window.onclick = function(event) {",
    "    if (!event.target.matches('.dropbtn') && !event.target.matches('.dropbtn-image')) {",
    "        closeDropdownMenus();",
    "    }",
    "}",
    "function closeDropdownMenus() {",
    "    var menus = document.getElementsByClassName('dropdown-content');",
    "    for (var i = 0; i < menus.length; i++) {",
    "        if (menus[i].className.indexOf('show') > 0) {",
    "            menus[i].className = 'dropdown-content';",
    "        }",
    "    }",
    "}",
    "function hideAnnotation(id) {",
    "    var block = document.getElementById(id);",
    "    if (block) {",
    "        block.className += ' hidden';",
    "    }",
    "}",
};

// What an entry whose stored annotation is changed or removed in memory,
// but not saved yet, says.
constexpr std::string_view kChangeWaitsText =
    "Changed or deleted in this window, but not saved yet: the files still hold it as shown.";
// What an entry that only this window holds says.
constexpr std::string_view kAdditionWaitsText =
    "Added in this window, but not saved yet: the files do not hold it yet.";

} // namespace

// --- List page -----------------------------------------------------------------------------

std::string ALSAnnotationsDisplayWriter::getHtmlForAnnotations(const ALSAnnotations& annotations) {
    // With no marks given, no entry is shown as waiting to be saved.
    return getHtmlForAnnotations(annotations, {});
}

std::string ALSAnnotationsDisplayWriter::getHtmlForAnnotations(const ALSAnnotations& annotations,
                                                               const ListMarks& marks) {
    // Built once and handed to both the head and the end of the page, so the two cannot receive
    // different scripts.
    const std::string script = listPageScript(kPageScript);
    startPageHeadRunning(script);
    startStyle();
    writeCssElements();
    writeCssForDropdownMenu();
    endStyle();
    endHead();
    startBody("annotations");
    // The position serves as the block's id and as the key into both sets of marks, so it counts
    // every annotation from 0 in list order.
    std::size_t position = 0;
    for (const ALSAnnotation& annotation : annotations) {
        // Addition is tested first, so a position found in both sets gets the text for an added
        // entry.
        const Waits waits = marks.added.contains(position)     ? Waits::Addition
                            : marks.changed.contains(position) ? Waits::Change
                                                               : Waits::Nothing;
        addAnnotation(annotation, position, waits);
        ++position;
    }
    // The count is still 0 only when the list had no annotations.
    if (position == 0) {
        addEmptyListText(marks.emptyText);
    }
    // The script attaches its listeners as soon as it runs, so it has to come after the blocks it
    // searches for.
    endPageWithScript(script);
    return getHtml();
}

void ALSAnnotationsDisplayWriter::addAnnotation(const ALSAnnotation& annotation, std::size_t id, Waits waits) {
    const std::string n = std::to_string(id);
    // The third entry gets the id "2". The menu links and the script's menu lookup are built from
    // the same number.
    addLine("<div id=\"" + n + "\" class=\"annotation-item-block" +
            (waits != Waits::Nothing ? " annotation-unsaved" : "") + "\">");
    // The icon and the menu float, so they are written before the content that has to flow between
    // them.
    addIcon(annotation);
    addMenu(annotation, n);
    addContent(annotation);
    // The extra class on the block and this sentence depend on the same test, so an entry is never
    // marked without saying why.
    if (waits != Waits::Nothing) {
        addWaitingText("annotation-item-unsaved", waits == Waits::Change ? kChangeWaitsText : kAdditionWaitsText);
    }
    if (annotation.hasDateModified()) {
        addDivLines("annotation-item-date " + std::string(getDatePosition()),
                    formatDate(*annotation.getDateModified()));
    }
    addLine(endDiv());
}

void ALSAnnotationsDisplayWriter::addIcon(const ALSAnnotation& annotation) {
    const std::string floatName(getIconFloatPosition());
    switch (annotation.getType()) {
    case ALSAnnotationType::HIGHLIGHT:
        // The pen by its number: the colour's text comes from the reader's
        // file, and names no class of its own.
        addLine(startDiv("annotation-item-color hlp" + std::to_string(annotation.getColorAsInt()) + " " + floatName));
        addLine(endDiv());
        break;
    case ALSAnnotationType::NOTE:
        addDivLines("annotation-item-icon " + floatName,
                    "<span><img src=\"" + std::string(getNoteIconFilename()) + "\" /></span>");
        break;
    case ALSAnnotationType::BOOKMARK:
        addDivLines("annotation-item-icon " + floatName,
                    "<span><img src=\"" + std::string(kBookmarkIcon) + "\" /></span>");
        break;
    // An entry of this type has no icon, but its menu and content are still written.
    case ALSAnnotationType::NONE:
        break;
    }
}

void ALSAnnotationsDisplayWriter::addMenu(const ALSAnnotation& annotation, const std::string& id) {
    // This wrapper and the button carry no id on purpose: the script climbs from the button to the
    // nearest element that has one, which must be the entry's block. From block "2" it then opens
    // "menu-2".
    addLine(startDiv("annotation-item-menu " + std::string(getMenuFloatPosition())));
    // The page script opens the menu of the block the button is in.
    addLine("<span class=\"dropbtn\"><img class=\"dropbtn-image\" src=\"" + std::string(getMenuIconFilename()) +
            "\" /></span>");
    addLine("<div id=\"menu-" + id + "\" class=\"dropdown-content\">");
    // Each address is a letter, a dash and the entry's number: entry 3 gets I-3, S-3 and D-3, and
    // a note also gets E-3. The label stands inside a link, so it goes through the sanitizer for
    // that place.
    const auto item = [&](std::string_view prefix, std::string_view stringId) {
        addLine("  <a href=\"" + std::string(prefix) + id + "\">" +
                vellumry::html::sanitizeMarkupInsideLink(getLibrary().getString(stringId)) + "</a>");
    };
    item("I-", ALSScriptureStringId::ANNOTATION_MENU_VIEW);
    if (annotation.getType() == ALSAnnotationType::NOTE) {
        item("E-", ALSScriptureStringId::ANNOTATION_MENU_EDIT);
    }
    item("S-", ALSScriptureStringId::ANNOTATION_MENU_SHARE);
    item("D-", ALSScriptureStringId::ANNOTATION_MENU_DELETE);
    // The first end closes the drop-down list and the second the floated wrapper.
    addLine(endDiv());
    addLine(endDiv());
}

void ALSAnnotationsDisplayWriter::addContent(const ALSAnnotation& annotation) {
    const std::optional<ALSReference>& reference = annotation.getReference();
    // The page script looks for the base name anywhere within the class, so a name built for a
    // reference has to keep containing it, or taps on that div go unheard.
    const auto className = [this, &reference](std::string_view baseClass) {
        return reference ? referenceClassName(baseClass, *reference) : std::string(baseClass);
    };
    addLine(startDiv("annotation-item-content-block"));
    // The edition's font draws the words; the program's draws the figures.
    using vellumry::listpage::numbersInProgramFont;
    if (reference) {
        addDivLines(className(kReferenceClass), numbersInProgramFont(formatReference(*reference)));
    }
    // The stored text is prepared for HTML first and its figures are handled second, so whatever
    // is put around the figures does not itself go through the preparation.
    if (annotation.hasTitle()) {
        addDivLines(className(kTitleClass), numbersInProgramFont(prepareTextForHtml(*annotation.getTitle())));
    }
    if (annotation.hasText()) {
        addDivLines(className(kTextClass), numbersInProgramFont(prepareTextForHtml(*annotation.getText())));
    }
    addLine(endDiv());
}

// Does no escaping of its own, so the content must be finished HTML: callers prepare stored text
// before passing it.
void ALSAnnotationsDisplayWriter::addDivLines(std::string_view className, std::string_view content) {
    addLine(startDiv(className));
    addLine(content);
    addLine(endDiv());
}

// --- Note popup ------------------------------------------------------------------------------

std::string ALSAnnotationsDisplayWriter::getHtmlForNote(const ALSAnnotation& annotation) {
    // The popup writes neither the page script nor the drop-down rules, so it must not use the
    // menu or anything else that relies on them. It shows no title or date.
    startPageHead();
    startStyle();
    writeCssElements();
    endStyle();
    endHead();
    startBody("annotation-note");
    // The number is fixed at 0, where the list page would put an entry's position, as the popup
    // shows a single annotation.
    addDivLines("annotation-edit-button " + std::string(getEditButtonFloatPosition()),
                "<a href=\"A-0\"><img src=\"" + std::string(getEditIconFilename()) + "\" /></a>");
    // As on the list: the program's font draws the figures.
    using vellumry::listpage::numbersInProgramFont;
    if (annotation.hasReference()) {
        // The plain base class is used here even though there is a reference, whereas the list
        // derives a class from it.
        addDivLines(kReferenceClass, numbersInProgramFont(formatReference(*annotation.getReference())));
    }
    if (annotation.hasText()) {
        addDivLines(kTextClass, numbersInProgramFont(prepareTextForHtml(*annotation.getText())));
    }
    endBody();
    endHtml();
    return getHtml();
}

// --- Names by layout direction and theme --------------------------------------------------------

std::string_view ALSAnnotationsDisplayWriter::getIconFloatPosition() const {
    // The icon stands where a line of the layout begins: on the right when it runs right to left,
    // otherwise on the left.
    return isLayoutRtl() ? "annotation-float-right" : "annotation-float-left";
}

std::string_view ALSAnnotationsDisplayWriter::getMenuFloatPosition() const {
    // Must stay the opposite of the icon's side, so that the two floats leave the content between
    // them.
    return isLayoutRtl() ? "annotation-float-left" : "annotation-float-right";
}

std::string_view ALSAnnotationsDisplayWriter::getDatePosition() const {
    // Puts the date on the same side as the menu in both directions.
    return isLayoutRtl() ? "annotation-align-left" : "annotation-align-right";
}

bool ALSAnnotationsDisplayWriter::isDarkTheme() const {
    // Asks the configuration each time and keeps no copy, so the icon names follow the theme in
    // force when a page is written.
    return getLibrary().getConfig().isDarkColorTheme();
}

std::string_view ALSAnnotationsDisplayWriter::getNoteIconFilename() const {
    // A dark theme takes the white picture so that it stands out from the background; the menu and
    // edit icons follow the same rule.
    return isDarkTheme() ? "ic_note_24_white.png" : "ic_note_24_black.png";
}

std::string_view ALSAnnotationsDisplayWriter::getMenuIconFilename() const {
    return isDarkTheme() ? "ic_dots_vertical_24_white.png" : "ic_dots_vertical_24_black.png";
}

std::string_view ALSAnnotationsDisplayWriter::getEditIconFilename() const {
    return isDarkTheme() ? "ic_edit_24_white.png" : "ic_edit_24_black.png";
}

// --- Styles and script ---------------------------------------------------------------------------

void ALSAnnotationsDisplayWriter::writeCssElements() {
    // Used by both the list page and the popup. The selectors name the divs that addContent and
    // getHtmlForNote write, so the library's styles reach their text.
    writeLibraryStyles({"div.annotation-item-reference", "div.annotation-item-title", "div.annotation-item-text"});
    writeCssForAnnotations();
}

void ALSAnnotationsDisplayWriter::writeCssForAnnotations() {
    addLines(kAnnotationRules);
    // Dates are the program's text, figures and all.
    addLine(vellumry::listpage::programFontRules("annotation-item-date"));
}

void ALSAnnotationsDisplayWriter::writeCssForDropdownMenu() {
    // The same side as getMenuFloatPosition gives, so the list opens at the edge where its button
    // is: "right: 12px" in a left-to-right layout.
    const std::string side = isLayoutRtl() ? "left" : "right";
    addLine(".dropbtn { color: gray; border: none; cursor: pointer; }");
    addLine(".dropbtn:hover, .dropbtn:focus { }");
    addLine(".dropdown { float: " + side + "; position: relative; display: inline-block; }");
    // The list starts hidden and is positioned absolutely, so opening it covers what lies below
    // instead of pushing it down.
    addLine(".dropdown-content { display: none; position: absolute; " + side +
            ": 12px; font-family: " + getCurrentInterfaceLanguageFontFamily() +
            "; background-color: #f9f9f9; min-width: 160px; box-shadow: 0px 8px 16px 0px rgba(0,0,0,0.2); "
            "z-index: 1; }");
    addLine(".dropdown-content a { color: black; padding: 12px 16px; text-decoration: none; display: block; }");
    addLine(".dropdown-content a:hover { background-color: #f1f1f1; }");
    // Has to follow the .dropdown-content rule: both selectors are a single class, so the later
    // one wins, and an open menu has both classes.
    addLine(".show { display: block; }");
    // The script's hideAnnotation adds this class to a block. The block stays in the page, so the
    // numbers of the other entries still hold.
    addLine(".hidden { display: none; }");
    writeWaitingRules("annotation-unsaved", "annotation-item-unsaved");
}

void ALSAnnotationsDisplayWriter::writeJavaScriptAtEnd() {
    // Writes the script table line by line; the list page passes the same table through
    // listPageScript, so an edit to the table reaches both.
    addLines(kPageScript);
}
