#include "builder/parser/dbl/ALSDblMetadataHandler.h"

#include "builder/parser/dbl/ALSDblMetadata.h"

#include <algorithm>

namespace {

constexpr std::string_view kBookNameIdPrefix = "book-";

// "book-gen" gives "GEN"; the convention of the current form's ids.
std::string codeFromNameId(std::string_view id) {
    std::string code(id.substr(kBookNameIdPrefix.size()));
    std::transform(code.begin(), code.end(), code.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return code;
}

} // namespace

void ALSDblMetadataHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (mMetadata == nullptr) {
        return;
    }
    if (name == "book" && getParentTag() == "bookNames") {
        mCurrentBook = &mMetadata->getBookNames().addBook(attributes.getValue("code"));
    } else if (name == "name" && getParentTag() == "names") {
        startNamedBook(attributes);
    } else if (name == "language") {
        mCurrentLanguage = &mMetadata->getLanguage();
    } else if (name == "content") {
        applyContentRole(attributes);
    }
}

void ALSDblMetadataHandler::onEndElement(const std::string& name, const std::string& text) {
    if (name == "book" || (name == "name" && getParentTag() == "names")) {
        mCurrentBook = nullptr;
    } else if (name == "language") {
        mCurrentLanguage = nullptr;
    } else if (mCurrentBook != nullptr) {
        if (name == "long") {
            mCurrentBook->setLongName(text);
        } else if (name == "short") {
            mCurrentBook->setShortName(text);
        } else if (name == "abbr") {
            mCurrentBook->setAbbrev(text);
        }
    } else if (mCurrentLanguage != nullptr) {
        if (name == "iso") {
            mCurrentLanguage->setIso(text);
        } else if (name == "name") {
            mCurrentLanguage->setName(text);
        } else if (name == "scriptDirection") {
            mCurrentLanguage->setScriptDirection(text);
        } else if (name == "numerals") {
            mCurrentLanguage->setNumerals(text);
        }
    }
}

void ALSDblMetadataHandler::startNamedBook(const vellumry::XmlAttributes& attributes) {
    const auto id = attributes.getValue("id");
    // Other names (of the bundle, say) carry no book names.
    if (!id || !id->starts_with(kBookNameIdPrefix) || id->size() == kBookNameIdPrefix.size()) {
        return;
    }
    mCurrentBook = &mMetadata->getBookNames().addBook(codeFromNameId(*id));
    mBooksByNameId.emplace(*id, mCurrentBook);
}

void ALSDblMetadataHandler::applyContentRole(const vellumry::XmlAttributes& attributes) {
    const auto nameId = attributes.getValue("name");
    const auto role = attributes.getValue("role");
    if (!nameId || !role || role->empty()) {
        return;
    }
    if (const auto found = mBooksByNameId.find(*nameId); found != mBooksByNameId.end()) {
        found->second->setCode(*role);
    }
}
