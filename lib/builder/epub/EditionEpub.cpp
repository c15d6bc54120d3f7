#include "builder/epub/EditionEpub.h"

#include "builder/epub/ALCEpubSmil.h"
#include "builder/epub/ALCEpubWriter.h"
#include "builder/epub/EpubFiles.h"
#include "builder/epub/EpubLinkCheck.h"
#include "builder/epub/EpubLinks.h"
#include "builder/epub/EpubPackageCheck.h"
#include "builder/epub/EpubPackageWriter.h"
#include "builder/epub/EpubStyleSheet.h"
#include "builder/epub/ImageSize.h"
#include "builder/epub/NameBasedUuid.h"
#include "builder/epub/XhtmlCheck.h"
#include "common/config/ALCTextDirection.h"
#include "common/langcodes/LanguageTag.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/ContainedName.h"
#include "common/utils/RegularFile.h"
#include "common/utils/TextCompare.h"
#include "common/writer/ALCXmlWriter.h"
#include "platform/scripture/AISAudioFileManagerIOS.h"
#include "platform/scripture/Edition.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace vellumry {

namespace {

const std::string kFolder(ALCEpubWriter::OEBPS_FOLDER);
// Where the pages' pictures go: the EPUB pages name them in "../Images",
// a folder beside the package folder.
const std::string kPicturesFolder = "Images";

// What the book did to an SVG picture whose document type declaration names
// an outside definition, which e-books may not.
const std::string kOutsideDefinitionDropped =
    "names an outside DTD in its DOCTYPE, which e-books may not, so the book carries it without that DTD";
// A page shows a picture as an image, whose links no reading system follows.
const std::string kLinksUnlinked = "links within itself, which a picture in an e-book may not, so the book carries "
                                   "its links as plain groups, drawn as before";

// The page's file name: the one the display writer links references to.
std::string pageFilename(const ALSBookCollection& collection, const ALSBook& book, int32_t chapterNumber) {
    return ALSDisplayWriter::getEpubPageFilename(collection.getBookIndex(&book), book.getBookId(), chapterNumber);
}

// The name without its extension: "audio/JHN-003.ogg" gives "audio/JHN-003".
std::string stem(std::string_view filename) {
    const std::size_t dot = filename.rfind('.');
    const std::size_t slash = filename.find_last_of("/\\");
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(hasExtension ? filename.substr(0, dot) : filename);
}

// A file of the edition that the book would carry, by a name the app
// definition or the styles give.
struct EditionFile {
    enum class Kind {
        FOUND,
        MISSING,        // or a name that leads out of the folder
        LINKED_OUTSIDE, // a link leads it out of the folder, or nowhere
        NOT_A_FILE,     // a FIFO, a folder, a device, or a file that cannot be opened
    };
    Kind kind = Kind::MISSING;
    std::filesystem::path path;
    // What stands there instead, in the words of a warning.
    std::string reason;

    bool found() const { return kind == Kind::FOUND; }
    // There is something by that name that the book refuses to take.
    bool refused() const { return kind == Kind::LINKED_OUTSIDE || kind == Kind::NOT_A_FILE; }
};

// Only what lies inside the edition's folder goes into the book: a link to a
// file elsewhere would put that file's bytes into a book someone publishes.
EditionFile editionFile(const Edition& edition, std::string_view name) {
    const std::filesystem::path& folder = edition.getAssetsFolder();
    const std::optional<std::filesystem::path> joined = containedPath(folder, name);
    if (!joined) {
        return {EditionFile::Kind::MISSING, {}, "a name that leads outside the edition's folder"};
    }
    if (!resolvedContainedPath(folder, name)) {
        std::error_code error;
        return {EditionFile::Kind::LINKED_OUTSIDE, {},
                std::filesystem::exists(*joined, error) ? "a link to a file outside the edition's folder"
                                                        : "a link that leads nowhere"};
    }
    const OpenedFile file = openRegularFile(*joined);
    if (!file.isOpen()) {
        return {file.outcome() == OpenedFile::Outcome::MISSING ? EditionFile::Kind::MISSING
                                                               : EditionFile::Kind::NOT_A_FILE,
                {}, file.reason()};
    }
    return {EditionFile::Kind::FOUND, *joined, {}};
}

// The chapter's recording in a format EPUB readers play: the file itself
// when it is MP3, else an MP3 file of the same name beside it.
std::string mp3RecordingName(std::string_view audioFilename) {
    const std::string extension = ALCStringUtils::getFilenameExt(audioFilename);
    return extension == "mp3" || extension == "MP3" ? std::string(audioFilename) : stem(audioFilename) + ".mp3";
}

// The media overlay of a page: a clip per timing, each naming the page's
// element of the timed phrase or verse. A timing whose label names no
// element of the page (a heading the page does not mark) adds its audio to
// the clip before it, so that the audio plays on without a dead reference.
// The sequence as a whole refers to the first timed element.
ALCEpubSmil overlayOf(const std::string& filename, const std::string& page, const std::string& audioFile,
                      const ALSTimings& timings) {
    const std::unordered_set<std::string> ids = idsOfPage(page);
    ALCEpubSmil smil;
    for (const ALSTiming& timing : timings) {
        const std::string& label = timing.getLabel();
        std::vector<ALCEpubSmilItem>& items = smil.getSmilItems();
        if (ids.contains(ALCXmlWriter::encodeAttributeForXml(label))) {
            smil.addItem(filename + "#" + label, audioFile, timing.getStart(), timing.getEnd());
        } else if (!items.empty()) {
            items.back().setClipEnd(std::max(items.back().getClipEnd(), timing.getEnd()));
        }
    }
    smil.setTextFilename(smil.getSmilItems().empty() ? filename : smil.getSmilItems().front().getTextSource());
    return smil;
}

class Export {
public:
    Export(Edition& edition, ALSBookCollection& collection, const EditionEpub::Options& options)
        : mEdition(edition), mCollection(collection), mOptions(options),
          mWriter(edition.getLibrary(), ALCExportType::EPUB),
          mAudio(&edition.getLibrary(), &edition.getFileManager(), edition.getAssetsFolder().string(),
                 &edition.getLibrary().getConfig()) {}

    Result run(const std::filesystem::path& output) {
        givePicturesToWriter();
        std::vector<const ALSBook*> books;
        for (const ALSBook& book : mCollection.getBooks()) {
            books.push_back(&book);
        }
        mWriter.setEpubBooks(books);
        addMetadata();
        if (const Result cover = addCover(); !cover) {
            return cover;
        }
        addStyleSheet();
        std::size_t number = 0;
        for (ALSBook& book : mCollection.getBooks()) {
            ++number;
            report("Writing " + book.getName() + " (" + std::to_string(number) + " of " +
                   std::to_string(mCollection.getBooks().size()) + ")");
            if (const Result added = addBook(book); !added) {
                return added;
            }
        }
        if (mPages == 0) {
            return Result::failed(mEdition.getAssetsFolder().string(),
                                  "the collection has no chapter with text to make a page of");
        }
        if (mCrossReferences > 0) {
            warn(std::to_string(mCrossReferences) +
                 (mCrossReferences == 1 ? " cross reference of the text is left out, as e-books carry none"
                                        : " cross references of the text are left out, as e-books carry none"));
        }
        if (const std::size_t unlinked = unlinkMissingTargets(mEpub.getContentItems()); unlinked > 0) {
            warn(std::to_string(unlinked) + (unlinked == 1 ? " reference leads outside the book and stays text"
                                                           : " references lead outside the book and stay text"));
        }
        if (const std::size_t dropped = placePictures(mEpub.getContentItems(), mRenamedPictures); dropped > 0) {
            warn(std::to_string(dropped) +
                 (dropped == 1 ? " picture of the edition's text is not in the book and is left out"
                               : " pictures of the edition's text are not in the book and are left out"));
        }
        mEpub.prepareContent();
        if (Result checked = checkEpubPackage(mEpub.getContentItems()); !checked) {
            checked.message = "the book would not be valid: " + checked.message;
            return checked;
        }
        // A book is called written only when every link of it leads somewhere.
        if (Result linked = checkEpubLinks(mEpub.getContentItems()); !linked) {
            linked.message = "the book would not be valid: " + linked.message;
            return linked;
        }
        return EpubPackageWriter::write(mEpub, output);
    }

private:
    void report(const std::string& sentence) const {
        if (mOptions.progress) {
            mOptions.progress(sentence);
        }
    }

    void warn(const std::string& sentence) const {
        if (mOptions.warning) {
            mOptions.warning(sentence);
        }
    }

    // The edition's pictures, for the pages' figures. A picture the book
    // cannot carry is left out when the pages are written, and the figure
    // keeps its caption.
    void givePicturesToWriter() {
        std::vector<std::string> names =
            mEdition.getFileManager().getIllustrationFilenames().value_or(std::vector<std::string>());
        for (const std::string& name : names) {
            mEditionPictureKeys.insert(packageNameKey(name));
        }
        mWriter.setIllustrationFilenames(std::move(names));
    }

    // The pictures the page shows, each put into the book once; `place`
    // names the page in a warning.
    void addPictures(const ALSChapter& chapter, const std::string& place) {
        for (const std::string& path : chapter.getLinks().getImages()) {
            const std::string name = ALCStringUtils::filenameWithoutPath(path);
            if (!mPictures.insert(name).second) {
                continue;
            }
            const std::string where = "illustrations/" + name;
            const EditionFile file = editionFile(mEdition, where);
            if (file.refused()) {
                warn("the picture " + where + " is " + file.reason + ", so the book leaves it out");
            }
            if (!file.found()) {
                continue;
            }
            EpubPicture picture = readEpubPicture(file.path);
            const std::optional<ALCEpubMediaType> type = picture.type;
            const std::string& why = picture.refusal;
            if (!type || epubPictureExtension(*type).empty() || !why.empty()) {
                warn(place + ": the picture " + where + " of a figure is " +
                     (why.empty() ? epubKindName(type) : why) +
                     ", so the book leaves the picture out and keeps the figure's caption");
                continue;
            }
            // A name that not every reading system reads as it is, that names
            // another type or that is another picture's but for case is
            // given another, and the pages are pointed at it once written.
            std::string packageName = name;
            if (!isPortableFileName(name) || epubPictureType(name) != type ||
                mPictureKeys.contains(packageNameKey(name))) {
                packageName = portableFileName("picture." + std::string(epubPictureExtension(*type)), "picture",
                                               [this](const std::string& taken) {
                                                   const std::string key = packageNameKey(taken);
                                                   return mEditionPictureKeys.contains(key) ||
                                                          mPictureKeys.contains(key);
                                               });
                mRenamedPictures.emplace(kPicturesFolder + "/" + name, kPicturesFolder + "/" + packageName);
            }
            mPictureKeys.insert(packageNameKey(packageName));
            const std::string id = "picture" + std::to_string(mPictures.size());
            if (picture.svg) {
                if (picture.svg->droppedOutsideDefinition) {
                    warn(place + ": the picture " + where + " of a figure " + kOutsideDefinitionDropped);
                }
                if (picture.svg->unlinked) {
                    warn(place + ": the picture " + where + " of a figure " + kLinksUnlinked);
                }
                mEpub.addContent(kPicturesFolder, packageName, id, *type, std::move(picture.svg->carried));
            } else {
                mEpub.addContent(kPicturesFolder, packageName, id, *type).setFileToCopy(file.path.string());
            }
        }
    }

    // What the app definition tells about the publication.
    void addMetadata() {
        ALSAppLibrary& library = mEdition.getLibrary();
        const std::string appName = library.getAppName().value_or("");
        const std::string collectionName = mCollection.getName().getFirstText();
        mEpub.setTitle(ALCStringUtils::isNotBlank(collectionName) ? collectionName : appName);

        const std::string& code = mCollection.getStylesInfo().getLanguageCode();
        if (const std::optional<std::string> tag = bcp47LanguageTag(code)) {
            mEpub.setLangCode(*tag);
        } else {
            warn(ALCStringUtils::isBlank(code)
                     ? "the collection gives no language code, so the book is marked as English (en)"
                     : "the language code " + code + " is no language tag, so the book is marked as English (en)");
        }
        mEpub.setPageProgressionDirection(
            mCollection.getStylesInfo().getTextDirection() == ALCTextDirection::RIGHT_TO_LEFT ? "rtl" : "ltr");

        const ALCMetadata& metadata = mCollection.getMetadata();
        mEpub.setCreator(metadata.getItemContent("creator").value_or(""));
        mEpub.setPublisher(metadata.getItemContent("publisher").value_or(""));
        // The copyright and the licence are two statements of the rights.
        mEpub.setRights({metadata.getItemContent(ALCMetadata::COPYRIGHT_TEXT).value_or(""),
                         metadata.getItemContent(ALCMetadata::LICENCE_TEXT).value_or("")});
        mEpub.setIdentifier("urn:uuid:" + nameBasedUuid(editionName(appName) + "/" + mCollection.getId()));
    }

    // What tells the edition from others: its package name; without one its
    // name, language and books, so that a sample and a whole Bible of one
    // name are two books, and every export of one edition the same book.
    std::string editionName(const std::string& appName) const {
        const std::string& package = mEdition.getLibrary().getPackageName();
        if (ALCStringUtils::isNotBlank(package)) {
            return package;
        }
        std::string name = appName + "/" + mCollection.getStylesInfo().getLanguageCode() + "/";
        for (const ALSBook& book : mCollection.getBooks()) {
            name += book.getBookId() + " ";
        }
        return name;
    }

    Result addCover() {
        const std::optional<std::string>& name = mCollection.getEpubSettings().getCoverImageFilename();
        if (!name || !ALCStringUtils::isNotBlank(*name)) {
            return {};
        }
        const EditionFile cover = editionFile(mEdition, *name);
        if (cover.kind == EditionFile::Kind::LINKED_OUTSIDE) {
            warn("the cover image " + *name + " is " + cover.reason + ", so the book has no cover");
            return {};
        }
        if (!cover.found()) {
            return Result::failed(*name, cover.refused() ? "the cover image is " + cover.reason
                                                         : "the cover image is not in the assets folder");
        }
        const std::optional<ALCEpubMediaType> type = epubTypeOfFile(cover.path);
        const std::optional<ImageSize> size = readImageSize(cover.path);
        // The title page names the cover by the types every reader shows.
        if ((type != ALCEpubMediaType::IMAGE_PNG && type != ALCEpubMediaType::IMAGE_JPG) || !size) {
            return Result::failed(cover.path.string(), "the cover image is neither a PNG nor a JPEG picture");
        }
        mEpub.setCoverImageFilename(cover.path.string());
        mEpub.setCoverImageWidth(size->width);
        mEpub.setCoverImageHeight(size->height);
        // A picture named for another type goes in under a name that says its own.
        if (epubPictureType(*name) != type) {
            mEpub.setCoverImageNameAndType(
                stem(ALCStringUtils::filenameWithoutPath(*name)) + "." + std::string(epubPictureExtension(*type)),
                *type);
        }
        return {};
    }

    // The pages' style sheet, with the fonts and pictures it names carried
    // beside it, and without what names a file the book cannot carry.
    void addStyleSheet() {
        std::unordered_set<std::string> held;
        if (mEpub.hasCoverImage()) {
            held.insert(mEpub.getCoverFilename());
            mStyleFileKeys.emplace(packageNameKey(mEpub.getCoverFilename()), mEpub.getCoverFilename());
        }
        const EpubStyleSheet sheet =
            epubStyleSheet(mWriter.getStylesheetCss(&mCollection, nullptr, ""), held,
                           [this](std::string_view name) { return styleFile(name); });
        mEpub.setStylesheetCss(sheet.css);
        for (std::size_t i = 0; i < sheet.files.size(); ++i) {
            const StyleSheetFile& file = sheet.files[i];
            const std::string id = "style-file" + std::to_string(i + 1);
            // An SVG picture goes in as it was judged (a copy: two names may
            // lead to one file).
            if (const auto svg = mStyleSvgPictures.find(file.source.string()); svg != mStyleSvgPictures.end()) {
                mEpub.addContent(kFolder, file.name, id, file.type, svg->second);
            } else {
                mEpub.addContent(kFolder, file.name, id, file.type).setFileToCopy(file.source.string());
            }
        }
        for (const std::string& sentence : sheet.leftOut) {
            warn(sentence);
        }
    }

    // A font or picture the styles name, when the book can carry it: a file
    // inside the edition that holds what its name says, and whose name is no
    // other's but for case. A file the edition lacks is said by the style
    // sheet's maker.
    std::optional<std::filesystem::path> styleFile(std::string_view name) {
        const EditionFile file = editionFile(mEdition, name);
        if (file.refused()) {
            warn(std::string(name) + ", which the styles name, is " + file.reason + ", so the book does not carry it");
        }
        if (!file.found()) {
            return std::nullopt;
        }
        const std::optional<ALCEpubMediaType> named = epubPictureType(name) ? epubPictureType(name) : epubFontType(name);
        EpubPicture picture;
        if (epubPictureType(name)) {
            picture = readEpubPicture(file.path);
        } else {
            picture.type = epubTypeOfFile(file.path);
        }
        const std::optional<ALCEpubMediaType> held = picture.type;
        if (const std::string& why = picture.refusal; held == named && !why.empty()) {
            warn(std::string(name) + ", which the styles name, is " + why + ", so the book does not carry it");
            return std::nullopt;
        }
        if (held != named) {
            warn(std::string(name) + ", which the styles name, holds " + epubKindName(held) + ", not " +
                 epubKindName(named) + " as its name says, so the book does not carry it");
            return std::nullopt;
        }
        const auto [other, isNew] = mStyleFileKeys.emplace(packageNameKey(name), name);
        if (!isNew) {
            warn(std::string(name) + ", which the styles name, is " + other->second +
                 " to reading systems, which take names equal but for case for one, so the book does not carry it");
            return std::nullopt;
        }
        if (picture.svg) {
            if (picture.svg->droppedOutsideDefinition) {
                warn(std::string(name) + ", which the styles name, " + kOutsideDefinitionDropped);
            }
            if (picture.svg->unlinked) {
                warn(std::string(name) + ", which the styles name, " + kLinksUnlinked);
            }
            mStyleSvgPictures.emplace(file.path.string(), std::move(picture.svg->carried));
        }
        return file.path;
    }

    Result addBook(ALSBook& book) {
        if (Result loaded = mEdition.loadBook(book); !loaded) {
            loaded.message = "the book's file cannot be read: " + loaded.message;
            return loaded;
        }
        bool first = true;
        const auto addPage = [&](ALSChapter& chapter, const std::string& label) {
            const std::string filename = pageFilename(mCollection, book, chapter.getChapterNumber());
            if (first) {
                mEpub.addTocItem(filename, book.getName());
                first = false;
            }
            mEpub.addTocItem(filename, label, 1);
            return addChapter(book, chapter, filename);
        };
        Result added;
        if (book.hasIntroduction()) {
            added = addPage(book.getIntroduction(), "Introduction");
        }
        for (ALSChapter& chapter : book.getChapters()) {
            if (added && chapter.getElements().size() > 0 && !chapter.isIntroduction()) {
                added = addPage(chapter, chapter.getChapterNumberOrCharacter());
            }
        }
        // The pages are written: the book's text is not needed any more.
        book.clearForReload();
        return added;
    }

    Result addChapter(ALSBook& book, ALSChapter& chapter, const std::string& filename) {
        const std::string id = "c" + stem(filename);
        const std::string place =
            book.getName() + " " +
            (chapter.isIntroduction() ? std::string("introduction") : chapter.getChapterNumberOrCharacter());
        std::string page = chapter.isIntroduction() ? mWriter.getHtmlForIntroduction(book)
                                                    : mWriter.getHtmlForChapter(&mCollection, &book, &chapter);
        if (const std::size_t renamed = renameRepeatedIds(page); renamed > 0) {
            warn(place + ": the text repeats a chapter or verse, so " + std::to_string(renamed) +
                 (renamed == 1 ? " id of its page was renamed" : " ids of its page were renamed"));
        }
        if (Result form = checkXhtmlPage(page); !form) {
            form.file = filename;
            form.message = "the page of " + place + " is not valid XHTML: " + form.message;
            return form;
        }
        addPictures(chapter, place);
        mCrossReferences += chapter.getLinks().getCrossRefs().size() + chapter.getLinks().getExtendedCrossRefs().size();
        const std::optional<std::string> overlay = addAudio(book, chapter, filename, page, id);
        ALCEpubContentItem& item = mEpub.addContent(kFolder, filename, id, ALCEpubMediaType::XHTML, std::move(page));
        if (overlay) {
            item.setMediaOverlay(*overlay);
        }
        ++mPages;
        return {};
    }

    // The chapter's recording and its media overlay; the overlay's id, or
    // none when the chapter has no recording with timings to offer.
    std::optional<std::string> addAudio(ALSBook& book, ALSChapter& chapter, const std::string& filename,
                                        const std::string& page, const std::string& id) {
        if (!chapter.hasAudio()) {
            return std::nullopt;
        }
        mAudio.loadAudioTimingsForChapter(&book, &chapter);
        ALSAudioInfo& audioInfo = *chapter.getAudioInfo();
        const std::string place = book.getName() + " " + chapter.getChapterNumberOrCharacter();
        if (!audioInfo.hasTimings()) {
            warn(place + ": the audio has no timings and is left out");
            return std::nullopt;
        }
        const std::string audioName = audioInfo.getAudioFile().getFilename().value_or("");
        const std::string mp3Name = mp3RecordingName(audioName);
        const EditionFile mp3 = editionFile(mEdition, mp3Name);
        if (mp3.refused()) {
            warn(place + ": the recording " + mp3Name + " is " + mp3.reason + ", so the audio is left out");
            return std::nullopt;
        }
        if (!mp3.found()) {
            warn(place + ": no MP3 recording beside " + audioName + ", so the audio is left out");
            return std::nullopt;
        }
        if (epubTypeOfFile(mp3.path) != ALCEpubMediaType::AUDIO_MP3) {
            warn(place + ": the recording " + mp3Name + " holds no MP3 audio, so the audio is left out");
            return std::nullopt;
        }
        ALSTimings& timings = audioInfo.getTimings();
        const std::string smilId = id + "-overlay";
        const std::string audioFile = stem(filename) + ".mp3";
        const ALCEpubSmil smil = overlayOf(filename, page, audioFile, timings);
        if (smil.getSmilItems().empty()) {
            warn(place + ": no timing names a phrase or verse of the page, so the audio is left out");
            return std::nullopt;
        }
        mEpub.addContent(kFolder, stem(filename) + ".smil", smilId, ALCEpubMediaType::SMIL_AUDIO_TIMINGS,
                         smil.getSmilFileLines());
        ALCEpubContentItem& audio = mEpub.addContent(kFolder, audioFile, id + "-audio", ALCEpubMediaType::AUDIO_MP3);
        audio.setFileToCopy(mp3.path.string());
        audio.setMediaOverlay(smilId);
        const ALSTiming* last = timings.getLastTiming();
        audio.setAudioDuration(std::max(audioInfo.getAudioFile().getDuration(), last != nullptr ? last->getEnd() : 0));
        return smilId;
    }

    Edition& mEdition;
    ALSBookCollection& mCollection;
    const EditionEpub::Options& mOptions;
    ALSDisplayWriter mWriter;
    AISAudioFileManagerIOS mAudio;
    ALCEpubWriter mEpub;
    std::size_t mPages = 0;
    // The cross references of the pages' text, which e-books leave out.
    std::size_t mCrossReferences = 0;
    std::unordered_set<std::string> mPictures; // the edition's names of those the pages show
    // The names (as packageNameKey) of the pictures the pages may show, and
    // of those in the book.
    std::unordered_set<std::string> mEditionPictureKeys;
    std::unordered_set<std::string> mPictureKeys;
    // The paths in the book that the pages name of pictures given another
    // name, and the paths the pictures have.
    std::unordered_map<std::string, std::string> mRenamedPictures;
    // The names (as packageNameKey) of the cover and of the files the styles
    // name, with the names they stand for.
    std::unordered_map<std::string, std::string> mStyleFileKeys;
    // The SVG pictures the styles name, by their paths, as the book carries them.
    std::unordered_map<std::string, std::string> mStyleSvgPictures;
};

} // namespace

Result EditionEpub::write(Edition& edition, const std::filesystem::path& output, const Options& options) {
    ALSAppLibrary& library = edition.getLibrary();
    ALSBookCollection* collection = options.collectionId.empty() ? library.getFirstBookCollection()
                                                                 : library.getBookCollection(options.collectionId);
    if (collection == nullptr) {
        return Result::failed(edition.getAssetsFolder().string(),
                              options.collectionId.empty()
                                  ? "the edition has no book collection"
                                  : "the edition has no book collection " + options.collectionId);
    }
    return Export(edition, *collection, options).run(output);
}

} // namespace vellumry
