/*
 * Hands everything set on the parser to a new handler and copies back what that handler found. The
 * two share one results object, which createHandler picks up during the base class's parse and
 * parse reads afterwards.
 */
#include "builder/docx/ALSDocxParser.h"

#include "builder/docx/ALSDocxHandler.h"

std::unique_ptr<ALCXmlHandler> ALSDocxParser::createHandler() {
    auto handler = std::make_unique<ALSDocxHandler>();
    handler->setData(mData);
    handler->setFootnotes(mFootnotes);
    handler->setEndnotes(mEndnotes);
    handler->setPartName(mPartName);
    handler->setMainPart(mMainPartName, mMainRels);
    if (mPictures != nullptr) {
        handler->setPictures(mPictures);
    }
    handler->setMarkers(mMarkers);
    handler->setNumbering(mNumDefs);
    handler->setRelationships(mRels);
    handler->setStyles(mStyles);
    handler->setBookType(mBookType);
    mHandlerResults = handler->getResults();
    return handler;
}

bool ALSDocxParser::parse() {
    // Dropped first, so that a parse which creates no handler does not copy the previous part's
    // results again.
    mHandlerResults.reset();
    const bool read = ALCXmlParser::parse();
    if (mHandlerResults) {
        mUsedCharStyles = mHandlerResults->usedCharStyles;
        mUsedParaStyles = mHandlerResults->usedParaStyles;
        mImageTransforms = mHandlerResults->imageTransforms;
        // Replaces the book type that was passed in, so a further parse starts from this one.
        mBookType = mHandlerResults->bookType;
        mHasVideo = mHandlerResults->hasVideo;
        mBorrowedRelationships = mHandlerResults->borrowedRelationships;
        mLeftOut = mHandlerResults->leftOut;
    }
    return read;
}
