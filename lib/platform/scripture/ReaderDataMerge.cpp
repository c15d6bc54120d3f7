/*
 * Merges, splits and checks annotation and history files by parsing them into in-memory models and
 * saving a new text from those. Every operation starts from readWhole, and a file that is not read
 * to its end stops it before anything is written. The two merges read `from` and `into`, choose
 * the entries to keep, and save to `into` alone, skipping the save when `from` has nothing to add.
 * Setting apart goes the other way, from one file to two, so the order of its writes matters.
 */
#include "platform/scripture/ReaderDataMerge.h"

#include "common/utils/VisibleText.h"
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
#include <system_error>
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
    // A missing file leaves the model empty, so a merge with one copy absent goes on with the
    // entries of the other.
    if (state == FileState::READ || state == FileState::MISSING) {
        return {};
    }
    return Result::failed(file.string(), "not all of it can be read, so it is not merged");
}

// Both copies, read whole.
template <typename Parser, typename Model>
Result readBoth(const fs::path& from, Model& earlier, const fs::path& into, Model& own,
                void (Parser::*attach)(Model*)) {
    // A failure on the first copy returns at once, so the reason names that copy and the second is
    // not opened.
    if (Result read = readWhole(from, earlier, attach); !read) {
        return read;
    }
    return readWhole(into, own, attach);
}

// The member pointer is what tells isWhole which parser and model to use; the result has the plain
// signature that save and remove are given as their check.
bool checkAnnotationsText(std::unique_ptr<std::istream> input) {
    return isWhole(&ALSAnnotationsParser::setAnnotations, std::move(input));
}

bool checkHistoryText(std::unique_ptr<std::istream> input) {
    return isWhole(&ALSHistoryParser::setHistory, std::move(input));
}

// Whether the reader would take the two for one annotation: of one kind on
// the same verse, and for a note of the same text as it shows (the blanks at
// either end aside). A verse is highlighted in one colour at a time. An
// annotation of no kind the program knows is the same only as its exact copy.
bool sameAnnotation(const ALSAnnotation& a, const ALSAnnotation& b) {
    // Two absent section ids compare equal here, like two equal ones.
    if (a.getType() != b.getType() || a.getSectionId() != b.getSectionId()) {
        return false;
    }
    switch (a.getType()) {
    case ALSAnnotationType::BOOKMARK:
    case ALSAnnotationType::HIGHLIGHT:
        return true;
    case ALSAnnotationType::NOTE:
        // A note without text counts as an empty one, so it matches a note of nothing but blanks.
        return text::trimInvisible(a.getText().value_or(std::string())) ==
               text::trimInvisible(b.getText().value_or(std::string()));
    default:
        return a.getColor() == b.getColor() && a.getDateModified() == b.getDateModified() &&
               a.getTitle() == b.getTitle() && a.getText() == b.getText();
    }
}

// Writes the annotations of one chapter as its file; every annotation of a
// chapter file carries the chapter its file named.
Result saveAnnotations(const fs::path& file, const ALSAnnotations& annotations) {
    const ALSAnnotation* first = annotations.get(0);
    // The book and chapter for the whole file come from the first annotation, so an empty list
    // cannot be saved through here.
    if (first == nullptr || !first->getReference()) {
        // The file is left empty in this failure; mergeAnnotationFiles looks for that and puts in
        // the path of `from`.
        return Result::failed({}, "its chapter is not known, so it is not merged");
    }
    const ALSReference& chapter = *first->getReference();
    ALSAnnotationsWriter writer;
    return save(file,
                writer.getAnnotationsXml(chapter.getBookCollectionId().value_or(""), chapter.getBookId().value_or(""),
                                         std::to_string(chapter.getChapterNumber()), annotations),
                checkAnnotationsText);
}

// The place an item stands for, as its file wrote it.
std::string placeOf(const ALSHistoryItem& item) {
    // The written form wins over the parsed one; an item with neither gives an empty string.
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
    // Taken before anything is added: it bounds the comparison to the entries `into` began with,
    // and shows at the end whether any came in. With 3 own entries and 2 earlier ones, one of them
    // already held, the size goes from 3 to 4.
    const std::size_t own = merged.size();
    for (const std::shared_ptr<ALSAnnotation>& annotation : earlier.items()) {
        // The range is fetched anew on each round because add may move the list's storage.
        const auto& kept = merged.items();
        if (std::none_of(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(own),
                         [&annotation](const auto& other) { return sameAnnotation(*other, *annotation); })) {
            merged.add(annotation);
        }
    }
    if (merged.size() == own) {
        return {};
    }
    if (Result saved = saveAnnotations(into, merged); !saved.isOk()) {
        return saved.file.empty() ? Result::failed(from.string(), saved.message) : saved;
    }
    return {};
}

AnnotationsSetApart setApartAnnotationsWithoutPlace(const fs::path& file, const AnnotationPlaceCheck& lacks,
                                                    const fs::path& apart) {
    AnnotationsSetApart outcome;
    ALSAnnotations all;
    // The outcome returned here has a count of 0 and no failure, the same as when no place is
    // lacking.
    if (!lacks || !readWhole(file, all, &ALSAnnotationsParser::setAnnotations)) {
        return outcome;
    }
    ALSAnnotations kept;
    ALSAnnotations without;
    for (const std::shared_ptr<ALSAnnotation>& annotation : all.items()) {
        if (std::optional<std::string> lack = lacks(*annotation)) {
            if (without.isEmpty()) {
                outcome.firstLack = std::move(*lack);
            }
            without.add(annotation);
        } else {
            kept.add(annotation);
        }
    }
    if (without.isEmpty()) {
        return outcome;
    }
    // Written apart first: a failure on the way loses nothing.
    if (outcome.written = saveAnnotations(apart, without); !outcome.written.isOk()) {
        return outcome;
    }
    // With no annotation left the file is removed, since saveAnnotations needs a first one to name
    // the chapter.
    outcome.written = kept.isEmpty() ? remove(file, checkAnnotationsText) : saveAnnotations(file, kept);
    if (!outcome.written.isOk()) {
        // The original could not be changed, so the new copy is taken back, or the annotations
        // would stand in both files. The error code keeps a failed removal from throwing, and
        // `written` still holds the first failure.
        std::error_code error;
        fs::remove(apart, error);
        return outcome;
    }
    // Set only after both writes, so a count above 0 means the split is complete.
    outcome.count = without.size();
    return outcome;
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
    // Pointers into `earlier` and `own`, which must stay unchanged while the list is in use.
    std::vector<const ALSHistoryItem*> items;
    // `earlier` goes in first and the sort is stable, so of two items with the same date and place
    // the one from `from` is kept.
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
        // Looks only at the items before this one, so the first of equals stays. Dates 1, 2 and 2,
        // 3 with one place at 2 sort to 1, 2, 2, 3, and the third is skipped.
        const bool twice = std::any_of(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i),
                                       [&item](const ALSHistoryItem* before) {
                                           return before->getDate() == item.getDate() &&
                                                  placeOf(*before) == placeOf(item);
                                       });
        // An item without a reference is left out, as addItem is given the reference itself.
        if (!twice && item.getReference()) {
            merged.addItem(*item.getDate(), *item.getReference(), item.getWrittenReference());
        }
    }
    // Reached when no item had a reference; `into` then stays as it was.
    if (merged.isEmpty()) {
        return {};
    }
    ALSHistoryWriter writer;
    return save(into, writer.getHistoryXml(merged), checkHistoryText);
}

// The model is dropped on return; only the verdict of the reading leaves.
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
