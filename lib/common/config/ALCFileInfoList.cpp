/*
 * Looks up and edits file records through two small predicates, one on the file name and one on
 * the index, which both ignore case and pass over a record whose field is absent. Searches answer
 * the first match in list order. Because add does not look for duplicates, addIfNotAlready
 * searches first and appends only on a miss.
 */
#include "common/config/ALCFileInfoList.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"

#include <string>

namespace {

bool equalsIgnoringCase(const std::optional<std::string>& field, std::string_view text) {
    return field && vellumry::equalsIgnoreCase(*field, text);
}

// The predicate holds only a view of the text, so it must not outlive the caller's string; here it
// is used up within the search.
auto filenameIs(std::string_view filename) {
    return [filename](const ALCFileInfo& file) { return equalsIgnoringCase(file.getFilename(), filename); };
}

auto indexIs(std::string_view index) {
    return [index](const ALCFileInfo& file) { return equalsIgnoringCase(file.getIndex(), index); };
}

} // namespace

ALCFileInfo& ALCFileInfoList::add(std::string_view filename) {
    ALCFileInfo& file = mFiles.emplace();
    file.setFilename(filename);
    return file;
}

ALCFileInfo& ALCFileInfoList::add(std::string_view filename, int32_t index) {
    ALCFileInfo& file = add(filename);
    file.setIndex(std::to_string(index));
    return file;
}

// A record that is found keeps its own spelling, index and contents.
ALCFileInfo& ALCFileInfoList::addIfNotAlready(std::string_view filename) {
    ALCFileInfo* existing = getFromFilename(filename);
    return existing != nullptr ? *existing : add(filename);
}

void ALCFileInfoList::clearContents() {
    for (ALCFileInfo& file : mFiles) {
        file.clearContents();
    }
}

ALCFileInfo* ALCFileInfoList::getFromFilename(std::string_view filename) {
    return mFiles.findFirst(filenameIs(filename));
}

const ALCFileInfo* ALCFileInfoList::getFromFilename(std::string_view filename) const {
    return mFiles.findFirst(filenameIs(filename));
}

bool ALCFileInfoList::hasFilename(std::string_view filename) const {
    return getFromFilename(filename) != nullptr;
}

ALCFileInfo* ALCFileInfoList::getFromIndex(std::string_view index) {
    return mFiles.findFirst(indexIs(index));
}

const ALCFileInfo* ALCFileInfoList::getFromIndex(std::string_view index) const {
    return mFiles.findFirst(indexIs(index));
}

bool ALCFileInfoList::hasAudio() const {
    for (const ALCFileInfo& file : mFiles) {
        if (file.isAudio()) {
            return true;
        }
    }
    return false;
}

// Names may coincide afterwards: "a/x.html" and "b/x.html" both become "x.html", and
// getFromFilename then answers the first.
void ALCFileInfoList::removePaths() {
    for (ALCFileInfo& file : mFiles) {
        file.setFilename(ALCStringUtils::filenameWithoutPath(file.getFilename().value_or("")));
    }
}
