#include "builder/parser/usx/ALSUsxHandler.h"

#include "builder/parser/usx/ALSUsxBook.h"
#include "builder/parser/usx/UsxRebuiltTags.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Numbers.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Elements that hold paragraphs or stand between them.
bool isBlockElement(std::string_view name) {
    return name == "usx" || name == "book" || name == "chapter" || name == "para" || name == "table" || name == "row" ||
           name == "sidebar" || name == "periph";
}

// A chapter or verse element that only closes what its start milestone opened.
bool isEndMilestone(const vellumry::XmlAttributes& attributes) {
    return attributes.getValue("eid").has_value() && !attributes.getValue("number").has_value();
}

// The attributes of each element that the USFM written from it carries, or
// that only repeat what the USFM says anyway (generated ids, a cell's
// alignment, which its style tells). "*": every attribute, written as a USFM
// attribute or of no concern to the text (the root's version and schema).
constexpr auto kCarriedAttributes = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"usx", "*"},
    {"book", " code style "},
    {"chapter", " number style sid eid altnumber pubnumber "},
    {"verse", " number style sid eid altnumber pubnumber "},
    {"para", " style vid "},
    {"table", " vid "},
    {"row", " style vid "},
    {"cell", " style align colspan "},
    {"note", " style caller category closed "},
    {"ref", " loc gen "},
    {"sidebar", " style category closed "},
    {"optbreak", " "},
    {"char", "*"},
    {"ms", "*"},
    {"figure", "*"},
    {"periph", "*"},
});

// The carried attributes of a USX element; none for an element USX does not have.
std::optional<std::string_view> carriedAttributes(std::string_view element) {
    const auto found =
        std::ranges::find(kCarriedAttributes, element, &std::pair<std::string_view, std::string_view>::first);
    return found == kCarriedAttributes.end() ? std::nullopt : std::optional<std::string_view>(found->second);
}

std::string tagName(std::string_view name) {
    return "<" + std::string(name) + ">";
}

} // namespace

void ALSUsxHandler::appendEscaped(std::string& contents, std::string_view text) {
    vellumry::appendUsxText(contents, text);
}

bool ALSUsxHandler::isIntroStyle(std::string_view style) {
    return style.starts_with('i') && !vellumry::equalsIgnoreCase(style, "ide");
}

const std::string& ALSUsxHandler::fullTag(std::string_view name, const vellumry::XmlAttributes& attributes,
                                          bool closed) {
    mTagBuffer.assign("<");
    mTagBuffer.append(name);
    mTagBuffer.push_back(' ');
    for (std::size_t i = 0; i < attributes.getLength(); ++i) {
        mTagBuffer.append(attributes.getLocalName(i));
        mTagBuffer.append("=\"");
        appendEscaped(mTagBuffer, attributes.getValue(i));
        mTagBuffer.append("\" ");
    }
    if (closed) {
        mTagBuffer.push_back('/');
    }
    mTagBuffer.push_back('>');
    return mTagBuffer;
}

// --- Events -------------------------------------------------------------------

void ALSUsxHandler::onExternalEntityNotRead(std::string_view systemId) {
    warn(describeExternalEntityNotRead(systemId));
}

void ALSUsxHandler::onUndeclaredEntitySkipped(std::string_view name) {
    warn(describeUndeclaredEntitySkipped(name));
}

void ALSUsxHandler::onInvalidUtf8(int64_t line) {
    warnAt(line, "invalid UTF-8 bytes, read as U+FFFD");
}

void ALSUsxHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    ++mDepth;
    const std::string& before = getElementValue();
    // Loose content ends at the next block element between paragraphs.
    const bool insideInline = inParagraph() && mDepth - 1 > mParaDepth;
    if (inParagraph() && (!mLoose || insideInline)) {
        appendPendingText(before);
        startInline(name, attributes);
        return;
    }
    // Between paragraphs: the element's parent holds what comes before it.
    takeLooseText(before, mDepth - 1);
    if (!isBlockElement(name)) {
        startLoosePara(mDepth - 1);
        startInline(name, attributes);
        return;
    }
    endLoosePara();
    warnAboutAttributes(name, attributes);
    startBlock(name, attributes);
}

void ALSUsxHandler::onEndElement(const std::string& name, const std::string& text) {
    if (inParagraph() && mDepth > mParaDepth) {
        endInline(name, text);
    } else if (inParagraph() && !mLoose) {
        appendEscaped(mParaContents, text);
        finishPara();
    } else {
        // The end of a block element: its text after the last child is loose
        // content, except the book's, which is the book's description.
        if (name != "book") {
            takeLooseText(text, mDepth);
        }
        endLoosePara();
        endBlock(name, text);
    }
    --mDepth;
}

// --- Blocks ---------------------------------------------------------------------

void ALSUsxHandler::startBlock(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (name == "usx") {
        if (const auto version = attributes.getValue("version"); version && mBook != nullptr) {
            mBook->setUsxVersion(*version);
        }
    } else if (name == "book") {
        startBook(attributes);
    } else if (name == "chapter") {
        startChapter(attributes);
    } else if (name == "para" || name == "row") {
        startPara(name, attributes);
    } else if (name == "periph") {
        startPeriph(attributes);
    } else if (name == "sidebar") {
        startSidebar(attributes);
    }
}

void ALSUsxHandler::endBlock(const std::string& name, const std::string& text) {
    if (name == "book" && mInSecondBook) {
        mInSecondBook = false;
    } else if (name == "book" && mBook != nullptr) {
        // One line in USFM: the layout of the file is not the description's.
        std::string description(vellumry::text::trimBlanks(text));
        std::ranges::replace_if(
            description, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
        mBook->setBookDescription(description);
    } else if (name == "sidebar") {
        // closed="false": the USFM it came from had no end marker.
        if (mSidebarClosed.empty() || mSidebarClosed.back()) {
            addMarkerPara("esbe", "");
        }
        if (!mSidebarClosed.empty()) {
            mSidebarClosed.pop_back();
        }
    }
}

void ALSUsxHandler::startBook(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> code = attributes.getValue("code");
    if (mBookSeen) {
        // USFM has one "\id" line. The first book element heads the file
        // and names its book; whatever a later one says is left out.
        mInSecondBook = true;
        const std::optional<std::string> first = mBook != nullptr ? mBook->getBookCode() : std::nullopt;
        warn("a second <book> element (code \"" + code.value_or("") +
             "\") is left out with its text: the book's code " +
             (first ? "stays " + *first : "stays unset, as the first gave none"));
        return;
    }
    mBookSeen = true;
    if (code && mBook != nullptr) {
        mBook->setBookCode(*code);
    }
}

void ALSUsxHandler::startChapter(const vellumry::XmlAttributes& attributes) {
    if (isEndMilestone(attributes)) {
        return;
    }
    const auto numberText = attributes.getValue("number");
    if (!numberText) {
        fail(getPositionedMessage("chapter element without a number"));
        return;
    }
    const auto number = vellumry::numbers::parseInt32(*numberText);
    if (!number) {
        fail(getPositionedMessage("chapter number is not a whole number: " + *numberText));
        return;
    }
    if (mBook == nullptr) {
        return;
    }
    mCurrentChapter = &mBook->addChapter(*number);
    for (const auto& [attribute, set] :
         {std::pair{"altnumber", &ALSUsxChapter::setAltNumber}, std::pair{"pubnumber", &ALSUsxChapter::setPubNumber}}) {
        if (const auto value = attributes.getValue(attribute); value && !value->empty()) {
            std::string escaped;
            appendEscaped(escaped, *value);
            (mCurrentChapter->*set)(std::move(escaped));
        }
    }
}

ALSUsxPara* ALSUsxHandler::placePara(std::string_view style) {
    if (mMarkers == nullptr) {
        fail("No marker table to place the paragraphs of the USX book");
        return nullptr;
    }
    if (mBook == nullptr) {
        return nullptr;
    }
    if (mCurrentChapter != nullptr) {
        return &mCurrentChapter->getParas().add(style);
    }
    const vellumry::SfmMarkerTypeSet types = mMarkers->getMarkerTypes(style);
    if (isIntroStyle(style) || mBook->hasIntroParas()) {
        return &mBook->addFrontPara(mBook->getIntroParas(), style);
    }
    if (types.contains(ALSSfmMarkerType::BOOK_HEADER)) {
        return &mBook->addFrontPara(mBook->getHeaderParas(), style);
    }
    if (types.contains(ALSSfmMarkerType::MAJOR_TITLE)) {
        return &mBook->addFrontPara(mBook->getTitleParas(), style);
    }
    return &mBook->addFrontPara(mBook->getOtherParas(), style);
}

void ALSUsxHandler::startPara(const std::string& name, const vellumry::XmlAttributes& attributes) {
    std::string style = attributes.getValue("style").value_or("");
    const std::string fallback = name == "row" ? "tr" : "p";
    if (!vellumry::isUsfmMarkerName(style)) {
        warn(tagName(name) + " without a style USFM can name (\"" + style + "\"): its text is written as " + fallback);
        style = fallback;
    } else if (style == "e") {
        warn("the paragraph of style e is left out with its text");
    }
    mParaContents.clear();
    mInlineClosed.clear();
    mParaDepth = mDepth;
    mLoose = false;
    mCurrentPara = placePara(style);
}

void ALSUsxHandler::finishPara() {
    if (mCurrentPara != nullptr) {
        mCurrentPara->setText(mParaContents);
    }
    mCurrentPara = nullptr;
    mParaDepth = 0;
    mLoose = false;
}

void ALSUsxHandler::addMarkerPara(std::string_view style, const std::string& text) {
    if (ALSUsxPara* para = placePara(style)) {
        para->setText(text);
    }
}

void ALSUsxHandler::startPeriph(const vellumry::XmlAttributes& attributes) {
    // "\periph Title Page|id="title"": the title, then the other attributes.
    std::string text;
    appendEscaped(text, attributes.getValue("alt").value_or(""));
    const vellumry::XmlAttributes& writable = writableAttributes("periph", attributes);
    std::string separator = "|";
    for (std::size_t i = 0; i < writable.getLength(); ++i) {
        if (writable.getLocalName(i) == "alt") {
            continue;
        }
        std::string value;
        appendEscaped(value, writable.getValue(i));
        text.append(separator).append(writable.getLocalName(i)).append("=\"");
        text.append(vellumry::usfmAttributeValue(value)).append("\"");
        separator = " ";
    }
    addMarkerPara("periph", text);
}

void ALSUsxHandler::startSidebar(const vellumry::XmlAttributes& attributes) {
    mSidebarClosed.push_back(attributes.getValue("closed") != "false");
    // The category is written as USFM writes it, "\esb \cat People\cat*".
    std::string text;
    if (const auto category = attributes.getValue("category"); category && !category->empty()) {
        text.append("<char style=\"cat\" >");
        appendEscaped(text, *category);
        text.append("</char>");
    }
    addMarkerPara("esb", text);
}

void ALSUsxHandler::takeLooseText(const std::string& text, std::size_t containerDepth) {
    // Between paragraphs, white space is only the file's layout.
    if (ALCStringUtils::isNotBlank(text)) {
        startLoosePara(containerDepth);
        appendPendingText(text);
    }
}

void ALSUsxHandler::startLoosePara(std::size_t containerDepth) {
    if (mLoose) {
        return;
    }
    mParaContents.clear();
    mInlineClosed.clear();
    mParaDepth = containerDepth;
    mLoose = true;
    mCurrentPara = placePara("");
}

void ALSUsxHandler::endLoosePara() {
    if (mLoose) {
        finishPara();
    }
}

// --- Inline elements ------------------------------------------------------------

void ALSUsxHandler::startInline(const std::string& name, const vellumry::XmlAttributes& attributes) {
    bool closeTag = false;
    if (name == "verse") {
        startVerse(attributes);
    } else if (name == "optbreak") {
        mParaContents.append(fullTag(name, vellumry::XmlAttributes(), true));
    } else if (name == "ms") {
        const std::string style = attributes.getValue("style").value_or("");
        if (vellumry::isUsfmMarkerName(style)) {
            mParaContents.append(fullTag(name, writableAttributes(name, attributes), true));
        } else {
            warn("<ms> without a style USFM can name (\"" + style + "\") is left out");
        }
    } else if (name == "char" || name == "note" || name == "ref" || name == "cell" || name == "figure") {
        closeTag = startRebuiltElement(name, attributes);
    } else {
        warn(carriedAttributes(name)
                 ? tagName(name) + " inside a paragraph has no USFM form: its text is kept without it"
                 : "the element " + tagName(name) + " is not USX and has no USFM form: its text is kept without it");
    }
    mInlineClosed.push_back(closeTag);
}

void ALSUsxHandler::endInline(const std::string& name, const std::string& text) {
    appendEscaped(mParaContents, text);
    if (!mInlineClosed.empty()) {
        if (mInlineClosed.back()) {
            mParaContents.append("</").append(name).append(">");
        }
        mInlineClosed.pop_back();
    }
}

void ALSUsxHandler::startVerse(const vellumry::XmlAttributes& attributes) {
    if (isEndMilestone(attributes)) {
        return;
    }
    warnAboutAttributes("verse", attributes);
    const std::string number = attributes.getValue("number").value_or("");
    if (!vellumry::isWritableVerseNumber(number)) {
        warn("the verse number \"" + number + "\" cannot be written in USFM: the verse marker is left out");
        return;
    }
    mParaContents.append(fullTag("verse", attributes, true));
}

bool ALSUsxHandler::startRebuiltElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    const std::string style = attributes.getValue("style").value_or("");
    if (name == "note" && !vellumry::isUsfmMarkerName(style)) {
        // A note stays a note: its text is no text of the verse.
        warn("<note> without a style USFM can name (\"" + style + "\"): it is written as a footnote");
        mWritable.clear();
        mWritable.add("style", "f");
        for (std::size_t i = 0; i < attributes.getLength(); ++i) {
            if (attributes.getLocalName(i) != "style") {
                mWritable.add(attributes.getLocalName(i), attributes.getValue(i));
            }
        }
        warnAboutAttributes(name, mWritable);
        mParaContents.append(fullTag(name, mWritable, false));
        return true;
    }
    if ((name == "char" || name == "cell") && !vellumry::isUsfmMarkerName(style)) {
        warn(tagName(name) + " without a style USFM can name (\"" + style + "\"): its text is kept without it");
        return false;
    }
    if (name == "char" || name == "figure") {
        mParaContents.append(fullTag(name, writableAttributes(name, attributes), false));
    } else {
        warnAboutAttributes(name, attributes);
        mParaContents.append(fullTag(name, attributes, false));
    }
    return true;
}

void ALSUsxHandler::appendPendingText(const std::string& text) {
    if (ALCStringUtils::isNotBlank(text)) {
        appendEscaped(mParaContents, text);
    } else if (!text.empty() && !mParaContents.empty()) {
        // White space between two inline elements separates words; a line
        // break there is only the file's layout.
        const bool layout = text.find_first_of("\r\n") != std::string::npos;
        mParaContents.append(layout ? " " : text);
    }
}

// --- What USFM cannot hold --------------------------------------------------------

const vellumry::XmlAttributes& ALSUsxHandler::writableAttributes(const std::string& name,
                                                                 const vellumry::XmlAttributes& attributes) {
    mWritable.clear();
    for (std::size_t i = 0; i < attributes.getLength(); ++i) {
        const std::string& attribute = attributes.getLocalName(i);
        const std::string& value = attributes.getValue(i);
        if (!vellumry::isUsfmAttributeName(attribute)) {
            warn("the attribute " + attribute + " of " + tagName(name) +
                 " has a name USFM cannot write: it is left out");
        } else if (attribute == "status") {
            // Not the text's: an editor's verdict on the marker it read,
            // which USFM does not write, whatever the element.
            warn("the attribute status of " + tagName(name) + " has no USFM form: it is left out");
        } else {
            mWritable.add(attribute, value);
        }
    }
    return mWritable;
}

void ALSUsxHandler::warnAboutAttributes(const std::string& name, const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string_view> carried = carriedAttributes(name);
    if (!carried) {
        warn("the element " + tagName(name) + " is not USX and has no USFM form: it is left out");
        return;
    }
    if (*carried == "*") {
        return;
    }
    for (std::size_t i = 0; i < attributes.getLength(); ++i) {
        const std::string& attribute = attributes.getLocalName(i);
        if (carried->find(" " + attribute + " ") == std::string_view::npos) {
            warn("the attribute " + attribute + " of " + tagName(name) + " has no USFM form: it is left out");
        }
    }
}

void ALSUsxHandler::warn(std::string message) {
    warnAt(getLineNumber(), std::move(message));
}

void ALSUsxHandler::warnAt(int64_t line, std::string message) {
    if (mBook != nullptr) {
        mBook->addWarning(vellumry::Result::problem(line > 0 ? static_cast<std::size_t>(line) : 0, std::move(message)));
    }
}
