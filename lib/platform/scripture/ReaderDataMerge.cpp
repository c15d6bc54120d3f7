#include "platform/scripture/ReaderDataMerge.h"

#include "platform/scripture/ReaderDataFile.h"
#include "platform/scripture/ReaderDataParsing.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/annotations/ALSAnnotationsParser.h"
#include "scripture/annotations/ALSAnnotationsWriter.h"
#include "scripture/history/ALSHistory.h"
#include "scripture/history/ALSHistoryParser.h"
#include "scripture/history/ALSHistoryWriter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace vellumry::readerdata {

namespace {

// Reads the file into the model; false, with the reason, unless it was read
// whole. A missing file reads as nothing.
template <typename Parser, typename Model>
Result readWhole(const fs::path& file, Model& model, void (Parser::*attach)(Model*)) {
    const FileState state = read(file, [&model, attach](std::unique_ptr<std::istream> input) {
        return parseInto(model, attach, std::move(input));
    });
    if (state == FileState::READ || state == FileState::MISSING) {
        return {};
    }
    return Result::failed(file.string(), "not all of it can be read, so it is not merged");
}

// Both copies, read whole.
template <typename Parser, typename Model>
Result readBoth(const fs::path& from, Model& earlier, const fs::path& into, Model& own,
                void (Parser::*attach)(Model*)) {
    if (Result read = readWhole(from, earlier, attach); !read) {
        return read;
    }
    return readWhole(into, own, attach);
}

bool checkAnnotationsText(std::unique_ptr<std::istream> input) {
    return isWhole(&ALSAnnotationsParser::setAnnotations, std::move(input));
}

bool checkHistoryText(std::unique_ptr<std::istream> input) {
    return isWhole(&ALSHistoryParser::setHistory, std::move(input));
}

// Whether the reader would take the two for one annotation: of one kind on
// the same verse, and for a highlight of the same colour, for a note of the
// same text. An annotation of no kind the program knows is the same only as
// its exact copy.
bool sameAnnotation(const ALSAnnotation& a, const ALSAnnotation& b) {
    if (a.getType() != b.getType() || a.getSectionId() != b.getSectionId()) {
        return false;
    }
    switch (a.getType()) {
    case ALSAnnotationType::BOOKMARK:
        return true;
    case ALSAnnotationType::HIGHLIGHT:
        return a.getColorAsInt() == b.getColorAsInt();
    case ALSAnnotationType::NOTE:
        return a.getText() == b.getText();
    default:
        return a.getColor() == b.getColor() && a.getDateModified() == b.getDateModified() &&
               a.getTitle() == b.getTitle() && a.getText() == b.getText();
    }
}

// The place an item stands for, as its file wrote it.
std::string placeOf(const ALSHistoryItem& item) {
    if (item.getWrittenReference()) {
        return *item.getWrittenReference();
    }
    return item.getReference() ? item.getReference()->getUsfmReferenceString() : std::string();
}

} // namespace

Result mergeAnnotationFiles(const fs::path& from, const fs::path& into) {
    ALSAnnotations earlier;
    ALSAnnotations merged;
    if (Result read = readBoth(from, earlier, into, merged, &ALSAnnotationsParser::setAnnotations); !read) {
        return read;
    }
    const std::size_t own = merged.size();
    for (const std::shared_ptr<ALSAnnotation>& annotation : earlier.items()) {
        const auto& kept = merged.items();
        if (std::none_of(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(own),
                         [&annotation](const auto& other) { return sameAnnotation(*other, *annotation); })) {
            merged.add(annotation);
        }
    }
    if (merged.size() == own) {
        return {};
    }
    // Every annotation of a chapter file carries the chapter its file named.
    const std::optional<ALSReference>& named = merged.get(0)->getReference();
    if (!named) {
        return Result::failed(from.string(), "its chapter is not known, so it is not merged");
    }
    const ALSReference& chapter = *named;
    ALSAnnotationsWriter writer;
    return save(into,
                writer.getAnnotationsXml(chapter.getBookCollectionId().value_or(""), chapter.getBookId().value_or(""),
                                         std::to_string(chapter.getChapterNumber()), merged),
                checkAnnotationsText);
}

Result mergeHistoryFiles(const fs::path& from, const fs::path& into) {
    ALSHistory earlier;
    ALSHistory own;
    if (Result read = readBoth(from, earlier, into, own, &ALSHistoryParser::setHistory); !read) {
        return read;
    }
    if (earlier.isEmpty()) {
        return {};
    }
    std::vector<const ALSHistoryItem*> items;
    for (const ALSHistory* history : {&earlier, &own}) {
        for (const ALSHistoryItem& item : *history) {
            items.push_back(&item);
        }
    }
    // Read items always have a date.
    std::ranges::stable_sort(items, {}, [](const ALSHistoryItem* item) { return *item->getDate(); });
    ALSHistory merged;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ALSHistoryItem& item = *items[i];
        const bool twice = std::any_of(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i),
                                       [&item](const ALSHistoryItem* before) {
                                           return before->getDate() == item.getDate() &&
                                                  placeOf(*before) == placeOf(item);
                                       });
        if (!twice && item.getReference()) {
            merged.addItem(*item.getDate(), *item.getReference(), item.getWrittenReference());
        }
    }
    if (merged.isEmpty()) {
        return {};
    }
    ALSHistoryWriter writer;
    return save(into, writer.getHistoryXml(merged), checkHistoryText);
}

Result readsAsAnnotations(const fs::path& file) {
    ALSAnnotations annotations;
    return readWhole(file, annotations, &ALSAnnotationsParser::setAnnotations);
}

Result readsAsHistory(const fs::path& file) {
    ALSHistory history;
    return readWhole(file, history, &ALSHistoryParser::setHistory);
}

std::optional<std::size_t> historyItemCount(const fs::path& file) {
    ALSHistory history;
    if (!readWhole(file, history, &ALSHistoryParser::setHistory)) {
        return std::nullopt;
    }
    return history.size();
}

} // namespace vellumry::readerdata
