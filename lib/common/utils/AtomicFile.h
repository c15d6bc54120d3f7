#pragma once

#include "common/utils/Result.h"
#include "common/utils/TemporaryFiles.h"

#include <filesystem>
#include <string_view>

namespace vellumry {

// Replaces the file's contents all at once: the bytes go to a new file in the
// same folder, which is then renamed over the old one. A failed write leaves
// the old file as it was and no temporary file behind, and fails with the
// file and the reason. The folder must exist.
Result writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The same, for contents written piece by piece, so that they need not be
// held whole: open, write the pieces, then commit puts the file in place. A
// writer destroyed before a successful commit removes its temporary file and
// leaves the old file as it was, and so does a program that is stopped and
// calls removeTemporaryFiles.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    Result open();
    // False once a write has failed; commit then says why.
    bool write(std::string_view bytes);
    Result commit();

private:
    void discard();

    std::filesystem::path mPath;
    std::filesystem::path mTemporary;
    int mFd = -1;
    int mWriteError = 0;
    // The temporary file, removed if the program is stopped meanwhile.
    TemporaryFile mHeld;
};

// Removes the temporary files that writes into the folder left behind when
// the program stopped between creating and renaming them; for a folder that
// only this program writes, before it writes there.
void removeStrayTemporaryFiles(const std::filesystem::path& folder);

} // namespace vellumry
