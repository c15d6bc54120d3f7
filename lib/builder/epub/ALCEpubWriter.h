#pragma once

#include "builder/epub/ALCEpubContentItem.h"
#include "builder/epub/ALCEpubTocItem.h"
#include "common/utils/ALCStringUtils.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Assembles an EPUB 3 publication with media overlays. The caller adds the
// publication's own items (chapter pages, their SMIL documents, audio with
// durations, fonts, images) and table-of-contents entries, then calls
// prepareContent, which adds the fixed files of every package (mimetype,
// container, cover, style sheets, NCX, navigation and package documents).
// The result is one ordered list of items; EpubPackageWriter puts it into
// the ZIP container.
//
// Titles, labels, references and file names are escaped for XML here.
class ALCEpubWriter {
public:
    static constexpr std::string_view COVER_ID = "cover";
    static constexpr std::string_view TOC_ID = "toc";
    static constexpr std::string_view TITLEPAGE_ID = "titlepage";
    static constexpr std::string_view OEBPS_FOLDER = "OEBPS";
    static constexpr int APPEND_TO_END = -1;

    // Makes a random identifier for the publication, used by the package
    // document and the NCX alike, until setIdentifier gives a stable one.
    ALCEpubWriter();

    // Adds the fixed items; once only: a second call is refused (false) and
    // changes nothing.
    bool prepareContent();

    const std::string& getStylesheetCss() const { return mStylesheetCss; }
    void setStylesheetCss(std::string_view css) { mStylesheetCss = css; }
    const std::string& getTitle() const { return mTitle; }
    void setTitle(std::string_view title) { mTitle = title; }
    // The publication's language ("en" unless set): the edition's, as a
    // BCP 47 tag.
    const std::string& getLangCode() const { return mLangCode; }
    void setLangCode(std::string_view langCode) { mLangCode = langCode; }
    // "ltr" or "rtl": the direction in which the pages follow one another;
    // empty (the reading system's default) unless set.
    const std::string& getPageProgressionDirection() const { return mPageProgressionDirection; }
    void setPageProgressionDirection(std::string_view direction) { mPageProgressionDirection = direction; }
    // Who made the text, who publishes it and the rights in it (a statement
    // each: the copyright, the licence); a blank one is left out of the
    // package document.
    void setCreator(std::string_view creator) { mCreator = creator; }
    void setPublisher(std::string_view publisher) { mPublisher = publisher; }
    void setRights(std::vector<std::string> rights) { mRights = std::move(rights); }

    std::vector<ALCEpubContentItem>& getContentItems() { return mContentItems; }
    const std::vector<ALCEpubContentItem>& getContentItems() const { return mContentItems; }
    // The first item whose id is exactly `id`; nullptr when none.
    ALCEpubContentItem* getContentItemFromId(std::string_view id);

    ALCEpubContentItem& addContent(std::string_view folder, std::string_view filename, std::string_view id,
                                   ALCEpubMediaType mediaType);
    // Each line followed by CR LF.
    ALCEpubContentItem& addContent(std::string_view folder, std::string_view filename, std::string_view id,
                                   ALCEpubMediaType mediaType, const std::vector<std::string>& lines);
    // Appended when `index` is negative, else inserted there (clamped to the
    // list's length).
    ALCEpubContentItem& addContent(std::string_view folder, std::string_view filename, std::string_view id,
                                   ALCEpubMediaType mediaType, std::string content, int index = APPEND_TO_END);

    void addTocItem(std::string_view ref, std::string_view label, int32_t nestingLevel = 0) {
        mTocItems.emplace_back(ref, label, nestingLevel);
    }
    const std::vector<ALCEpubTocItem>& getTocItems() const { return mTocItems; }

    // --- Texts of the fixed files ---
    std::string getContainerXml() const;
    std::string getContentOpf() const;
    std::string getMimetype() const { return "application/epub+zip"; }
    std::string getPageStylesCss() const;
    std::string getTableOfContentsNcx() const;
    std::string getTableOfContentsXhtml() const;
    std::string getTitlePageXtml() const;
    // "%d:%02d:%02d.%03d"; a negative duration counts as 0.
    static std::string getDurationAsHMS(int64_t milliseconds);
    // A new random (version 4) UUID, lower case.
    static std::string getUuid();
    const std::string& getIdentifier() const { return mIdentifier; }
    // A stable identifier ("urn:uuid:..."), so that two exports of one
    // edition are one book to a store or a reading system.
    void setIdentifier(std::string_view identifier) { mIdentifier = identifier; }

    const std::optional<std::string>& getCoverImageFilename() const { return mCoverImageFilename; }
    void setCoverImageFilename(std::string_view path) { mCoverImageFilename = std::string(path); }
    // The cover's name and type in the book when its file's own name does not
    // tell them (a JPEG picture named "cover.png" goes in as "cover.jpg").
    void setCoverImageNameAndType(std::string_view name, ALCEpubMediaType type) {
        mCoverImageName = std::string(name);
        mCoverImageType = type;
    }
    // The cover's name in the book: its file's name without folders, unless
    // another was set.
    std::string getCoverFilename() const;
    // A cover is optional: without one the package has no cover image, cover
    // page or guide, and its spine starts with the first page.
    bool hasCoverImage() const { return ALCStringUtils::isNotBlank(mCoverImageFilename); }
    int32_t getCoverImageWidth() const { return mCoverImageWidth; }
    void setCoverImageWidth(int32_t width) { mCoverImageWidth = width; }
    int32_t getCoverImageHeight() const { return mCoverImageHeight; }
    void setCoverImageHeight(int32_t height) { mCoverImageHeight = height; }
    const std::string& getStylesheetFilename() const { return mStylesheetFilename; }
    void setStylesheetFilename(std::string_view name) { mStylesheetFilename = name; }
    std::string getPubDir() const { return std::string(OEBPS_FOLDER); }

private:
    static std::string spaces(int count);
    static std::string listToString(const std::vector<std::string>& lines);
    // The entries, or, with none, one entry for the first page so that the
    // table of contents is never empty.
    std::vector<ALCEpubTocItem> getEffectiveTocItems() const;
    // The landmarks of the navigation document: the cover and the start of
    // the text (the navigation document itself is no spine item to point at).
    std::vector<std::string> getLandmarkLines() const;

    std::string mTitle;
    std::string mLangCode = "en";
    std::string mPageProgressionDirection;
    std::string mCreator;
    std::string mPublisher;
    std::vector<std::string> mRights;
    std::vector<ALCEpubContentItem> mContentItems;
    std::vector<ALCEpubTocItem> mTocItems;
    std::string mStylesheetCss;
    std::optional<std::string> mCoverImageFilename;
    std::optional<std::string> mCoverImageName;
    std::optional<ALCEpubMediaType> mCoverImageType;
    int32_t mCoverImageWidth = 0;
    int32_t mCoverImageHeight = 0;
    std::string mStylesheetFilename = "stylesheet.css";
    std::string mIdentifier;
    bool mPrepared = false;
};
