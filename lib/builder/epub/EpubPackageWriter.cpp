/*
 * Adds every item to one ZipWriter and calls its write only once all were accepted, so an item
 * that fails returns before that step, with a result that carries the output path and the reason.
 */
#include "builder/epub/EpubPackageWriter.h"

#include "builder/epub/ALCEpubWriter.h"
#include "builder/epub/EpubFiles.h"
#include "builder/zip/ZipWriter.h"

namespace vellumry {

Result EpubPackageWriter::write(const ALCEpubWriter& writer, const std::filesystem::path& path) {
    ZipWriter zip;
    for (const ALCEpubContentItem& item : writer.getContentItems()) {
        const std::string name = epubPackagePath(item);
        const auto compression = name == "mimetype" ? ZipWriter::Compression::STORED : ZipWriter::Compression::DEFLATED;
        // The pages stay where the writer keeps them, and audio on disk.
        const std::string_view content = item.getContent() ? std::string_view(*item.getContent()) : "";
        // A text entry is only a view into the item's own string, so the writer must stay alive
        // and unchanged until zip.write returns. An item with neither file nor text is added with
        // empty text.
        const bool added = item.hasFileToCopy() ? zip.addFile(name, *item.getFileToCopy(), compression)
                                                : zip.addBorrowedEntry(name, content, compression);
        if (!added) {
            return Result::failed(path.string(), item.hasFileToCopy() ? "cannot read " + *item.getFileToCopy() +
                                                                            " for " + name
                                                                      : "cannot add " + name);
        }
    }
    return zip.write(path);
}

} // namespace vellumry
