#pragma once

#include <cstdint>
#include <filesystem>

namespace vellumry {

// A file or folder that the process makes only in passing while it writes
// (a file renamed into place once it is whole, a private folder of work
// files), known for as long as this object holds it. A program that may be
// stopped before it is done (Ctrl+C) calls removeTemporaryFiles then, so
// that none of them stays behind.
class TemporaryFile {
public:
    TemporaryFile() = default;
    explicit TemporaryFile(const std::filesystem::path& path) { hold(path); }
    ~TemporaryFile() { release(); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Holds `path` in place of what it held before.
    void hold(const std::filesystem::path& path);
    // Forgets the path (the file is in place, or removed).
    void release();

private:
    std::uint64_t mId = 0; // 0 while nothing is held
};

// A private folder of work files, made with a name of its own (`prefix`
// followed by six characters) and removed, with what it holds, when this
// object goes, or by removeTemporaryFiles if the program is stopped first.
class WorkFolder {
public:
    explicit WorkFolder(const std::filesystem::path& prefix);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    // Whether the folder was made; when not, error() holds why (an errno).
    bool made() const { return !mPath.empty(); }
    int error() const { return mError; }
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath; // empty when it could not be made
    int mError = 0;
    TemporaryFile mHeld;
};

// Removes every file and folder (with what it holds) held at this moment by
// a TemporaryFile, from any thread; what is removed is forgotten.
void removeTemporaryFiles();

} // namespace vellumry
