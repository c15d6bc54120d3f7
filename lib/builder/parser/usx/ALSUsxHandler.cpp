#include "builder/parser/usx/ALSUsxHandler.h"

#include "builder/parser/usx/ALSUsxBook.h"
#include "builder/parser/usx/UsxRebuiltTags.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Numbers.h"
#include "common/utils/TextCompare.h"
#include "scripture/parser/sfm/ALSMarkers.h"

namespace {

bool isParagraphElement(std::string_view name) {
    return name == "para" || name == "row";
}

// Inline elements that the converter turns into markers; the others are
// read for their text only.
bool isRebuiltElement(std::string_view name) {
    return name == "char" || name == "note" || name == "ref" || name == "cell" || name == "figure";
}

// A chapter or verse element that only closes what its start milestone opened.
bool isEndMilestone(const vellumry::XmlAttributes& attributes) {
    return attributes.getValue("eid").has_value() && !attributes.getValue("number").has_value();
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

void ALSUsxHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    ++mDepth;
    if (mParaDepth != 0) {
        appendPendingText(getElementValue());
        startInline(name, attributes);
    } else if (name == "book") {
        if (const auto code = attributes.getValue("code"); code && mBook != nullptr) {
            mBook->setBookCode(*code);
        }
    } else if (name == "chapter") {
        startChapter(attributes);
    } else if (isParagraphElement(name)) {
        mParaDepth = mDepth;
        startPara(attributes.getValue("style").value_or(""));
    }
}

void ALSUsxHandler::onEndElement(const std::string& name, const std::string& text) {
    if (mParaDepth == mDepth) {
        appendEscaped(mParaContents, text);
        if (mCurrentPara != nullptr) {
            mCurrentPara->setText(mParaContents);
        }
        mCurrentPara = nullptr;
        mParaDepth = 0;
    } else if (mParaDepth != 0) {
        endInline(name, text);
    }
    --mDepth;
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
    if (mBook != nullptr) {
        mCurrentChapter = &mBook->addChapter(*number);
    }
}

void ALSUsxHandler::startPara(const std::string& style) {
    mParaContents.clear();
    mCurrentPara = nullptr;
    if (mMarkers == nullptr) {
        fail("No marker table to place the paragraphs of the USX book");
        return;
    }
    if (mBook == nullptr) {
        return;
    }
    const vellumry::SfmMarkerTypeSet types = mMarkers->getMarkerTypes(style);
    if (mCurrentChapter != nullptr) {
        mCurrentPara = &mCurrentChapter->getParas().add(style);
    } else if (isIntroStyle(style) || mBook->hasIntroParas()) {
        mCurrentPara = &mBook->getIntroParas().add(style);
    } else if (types.contains(ALSSfmMarkerType::BOOK_HEADER)) {
        mCurrentPara = &mBook->getHeaderParas().add(style);
    } else if (types.contains(ALSSfmMarkerType::MAJOR_TITLE)) {
        mCurrentPara = &mBook->getTitleParas().add(style);
    }
}

void ALSUsxHandler::startInline(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (name == "verse") {
        if (!isEndMilestone(attributes)) {
            mParaContents.append(fullTag(name, attributes, true));
        }
    } else if (isRebuiltElement(name)) {
        mParaContents.append(fullTag(name, attributes, false));
    }
}

void ALSUsxHandler::endInline(const std::string& name, const std::string& text) {
    appendEscaped(mParaContents, text);
    if (isRebuiltElement(name)) {
        mParaContents.append("</").append(name).append(">");
    }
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
