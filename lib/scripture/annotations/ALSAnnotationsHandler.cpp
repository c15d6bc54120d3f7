#include "scripture/annotations/ALSAnnotationsHandler.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/annotations/ALSAnnotations.h"

void ALSAnnotationsHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (name == "annotations") {
        mBookCollectionId = attributes.getValue("bc");
        mBookId = attributes.getValue("book");
        mChapterNumber = ALCStringUtils::getIntFromString(attributes.getValue("chapter").value_or(""));
    } else if (name == "annotation") {
        startAnnotation(attributes);
    }
}

void ALSAnnotationsHandler::startAnnotation(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> typeText = attributes.getValue("type");
    if (mAnnotations == nullptr) {
        return;
    }
    if (!typeText) {
        countLeftOut();
        return;
    }
    // A type this program does not know is kept as NONE: it matches no
    // lookup of a real type and is not written again.
    const std::optional<ALSAnnotationType> known = ALSAnnotationType::fromString(*typeText);
    if (!known || *known == ALSAnnotationType::NONE) {
        countLeftOut();
    }
    const ALSAnnotationType type = known.value_or(ALSAnnotationType::NONE);
    auto annotation = std::make_shared<ALSAnnotation>(type);
    ALSReference reference(mBookCollectionId, mBookId, mChapterNumber);

    const std::optional<std::string> section = attributes.getValue("section");
    if (section && ALCStringUtils::isNotBlank(*section)) {
        annotation->setSectionId(*section);
        reference.setVerseRange(*section);
    }
    annotation->setReference(std::move(reference));

    const std::optional<std::string> date = attributes.getValue("date");
    if (date && ALCStringUtils::isNotBlank(*date)) {
        annotation->setDateModified(ALCDateUtils::parseDate(*date, ALSAnnotation::DATE_FORMAT));
        if (!annotation->hasDateModified()) {
            countLeftOut();
        }
    }
    if (type == ALSAnnotationType::HIGHLIGHT) {
        if (std::optional<std::string> color = attributes.getValue("color")) {
            annotation->setColor(std::move(color));
        }
    }
    mCurrentAnnotation = annotation;
    mAnnotations->add(std::move(annotation));
}

void ALSAnnotationsHandler::countLeftOut() {
    if (mLeftOut != nullptr) {
        ++*mLeftOut;
    }
}

void ALSAnnotationsHandler::onEndElement(const std::string& name, const std::string& text) {
    if (name == "annotation") {
        mCurrentAnnotation = nullptr;
    } else if (name == "text" && mCurrentAnnotation) {
        mCurrentAnnotation->setText(decodeText(text));
    } else if (name == "title" && mCurrentAnnotation) {
        mCurrentAnnotation->setTitle(decodeText(text));
    }
}

std::string ALSAnnotationsHandler::decodeText(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            decoded += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}
