#include "scripture/parser/wendrick/ALSVersification.h"

#include <algorithm>
#include <string>
#include <utility>

ALSVersificationBook& ALSVersification::addBook(std::string_view bookCode) {
    auto record = std::make_shared<ALSVersificationBook>(std::string(bookCode));
    auto& stored = mBooks.insert_or_assign(std::string(bookCode), std::move(record)).first->second;
    return *stored;
}

std::shared_ptr<ALSVersificationBook> ALSVersification::getVersificationForBook(std::string_view bookCode) const {
    const auto found = mBooks.find(bookCode);
    return found != mBooks.end() ? found->second : nullptr;
}

const ALSVersificationBook* ALSVersification::findBook(std::string_view bookCode) const {
    const auto found = mBooks.find(bookCode);
    return found != mBooks.end() ? found->second.get() : nullptr;
}

int32_t ALSVersification::getMaxVerseNumber(std::string_view bookCode, int32_t chapter) const {
    const auto* book = findBook(bookCode);
    return book != nullptr ? book->getMaxVerseNumber(chapter) : 0;
}

const ALSVersificationChapter* ALSVersification::getVersificationForChapter(std::string_view bookCode,
                                                                            int32_t chapter) const {
    const auto* book = findBook(bookCode);
    return book != nullptr ? book->getVersificationForChapter(chapter) : nullptr;
}

void ALSVersification::addMapping(const ALSReference& reference1, const ALSReference& reference2) {
    const std::string_view bookCode = reference1.getBookId() ? std::string_view(*reference1.getBookId()) : "";
    const auto found = mBooks.find(bookCode);
    ALSVersificationBook& book = found != mBooks.end() ? *found->second : addBook(bookCode);
    book.addMapping(reference1, reference2);
}

bool ALSVersification::hasMappings() const {
    return std::any_of(mBooks.begin(), mBooks.end(), [](const auto& entry) { return entry.second->hasMappings(); });
}
