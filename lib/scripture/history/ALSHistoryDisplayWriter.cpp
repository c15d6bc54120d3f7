/*
 * Builds the history page in one pass: head and styles, then one block per item from newest to
 * oldest, then the script that makes the blocks respond to taps. Both public entry points end in
 * the overload that takes item pointers and marks; the other gathers pointers from a history and
 * passes empty marks. An item's position in that list serves as its block's id and as the key into
 * the marks, so the three must stay in step. The class names used in the blocks are repeated in
 * the style rules and the script.
 */
#include "scripture/history/ALSHistoryDisplayWriter.h"

#include "common/config/ALCCommonStringId.h"
#include "common/utils/ALCStringUtils.h"
#include "common/writer/MarkupSanitizer.h"
#include "scripture/history/ALSHistory.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/writer/ListPageNumbers.h"

namespace {

// The page script spells this class name out itself, so the two must be changed together or taps
// stop working.
constexpr std::string_view kBlockClass = "history-item-block";
constexpr std::string_view kReferenceClass = "history-item-reference";
// What an item whose change is not stored yet says.
constexpr std::string_view kAdditionWaitsText =
    "Read in this window, but not saved yet: the history file does not hold it yet.";
constexpr std::string_view kDeletionWaitsText =
    "Cleared in this window, but not saved yet: the history file still holds it.";

// Only the blocks listen: a tap on the reference or the date reaches its
// block by bubbling, so every tap navigates exactly once.
constexpr std::string_view kPageScript[] = {
    "els = document.getElementsByTagName('div');",
    "for (var i = 0; i < els.length; i++) {",
    "    if (els[i].className.indexOf('history-item-block') >= 0) {",
    "        els[i].addEventListener('click', onClickItem, false);",
    "    }",
    "}",
};

} // namespace

std::string ALSHistoryDisplayWriter::getHtmlForHistory(const ALSHistory& history) {
    std::vector<const ALSHistoryItem*> items;
    items.reserve(history.size());
    for (const ALSHistoryItem& item : history) {
        // The pointers refer to items inside the history and are used only during this call. They
        // are gathered oldest first, so that each index equals the item's position in the history.
        items.push_back(&item);
    }
    return getHtmlForHistory(items, {});
}

std::string ALSHistoryDisplayWriter::getHtmlForHistory(const std::vector<const ALSHistoryItem*>& items,
                                                       const ListMarks& marks) {
    // Built once, because both the head and the end of the page are given this same text.
    const std::string script = listPageScript(kPageScript);
    startPageHeadRunning(script);
    startStyle();
    writeCssElements();
    endStyle();
    endHead();
    startBody("history");
    // Counting position from size down to 1 keeps the unsigned id from wrapping below 0: three
    // items give ids 2, 1 and 0, and an empty list gives none.
    for (std::size_t position = items.size(); position > 0; --position) {
        const std::size_t id = position - 1;
        // Addition is tested first, so an item found in both sets is shown as not yet stored.
        const Waits waits = marks.added.contains(id)     ? Waits::Addition
                            : marks.changed.contains(id) ? Waits::Deletion
                                                         : Waits::Nothing;
        addHistoryItem(*items[id], id, waits);
    }
    if (items.empty()) {
        addEmptyListText(marks.emptyText);
    }
    endPageWithScript(script);
    return getHtml();
}

void ALSHistoryDisplayWriter::addHistoryItem(const ALSHistoryItem& item, std::size_t id, Waits waits) {
    // The second class marks the block as waiting. The script looks for the block class anywhere
    // within the class text, so a marked block still gets its listener.
    addLine("<div id=\"" + std::to_string(id) + "\" class=\"" + std::string(kBlockClass) +
            (waits != Waits::Nothing ? " history-unsaved" : "") + "\">");
    if (item.hasReference()) {
        const ALSReference& reference = *item.getReference();
        const ALSBookCollection* collection = findBookCollection(reference.getBookCollectionId());
        // With a single collection the name would tell the reader nothing. If the collection is
        // not found, or its name is blank, the line is left out and the reference still follows.
        if (getLibrary().getBookCollections().size() >= 2) {
            const std::string name = collection != nullptr ? collection->getName().getFirstText() : std::string();
            if (ALCStringUtils::isNotBlank(name)) {
                // The name is sanitized before the numbers are wrapped, so that the sanitizer does
                // not touch what the wrapping adds.
                addLine(div("history-item-book-collection",
                            vellumry::listpage::numbersInProgramFont(vellumry::html::sanitizeMarkup(name))));
            }
        }
        addLine(startDiv(referenceClassName(kReferenceClass, reference)));
        // The edition's font draws the book's name; the program's draws
        // the chapter and verse.
        addLine(vellumry::listpage::numbersInProgramFont(formatReference(reference)));
        addLine(endDiv());
    }
    if (item.hasDate()) {
        addLine(startDiv("history-item-date " + std::string(getDatePosition())));
        addLine(formatDateAndTime(*item.getDate()));
        addLine(endDiv());
    }
    if (waits != Waits::Nothing) {
        addWaitingText("history-item-unsaved", waits == Waits::Deletion ? kDeletionWaitsText : kAdditionWaitsText);
    }
    addLine(endDiv());
}

// Today and yesterday are shown by label and time. Any other date, a future one included, falls
// through to the full pattern.
std::string ALSHistoryDisplayWriter::formatDateAndTime(Date date) const {
    if (ALCDateUtils::isToday(date)) {
        return vellumry::html::sanitizeMarkup(getLibrary().getString(ALCCommonStringId::DATE_TODAY)) + " | " +
               formatDateInPattern(date, "HH:mm");
    }
    if (ALCDateUtils::isYesterday(date)) {
        return vellumry::html::sanitizeMarkup(getLibrary().getString(ALCCommonStringId::DATE_YESTERDAY)) + " | " +
               formatDateInPattern(date, "HH:mm");
    }
    return formatDateInPattern(date, "dd MMM yyyy | HH:mm");
}

std::string_view ALSHistoryDisplayWriter::getDatePosition() const {
    // The date stands at the side where a line of text ends: left in a right-to-left layout, right
    // otherwise.
    return isLayoutRtl() ? "history-align-left" : "history-align-right";
}

void ALSHistoryDisplayWriter::writeCssElements() {
    writeLibraryStyles({"div.history-item-reference"});
    // These two names must match the classes that addHistoryItem gives to a waiting block and to
    // its notice.
    writeWaitingRules("history-unsaved", "history-item-unsaved");
    // Dates are the program's text, figures and all.
    addLine(vellumry::listpage::programFontRules("history-item-date"));
}

void ALSHistoryDisplayWriter::writeJavaScriptAtEnd() {
    addLines(kPageScript);
}
