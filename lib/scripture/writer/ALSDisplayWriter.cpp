// Construction, features and the assembly of chapter and introduction pages.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/config/ALCFeatures.h"
#include "common/config/ALCTextDirection.h"
#include "common/config/ALCValues.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/langcodes/LanguageTag.h"
#include "common/utils/ALCStringUtils.h"
#include "common/writer/AssetAddresses.h"
#include "common/writer/HtmlAttribute.h"
#include "common/writer/HtmlTags.h"
#include "common/writer/MarkupSanitizer.h"
#include "common/writer/ShadowRoots.h"
#include "common/writer/XhtmlReferences.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/writer/AudioPhraseEndChars.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

using Feature = ALSScriptureFeatureName;

std::string quotedAttribute(std::string_view name, std::string_view value) {
    std::string attribute(name);
    attribute += "=\"";
    vellumry::html::appendAttributeValue(attribute, value);
    attribute += '"';
    return attribute;
}

// A size computed in floating point, truncated toward zero into 32 bits.
int32_t truncatedSize(double size) {
    // NaN and the infinities have no integer value, and converting them would be undefined
    // behaviour, so they give 0.
    if (!std::isfinite(size)) {
        return 0;
    }
    const double truncated = std::trunc(size);
    // The limits are compared as doubles before the cast, since casting a value out of range is
    // undefined too. 3000000000.0 gives 2147483647, and 22.9 passes both checks and gives 22.
    if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(truncated);
}

} // namespace

ALSDisplayWriter::ALSDisplayWriter(ALSAppLibrary& library, ALCExportType exportType) : ALSTextWriter(exportType) {
    // The library comes first, because the features are read from its configuration.
    setLibrary(library);
    readGlobalFeatures();
}

ALSDisplayWriter::~ALSDisplayWriter() = default;

// --- Library and features ---------------------------------------------------------

void ALSDisplayWriter::setLibrary(ALSAppLibrary& library) {
    // Only addresses are kept: the library and its configuration must outlive the writer or be
    // replaced by another call. The features read earlier are not read again here.
    mLibrary = &library;
    mConfig = &library.getConfig();
}

void ALSDisplayWriter::readGlobalFeatures() {
    const ALSConfig& config = getConfig();
    mShowChapterNumbers = config.hasFeature(Feature::SHOW_CHAPTER_NUMBERS);
    mShowVerseNumbers = config.hasFeature(Feature::SHOW_VERSE_NUMBERS);
    mShowIllustrations = config.hasFeature("show-illustrations");
    mShowFootnotes = config.hasFeature("show-footnotes");
    mShowCrossRefs = config.hasFeature("show-cross-refs");
    mShowRedLetters = config.hasFeature("show-red-letters");
    mFootnoteCallerType = config.getFootnoteCallerType().value_or(ALSCallerType::DEFAULT);
    mCrossRefCallerType = config.getCrossRefCallerType().value_or(ALSCallerType::DEFAULT);
    // The symbols go into every note link of a page, which they must not split.
    mFootnoteCallerSymbol =
        vellumry::html::sanitizeMarkupInsideLink(config.getFeatures().getValue(Feature::FOOTNOTE_CALLER_SYMBOL));
    mCrossRefCallerSymbol =
        vellumry::html::sanitizeMarkupInsideLink(config.getFeatures().getValue("crossref-caller-symbol"));
}

void ALSDisplayWriter::readBookCollectionFeatures(const ALSBookCollection* bookCollection) {
    // Without a collection the values read from an earlier one stay in force.
    if (bookCollection == nullptr) {
        return;
    }
    mShowScriptureLinks = bookCollection->getFeatures().hasFeature(Feature::SHOW_SCRIPTURE_REFS);
    mSepChapterVerse = bookCollection->getFeatures().getValue(Feature::REF_CHAPTER_VERSE_SEPARATOR);
}

std::optional<std::string> ALSDisplayWriter::getFeatureValue(std::string_view name) const {
    const ALCFeature* feature = getConfig().getFeatures().get(name);
    // No value means that the feature is not there at all, which a caller can tell from a feature
    // whose value is empty.
    if (feature == nullptr) {
        return std::nullopt;
    }
    return feature->getValue();
}

void ALSDisplayWriter::initAudioPhraseEndChars(ALSBookCollection* bookCollection, ALSBook* book) {
    pageRun().phraseEndChars = vellumry::prepareAudioPhraseEndChars(
        mLibrary->getFeatureValue(bookCollection, book, Feature::AUDIO_PHRASE_END_CHARS));
}

bool ALSDisplayWriter::isShowChapterNumbers(ALSBook* book) const {
    if (book == nullptr) {
        return mShowChapterNumbers;
    }
    // The book's own value is read first, with the global setting handed over as the fallback.
    return ALCStringUtils::getBooleanFromString(book->getFeatures().getValue(Feature::SHOW_CHAPTER_NUMBERS),
                                                mShowChapterNumbers);
}

ALSChapterNumberPosition ALSDisplayWriter::getChapterNumberPosition(ALSBook* book) const {
    if (book != nullptr) {
        const std::string format = book->getFeatures().getValue(Feature::CHAPTER_NUMBER_POSITION);
        if (ALCStringUtils::isNotBlank(format)) {
            // A book value that is not blank settles the matter: one that names no known position
            // gives NONE and does not fall back to the configuration. Only a blank value does.
            return ALSChapterNumberPosition::fromString(format).value_or(ALSChapterNumberPosition::NONE);
        }
    }
    return getConfig().getChapterNumberPosition().value_or(ALSChapterNumberPosition::NONE);
}

bool ALSDisplayWriter::isLayoutRtl() const {
    return getConfig().getRuntimeValues().getInteger("layout-direction", 0) == 1;
}

// --- Pages ----------------------------------------------------------------------------

std::string ALSDisplayWriter::getHtmlForChapter(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter) {
    // Held until the method returns, so that what pageRun() holds belongs to this page. Each
    // public method here that writes a page or a body opens a scope of its own.
    const PageScope pageRunScope(*this);
    mCurrentBookCollection = bookCollection;
    mCurrentBook = book;
    // Reset before the chapter is looked at, so a page without a chapter does not keep the answer
    // of the page before it.
    mIsScriptureText = false;
    if (chapter != nullptr) {
        mIsScriptureText = chapter->getElements().hasVerses();
        if (chapter->hasContentHtml()) {
            // A chapter stored as HTML leaves here: it has no use for the glossary, the page
            // buffer or the stored body below.
            return prepareHtmlContent(bookCollection, book, *chapter);
        }
    }
    // Parsed only while the collection's glossary is empty, so a filled one is not parsed again
    // for every glossary page.
    if (isGlossaryBook(book) && bookCollection != nullptr && bookCollection->getGlossary().isEmpty()) {
        parseGlossary(bookCollection, book);
    }
    // Must come before startHtml, which opens the page that the language and direction are meant
    // for.
    setEpubPageLanguage(bookCollection, book);
    // Every chapter page belongs to a book; without one there is no body to write.
    if (chapter == nullptr || book == nullptr) {
        startHtml();
        endHtml();
        return finishedPage();
    }
    startHtml();
    // With a stored body writeBody does not run, so the chapter's links are neither emptied nor
    // gathered again.
    const bool cached = chapter->hasBodyHtml();
    std::string written = cached ? std::string() : writeBody(*book, *chapter);
    // Refers to the stored body or to the local string, so neither is copied; the local one must
    // live until the page is put together.
    const std::string& body = cached ? *chapter->getBodyHtml() : written;
    // The page is made in the buffer it is handed out in, sized once: a
    // head as long as the last one, the body, the click script and the end.
    std::string& page = getHtmlStringBuilder();
    // Counted for the application only, as appendPageBody adds the click script nowhere else.
    const std::size_t script = isApp() ? appPageScripts().clickText.size() : 0;
    // The sum is an estimate. If the head turns out longer than the last one, the buffer merely
    // grows once more.
    page.reserve(page.size() + mLastHeadBytes + body.size() + script + kPageEndBytes);
    const std::size_t headStart = page.size();
    writeHead(bookCollection, book, chapter);
    // Measures the head alone: a buffer of 60 bytes before and 2060 after gives 2000 for the next
    // page's estimate.
    mLastHeadBytes = page.size() - headStart;
    appendPageBody(page, body);
    endHtml();
    // What is stored is the body without the click script, which appendPageBody adds on each use.
    // Storing the finished page's body instead would add the script twice.
    if (!cached && isApp()) {
        // Kept at its own length: the room the body grew into would stay
        // with every chapter of every book read.
        chapter->setBodyHtml(std::string(written));
    }
    return finishedPage();
}

std::string ALSDisplayWriter::prepareHtmlContent(ALSBookCollection* bookCollection, ALSBook* book,
                                                 ALSChapter& chapter) {
    // An edition's own HTML pages load nothing from outside the assets
    // folder, and hold nothing in shadow trees, where the judge of the
    // reader's clicks on links cannot see.
    std::string html = replaceImagePaths(vellumry::html::withoutShadowRoots(
        vellumry::html::keepAssetAddressesOnly(chapter.getContentHtml().value_or(""))));
    html = insertCssIntoHtml(html, book, &chapter);
    std::string headScript;
    // The script is written ahead of its place in the page because the policy below is made from
    // it. It must go into the head unchanged, or the policy would speak of another text.
    writeJavaScript(headScript, bookCollection, book, &chapter);
    insertContentSecurityPolicy(html, editionPagePolicy(headScript, book));

    std::string insert;
    if (isIncludeStylesInHead()) {
        addLine(insert, "<style>");
        buildStylesheetCss(insert, bookCollection, book);
        addLine(insert, "</style>");
    } else {
        addLine(insert, R"(<link rel="stylesheet" href="css/stylesheet.css" type="text/css" />)");
    }
    if (getExportType() == ALCExportType::HTML) {
        writeJavaScriptDependenciesForExportToHtml(insert);
    }
    insert += headScript;
    // The search text is replaced as a whole, so the closing tag has to be put back at the end of
    // the insert.
    insert += "</head>";

    constexpr std::string_view kHeadEnd = "</head>";
    // Only the first closing head tag is used, and it must be spelled in lower case. A page
    // without one gets neither the styles nor the head script from here.
    if (const std::size_t at = html.find(kHeadEnd); at != std::string::npos) {
        html.replace(at, kHeadEnd.size(), insert);
    }
    html = insertJsIntoHtml(html, book, &chapter);
    // The application is left out here, just as writeBody leaves out its story image.
    if (!isApp() && ALSBook::isStoryBook(book) && chapter.hasImage()) {
        const std::string image =
            R"(<div align="center"><img )" +
            quotedAttribute("src", getFullImageFilename(chapter.getImageFilename(), bookCollection, book)) +
            R"( /></div>)";
        html = insertTopImageIntoHtml(html, image);
    }
    if (getExportType() == ALCExportType::HTML) {
        html = insertNavigationToolbarIntoHtml(html, book, &chapter);
    }
    return html;
}

std::string ALSDisplayWriter::getBodyHtmlForChapter(ALSBook& book, ALSChapter& chapter) {
    const PageScope pageRunScope(*this);
    // Written anew at each call: the chapter's stored body is neither used nor replaced.
    return withClickTextScript(writeBody(book, chapter));
}

std::string ALSDisplayWriter::getHtmlForIntroduction(ALSBook& book) {
    const PageScope pageRunScope(*this);
    // The caller gives only the book, so its collection is looked up; it may be null, which the
    // methods called below with it allow for.
    ALSBookCollection* bookCollection = mLibrary->getBookCollectionFromBook(&book);
    mCurrentBookCollection = bookCollection;
    mCurrentBook = &book;
    ALSChapter& introduction = book.getIntroduction();
    setEpubPageLanguage(bookCollection, &book);
    startHtml();
    writeHead(bookCollection, &book, &introduction);
    // An introduction's body is written for every page and not stored, unlike a chapter's in the
    // application.
    const std::string body = writeBody(book, introduction);
    appendPageBody(getHtmlStringBuilder(), body);
    endHtml();
    return finishedPage();
}

std::string ALSDisplayWriter::finishedPage() {
    // Texts and the writers' own spacing use HTML's named references, which
    // an e-book's XML reader does not know.
    return isEpub() ? vellumry::xhtml::withXmlCharacterReferences(getHtml()) : takeHtml();
}

std::string ALSDisplayWriter::pageTitle(const ALSBook* book, const ALSChapter* chapter) {
    std::string title = book != nullptr ? book->getName() : std::string();
    if (chapter != nullptr) {
        title += ' ';
        // Book "Mark" with chapter 3 gives "Mark 3", and its introduction gives "Mark i". Encoding
        // follows once the parts are joined, so both are covered. Without a book the title starts
        // with the space.
        title += chapter->isIntroduction() ? std::string("i") : chapter->getChapterNumberOrCharacter();
    }
    return "<title>" + ALCStringUtils::encodeForXml(title) + "</title>";
}

std::string ALSDisplayWriter::getBodyHtmlForIntroduction(ALSBook& book) {
    const PageScope pageRunScope(*this);
    return withClickTextScript(writeBody(book, book.getIntroduction()));
}

const ALSDisplayWriter::AppPageScripts& ALSDisplayWriter::appPageScripts() {
    // Made at the first request and reused for later pages. The null arguments keep the script
    // free of any one book or chapter, which is what lets all pages share it.
    if (!mAppPageScripts) {
        AppPageScripts scripts;
        writeJavaScript(scripts.head, nullptr, nullptr, nullptr);
        addLine(scripts.clickText, "<script>");
        writeJavaScriptToAddClickTextListeners(scripts.clickText);
        addLine(scripts.clickText, "</script>");
        ScriptSources sources;
        // Both scripts are added with their script elements complete. Text added to either of them
        // after this point would not be covered by the policy.
        sources.addScriptElement(scripts.head);
        sources.addScriptElement(scripts.clickText);
        scripts.policy = contentSecurityPolicy(sources);
        // Stored only when the scripts and the policy are all in place, so a failure on the way
        // leaves nothing half made and the next call starts again.
        mAppPageScripts = std::move(scripts);
    }
    return *mAppPageScripts;
}

void ALSDisplayWriter::appendPageBody(std::string& page, std::string_view body) {
    constexpr std::string_view kBodyEnd = "</body>";
    // The closing tag must be the very last thing in the body for the script to go in before it. A
    // body that ends otherwise, even with a line feed, is added whole and gets no click script.
    if (isApp() && body.ends_with(kBodyEnd)) {
        page += body.substr(0, body.size() - kBodyEnd.size());
        page += appPageScripts().clickText;
        page += kBodyEnd;
    } else {
        page += body;
    }
    page += NEWLINE;
}

std::string ALSDisplayWriter::withClickTextScript(std::string_view body) {
    std::string page;
    appendPageBody(page, body);
    // Takes off the line end that appendPageBody has just added, so the string is never empty
    // here. This relies on NEWLINE being a single character.
    page.pop_back();
    return page;
}

void ALSDisplayWriter::writeHead(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter) {
    // An e-book's pages carry no script: the package would have to declare
    // each page scripted, and its readers need none. The application's is
    // the same on every page.
    std::string script;
    // The script is gathered before the head is begun, because an exported page's policy is made
    // from it and stands ahead of it.
    if (mJavaScriptInHead && !isEpub()) {
        if (isApp()) {
            script = appPageScripts().head;
        } else {
            writeJavaScript(script, bookCollection, book, chapter);
        }
    }
    switch (getExportType()) {
    case ALCExportType::APP:
        // This policy covers the head script and the click script together, so it also fits a page
        // whose head carries no script: the click script is still added to the body.
        startHeadWithPolicy(appPageScripts().policy);
        addMetaTurnOffZoom();
        break;
    case ALCExportType::HTML:
        // Built for each page, since an exported page's script may depend on its book and chapter.
        startHeadWithPolicy(contentSecurityPolicy(exportedPageScripts(script)));
        addLine(R"(<meta name="viewport" content="width=device-width, initial-scale=1">)");
        addLine(pageTitle(book, chapter));
        addLine("");
        writeJavaScriptDependenciesForExportToHtml(getHtmlStringBuilder());
        break;
    case ALCExportType::EPUB:
        // An e-book runs nothing and frames no video player: its pages need
        // no policy. An XHTML content document needs a title.
        startHead();
        addMetaCharsetUtf8();
        addLine(pageTitle(book, chapter));
        break;
    }
    if (isIncludeStylesInHead()) {
        writeStyles(bookCollection, book);
    } else {
        addLine(R"(<link rel="stylesheet" type="text/css" )" + quotedAttribute("href", mStylesheetFilename) + " />");
    }
    // The script goes in after the styles, in the same wording the policy was made from.
    getHtmlStringBuilder() += script;
    endHead();
    addLine("");
}

void ALSDisplayWriter::writeHead() {
    writeHead(mLibrary->getFirstBookCollection());
}

std::string ALSDisplayWriter::writeBody(ALSBook& book, ALSChapter& chapter) {
    std::string builder;
    ALSBookCollection* bookCollection = mLibrary->getBookCollectionFromBook(&book);
    // Prepared for each body, as a book or its collection may set its own characters, and they
    // must be ready before any element is written.
    initAudioPhraseEndChars(bookCollection, &book);
    // Without this, writing the same chapter a second time would add its links behind those of the
    // first time.
    chapter.getLinks().clear();
    pageRun().bookmarkContainersWritten.clear();

    builder += "<body ";
    builder += quotedAttribute("class", getBodyStyle(&book));
    builder += ' ';
    // An e-book's XHTML takes the direction in lower case, as the html element has it.
    const std::string direction = getPageTextDirection(bookCollection, &book);
    builder += quotedAttribute("dir", isEpub() ? vellumry::html::toLowerAscii(direction) : direction);
    builder += getLangAttribute(bookCollection, book);
    builder += '>';
    builder += NEWLINE;
    builder += NEWLINE;

    const ALCExportType exportType = getExportType();
    if (exportType == ALCExportType::HTML) {
        writeTopToolbar(builder, &book, &chapter);
        // Opened for an HTML export only and closed under the same condition after the footer, so
        // both conditions have to change together.
        addLine(builder, R"(<div id="content">)");
    }
    if (exportType != ALCExportType::APP && book.isStoryBook() && chapter.hasImage()) {
        addLine(builder,
                "<img " +
                    quotedAttribute("src", getFullImageFilename(chapter.getImageFilename(), bookCollection, &book)) +
                    " />");
    }
    // Chapter 1 and any lower number carry the book's titles; chapter 2 and later do not.
    if (chapter.getChapterNumber() < 2) {
        // The titles add to the same list of links as the chapter and are written first, so their
        // links come first.
        writeBookTitles(book, builder, &chapter.getLinks());
    }
    if (chapter.isIntroduction()) {
        writeIntroduction(bookCollection, book, builder);
    } else {
        writeChapter(bookCollection, &book, chapter, builder);
    }
    if (exportType == ALCExportType::EPUB) {
        writeFootnotesForEpub(bookCollection, &chapter, builder);
    }
    writeFooter(bookCollection, &book, builder);
    builder += NEWLINE;
    if (exportType == ALCExportType::HTML) {
        addLine(builder, "</div>");
        writeBottomToolbar(builder, &book, &chapter);
    }
    // Nothing may follow the closing tag: appendPageBody looks for it at the very end to place the
    // click script.
    builder += "</body>";
    return builder;
}

void ALSDisplayWriter::writeChapter(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter& chapter,
                                    std::string& builder) {
    // The links were emptied when the page began: the notes, references
    // and figures of the book's titles written above the chapter keep
    // theirs, and the chapter's own are numbered after them.
    writeElements(chapter.getElements(), bookCollection, book, &chapter, builder, &chapter.getLinks());
}

void ALSDisplayWriter::writeIntroduction(ALSBookCollection* bookCollection, ALSBook& book, std::string& builder) {
    writeChapter(bookCollection, &book, book.getIntroduction(), builder);
}

void ALSDisplayWriter::writeBookTitles(ALSBook& book, std::string& builder, ALSLinks* links) {
    // A title is written inside a span: a figure in it is written as spans.
    const bool outerInline = pageRun().figuresInline;
    pageRun().figuresInline = true;
    for (const ALSElement& title : book.getTitles()) {
        const std::string style(getStyleFromMarker(title.getMarker()));
        // A title keeps the inline formatting an edition may give it, and no
        // other markup.
        const std::string content =
            span(style, formatSpecialText(vellumry::html::sanitizeMarkup(title.getContent()), links));
        builder += div(style, content);
    }
    pageRun().figuresInline = outerInline;
    // The two blank lines are written even when the book has no titles.
    builder += div("b", "");
    builder += div("b", "");
}

void ALSDisplayWriter::writeFooter(ALSBookCollection* bookCollection, ALSBook* book, std::string& builder) {
    if (bookCollection == nullptr) {
        return;
    }
    // A book's footer takes the place of the collection's as a whole. If the one chosen is empty,
    // no footer is written and the other is not tried.
    const ALCTranslations& footer =
        book != nullptr && book->hasFooter() ? book->getFooter() : bookCollection->getFooter();
    if (footer.isEmpty()) {
        return;
    }
    // The edition's own inline formatting stays, and nothing else of its
    // markup; its links may load nothing from outside the assets. Each line
    // stands in an element of its own, so each closes what it opens.
    builder += R"(<div class="footer">)";
    // Variables are filled in before the text is split, so a line break inside a variable's value
    // starts a footer line of its own.
    for (const std::string& line :
         ALCStringUtils::splitByNewLine(mLibrary->processVariablesInText(footer.getFirstText()))) {
        builder += R"(<div class="footer-line"><span class="footer">)";
        // The order matters: the edition's markup is cleaned first, then links are made from the
        // Markdown, and last the addresses are checked, so that the links just made are checked as
        // well.
        builder += vellumry::html::keepAssetAddressesOnly(
            processMarkdownLinks(vellumry::html::sanitizeMarkup(line), "footer", nullptr));
        builder += "</span></div>";
    }
    builder += "</div>";
}

void ALSDisplayWriter::clearLinks(ALSLinks* links) {
    if (links != nullptr) {
        links->clear();
    }
}

std::string ALSDisplayWriter::getBodyStyle(const ALSBook* book) const {
    // The first match wins: an exported page is "browser" even for a story book, and the
    // verse-by-verse layout goes before "story".
    if (getExportType() == ALCExportType::HTML) {
        return "browser";
    }
    if (getConfig().getLayoutMode() == ALSLayoutMode::VERSE_BY_VERSE) {
        return "verse-by-verse";
    }
    if (ALSBook::isStoryBook(book)) {
        return "story";
    }
    return "single";
}

std::optional<std::string> ALSDisplayWriter::getPageLanguageTag(const ALSBookCollection* bookCollection,
                                                                const ALSBook& book) {
    std::string code;
    // The book's language code goes before the collection's. With neither, the code handed on is
    // empty.
    if (book.getStylesInfo().hasLanguageCode()) {
        code = book.getStylesInfo().getLanguageCode();
    } else if (bookCollection != nullptr && bookCollection->getStylesInfo().hasLanguageCode()) {
        code = bookCollection->getStylesInfo().getLanguageCode();
    }
    return vellumry::bcp47LanguageTag(code);
}

std::string ALSDisplayWriter::getLangAttribute(const ALSBookCollection* bookCollection, const ALSBook& book) const {
    // HTML's lang is a BCP 47 tag: the edition's "eng" is declared as "en".
    const std::optional<std::string> tag = getPageLanguageTag(bookCollection, book);
    // The space in front belongs to the attribute, which writeBody adds straight after dir;
    // without a tag nothing is written, not even the space.
    return tag ? ' ' + quotedAttribute("lang", *tag) : std::string();
}

void ALSDisplayWriter::setEpubPageLanguage(const ALSBookCollection* bookCollection, const ALSBook* book) {
    if (!isEpub() || book == nullptr) {
        return;
    }
    // An e-book page always declares a language, "en" when none is found, while the body's lang
    // attribute is left out in that case. The direction comes from the same method as the body's
    // dir, so the two agree.
    setPageLanguage(getPageLanguageTag(bookCollection, *book).value_or("en"),
                    vellumry::html::toLowerAscii(getPageTextDirection(bookCollection, book)));
}

const ALSStylesInfo* ALSDisplayWriter::getPageStylesInfo(const ALSBookCollection* bookCollection, const ALSBook* book) {
    // A book that uses the defaults is passed over in favour of its collection. The result is null
    // only when there is no collection either.
    if (book != nullptr && !book->getStylesInfo().isUseDefaults()) {
        return &book->getStylesInfo();
    }
    return bookCollection != nullptr ? &bookCollection->getStylesInfo() : nullptr;
}

std::string ALSDisplayWriter::getPageTextDirection(const ALSBookCollection* bookCollection, const ALSBook* book) const {
    // The style sheet of the same page gives its "body" rule this direction;
    // the configuration's own "body" rule is never changed, so the page does
    // not depend on which page was written before it.
    if (const ALSStylesInfo* stylesInfo = getPageStylesInfo(bookCollection, book)) {
        return std::string(stylesInfo->getTextDirection().getText());
    }
    // Reached only when neither the book nor the collection supplies styles. The configuration is
    // read as const here, and a missing rule or property gives an empty direction.
    const ALCStyle* body = std::as_const(getConfig()).getStyles().getStyle("body");
    return body != nullptr ? body->getPropertyValue("direction").value_or("") : std::string();
}

int32_t ALSDisplayWriter::getCurrentFontSizeForBook(const ALSBookCollection& bookCollection,
                                                    const ALSBook* book) const {
    const ALSBookCollection* first = mLibrary->getFirstBookCollection();
    // The base is the first collection's text size, so the reader's font size counts as the size
    // for that collection and others are scaled against it. Without a first collection, this
    // collection is its own base.
    const int32_t base = (first != nullptr ? first : &bookCollection)->getStylesInfo().getDefaultTextSize();
    const int32_t size = book != nullptr && !book->getStylesInfo().isUseDefaults()
                             ? book->getStylesInfo().getDefaultTextSize()
                             : bookCollection.getStylesInfo().getDefaultTextSize();
    const int32_t fontSize = getConfig().getFontSize();
    // Without a base size there is nothing to scale by: the reader's size stands.
    if (base <= 0) {
        return fontSize;
    }
    // With a base of 16, a book size of 20 and a reader's size of 18 this is 1.25 times 18, or
    // 22.5, cut to 22. Dividing as integers would lose the fraction and give 18.
    return truncatedSize(static_cast<double>(size) / static_cast<double>(base) * static_cast<double>(fontSize));
}

std::string_view ALSDisplayWriter::getLaunchIconFilename() const {
    // The white icon is for the dark theme, where the black one would hardly show.
    return getConfig().isDarkColorTheme() ? "ic_launch_24_white.png" : "ic_launch_24_black.png";
}

std::string_view ALSDisplayWriter::getLaunchIconFloatPosition() const {
    // The icon stands at the end of the line, which is the left side in a right-to-left layout.
    return isLayoutRtl() ? "float-left" : "float-right";
}
