#pragma once

#include "common/config/ALCFileInfo.h"
#include "common/utils/OwnedList.h"

#include <cstdint>
#include <string_view>

// An ordered list of named files, such as the HTML files a book carries.
// Records stay where they are while others are added or removed, so callers
// may keep references to them.
class ALCFileInfoList {
public:
    using iterator = vellumry::OwnedList<ALCFileInfo>::iterator;
    using const_iterator = vellumry::OwnedList<ALCFileInfo>::const_iterator;

    ALCFileInfoList() = default;

    // Appends a new record of that file name.
    ALCFileInfo& add(std::string_view filename);
    // The same, with the index set to the number in decimal.
    ALCFileInfo& add(std::string_view filename, int32_t index);
    // The record of that file name (ignoring case), appended when missing.
    ALCFileInfo& addIfNotAlready(std::string_view filename);

    // Forgets what was read; file names and indexes stay.
    void clearContents();

    // The first record whose file name equals the text ignoring case.
    ALCFileInfo* getFromFilename(std::string_view filename);
    const ALCFileInfo* getFromFilename(std::string_view filename) const;
    bool hasFilename(std::string_view filename) const;
    // The first record whose index equals the text ignoring case; records
    // without an index are passed over.
    ALCFileInfo* getFromIndex(std::string_view index);
    const ALCFileInfo* getFromIndex(std::string_view index) const;

    bool hasAudio() const;
    // Keeps only the part of every file name after its last "/" or "\".
    void removePaths();

    std::size_t size() const { return mFiles.size(); }
    bool empty() const { return mFiles.empty(); }
    ALCFileInfo* get(std::size_t index) { return mFiles.get(index); }
    const ALCFileInfo* get(std::size_t index) const { return mFiles.get(index); }
    // Removes that very record.
    bool remove(const ALCFileInfo* file) { return mFiles.remove(file); }
    void clear() { mFiles.clear(); }

    iterator begin() { return mFiles.begin(); }
    iterator end() { return mFiles.end(); }
    const_iterator begin() const { return mFiles.begin(); }
    const_iterator end() const { return mFiles.end(); }

private:
    vellumry::OwnedList<ALCFileInfo> mFiles;
};
