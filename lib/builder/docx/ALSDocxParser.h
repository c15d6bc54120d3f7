#pragma once

#include "common/config/ALCImageTransform.h"
#include "common/xml/ALCXmlParser.h"
#include "builder/docx/ALSDocxReadResults.h"
#include "scripture/library/ALSBookType.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

class ALCDocxNumberingDefinitions;
class ALCDocxRelationships;
class ALCDocxStyles;
class ALSDocxFootnotes;
class ALSElements;
class ALSMarkers;

namespace vellumry {
class DocxPictureNames;
}

// Reads one XML part of a DOCX book into SFM elements with ALSDocxHandler:
// first the footnotes part (given the footnote list) and the endnotes part
// (given the endnote list), then the main document part (given the same
// notes, the book's element list and book type), each with its own
// relationships and part name and all with the document's pictures.
// After each parse the handler's results are copied here, whether or not the
// reading succeeded.
class ALSDocxParser : public ALCXmlParser {
public:
    void setData(ALSElements* data) { mData = data; }
    void setMarkers(const ALSMarkers* markers) { mMarkers = markers; }
    void setFootnotes(ALSDocxFootnotes* footnotes) { mFootnotes = footnotes; }
    void setEndnotes(ALSDocxFootnotes* endnotes) { mEndnotes = endnotes; }
    void setPartName(std::string partName) { mPartName = std::move(partName); }
    void setPictures(vellumry::DocxPictureNames* pictures) { mPictures = pictures; }
    void setMainPart(std::string partName, const ALCDocxRelationships* relationships) {
        mMainPartName = std::move(partName);
        mMainRels = relationships;
    }
    void setNumbering(const ALCDocxNumberingDefinitions* numDefs) { mNumDefs = numDefs; }
    void setRelationships(const ALCDocxRelationships* relationships) { mRels = relationships; }
    void setStyles(const ALCDocxStyles* styles) { mStyles = styles; }
    void setBookType(ALSBookType bookType) { mBookType = bookType; }
    const ALCDocxStyles* getStyles() const { return mStyles; }

    bool parse();

    const std::unordered_set<std::string>& getUsedCharStyles() const { return mUsedCharStyles; }
    const std::unordered_set<std::string>& getUsedParaStyles() const { return mUsedParaStyles; }
    const std::vector<ALCImageTransform>& getImageTransforms() const { return mImageTransforms; }
    ALSBookType getBookType() const { return mBookType; }
    bool hasVideo() const { return mHasVideo; }
    const std::set<std::string>& getBorrowedRelationships() const { return mBorrowedRelationships; }
    // One sentence for each thing of the part that could not be imported.
    const std::vector<std::string>& getLeftOut() const { return mLeftOut; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSElements* mData = nullptr;
    const ALSMarkers* mMarkers = nullptr;
    ALSDocxFootnotes* mFootnotes = nullptr;
    ALSDocxFootnotes* mEndnotes = nullptr;
    std::string mPartName;
    vellumry::DocxPictureNames* mPictures = nullptr;
    std::string mMainPartName;
    const ALCDocxRelationships* mMainRels = nullptr;
    const ALCDocxNumberingDefinitions* mNumDefs = nullptr;
    const ALCDocxRelationships* mRels = nullptr;
    const ALCDocxStyles* mStyles = nullptr;
    ALSBookType mBookType = ALSBookType::UNDEFINED;
    // The results of the last parse's handler.
    std::shared_ptr<const ALSDocxReadResults> mHandlerResults;

    std::unordered_set<std::string> mUsedCharStyles;
    std::unordered_set<std::string> mUsedParaStyles;
    std::vector<ALCImageTransform> mImageTransforms;
    bool mHasVideo = false;
    std::set<std::string> mBorrowedRelationships;
    std::vector<std::string> mLeftOut;
};
