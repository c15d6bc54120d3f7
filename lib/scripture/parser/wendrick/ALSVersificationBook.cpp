#include "scripture/parser/wendrick/ALSVersificationBook.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/library/ChapterVerseNumbers.h"

namespace {

enum class Direction { IntoOriginal, IntoThis };

// Maps R's verses by the first mapping whose reference on R's side is in R's
// chapter and holds R's first verse. Verses move by the distance between the
// two sides' first verses; the arithmetic is wide so that extreme numbers
// cannot overflow, and the result is read back through the bounded verse
// parser.
std::optional<ALSReference> mapReference(const ALSVersificationMappings& mappings, const ALSReference& reference,
                                         Direction direction) {
    const int32_t verse = reference.getFromVerse();
    for (const auto& mapping : mappings) {
        const ALSReference& from =
            direction == Direction::IntoOriginal ? mapping.getReference1() : mapping.getReference2();
        const ALSReference& to = direction == Direction::IntoOriginal ? mapping.getReference2() : mapping.getReference1();
        if (reference.getChapterNumber() != from.getChapterNumber() || !from.containsVerse(verse)) {
            continue;
        }
        const int64_t offset = int64_t{to.getFromVerse()} - int64_t{from.getFromVerse()};
        std::string verses = std::to_string(verse + offset);
        if (reference.hasVerseRange()) {
            verses += '-';
            verses += std::to_string(reference.getToVerse() + offset);
        }
        return ALSReference(to.getBookId(), to.getChapterNumber(), verses);
    }
    return std::nullopt;
}

int32_t numberFromText(std::string_view text) {
    return vellumry::boundedChapterOrVerseNumber(ALCStringUtils::getIntFromString(text));
}

} // namespace

void ALSVersificationBook::addChapterVersification(int32_t chapter, int32_t maxVerse) {
    mLookup.insert_or_assign(chapter, ALSVersificationChapter(chapter, maxVerse));
}

void ALSVersificationBook::addChapterVersification(std::string_view chapter, std::string_view maxVerse) {
    addChapterVersification(numberFromText(chapter), numberFromText(maxVerse));
}

const ALSVersificationChapter* ALSVersificationBook::getVersificationForChapter(int32_t chapter) const {
    const auto found = mLookup.find(chapter);
    return found != mLookup.end() ? &found->second : nullptr;
}

ALSVersificationChapter& ALSVersificationBook::getOrAddVersificationForChapter(int32_t chapter) {
    return mLookup.try_emplace(chapter, chapter).first->second;
}

int32_t ALSVersificationBook::getMaxVerseNumber(int32_t chapter) const {
    const auto* record = getVersificationForChapter(chapter);
    return record != nullptr ? record->getMaxVerseNumber() : 0;
}

const ALSVersificationMappings* ALSVersificationBook::getMappings() const {
    return mMappings ? &*mMappings : nullptr;
}

bool ALSVersificationBook::hasMappings() const {
    return mMappings && !mMappings->isEmpty();
}

void ALSVersificationBook::addMapping(ALSReference reference1, ALSReference reference2) {
    if (!mMappings) {
        mMappings.emplace();
    }
    mMappings->add(std::move(reference1), std::move(reference2));
}

void ALSVersificationBook::addMapping(std::string_view reference1, std::string_view reference2) {
    addMapping(ALSReference(reference1), ALSReference(reference2));
}

std::optional<ALSReference> ALSVersificationBook::getReferenceInOriginalVersification(
    const ALSReference& reference) const {
    return mMappings ? mapReference(*mMappings, reference, Direction::IntoOriginal) : std::nullopt;
}

std::optional<ALSReference> ALSVersificationBook::getReferenceInThisVersification(
    const ALSReference& reference) const {
    return mMappings ? mapReference(*mMappings, reference, Direction::IntoThis) : std::nullopt;
}
