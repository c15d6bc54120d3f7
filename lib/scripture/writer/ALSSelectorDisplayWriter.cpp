#include "scripture/writer/ALSSelectorDisplayWriter.h"

#include "common/config/ALCFeatures.h"
#include "common/config/ALCValues.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/CssTokens.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/writer/MarkupSanitizer.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/config/ALSStyleName.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view kBookButtonListStyle = "ui.button.book-list";
constexpr std::string_view kBookButtonGridStyle = "ui.button.book-grid";
constexpr std::string_view kGroupTitleStyle = "ui.text.book-group-title";
constexpr std::string_view kActionBarStyle = "ui.bar.action";
constexpr std::string_view kBookSelectorStyle = "ui.selector.book";
constexpr std::string_view kChapterSelectorStyle = "ui.selector.chapter";
constexpr std::string_view kPopupBackgroundColor = "PopupBackgroundColor";
constexpr std::string_view kTapHighlightOff = "* { -webkit-tap-highlight-color: rgba(0, 0, 0, 0); }";
constexpr std::string_view kPlainLinks = "text-decoration: none; color: inherit; background-color: inherit; }";

// The name keeps only the markup a page may show inside the book's link.
std::string nameOrId(const std::string& name, const ALSBook& book) {
    return vellumry::html::sanitizeMarkupInsideLink(ALCStringUtils::isNotBlank(name) ? name : book.getBookId());
}

// What the book buttons need while they are laid out in tables and rows.
struct BookTableState {
    std::string currentGroup;
    bool tableStarted = false;
    bool rowOpen = false;
    std::string row;
    int32_t buttonsInRow = 0;
};

} // namespace

ALSSelectorDisplayWriter::ALSSelectorDisplayWriter(ALSAppLibrary& library) : mLibrary(&library) {
    const ALCFeatures& features = library.getConfig().getFeatures();
    mShowGlossary = features.hasFeature(ALSScriptureFeatureName::BOOK_SHOW_GLOSSARY);
    mShowBookGroups = features.hasFeature(ALSScriptureFeatureName::BOOK_GROUP_TITLES);
    const std::string bookSelect = features.getValue(ALSScriptureFeatureName::BOOK_SELECTION);
    mIsBookList = ALCStringUtils::isBlank(bookSelect) || vellumry::equalsIgnoreCase(bookSelect, "list");
}

ALSConfig& ALSSelectorDisplayWriter::getConfig() const {
    return mLibrary->getConfig();
}

bool ALSSelectorDisplayWriter::isAppLayoutDirectionRtl() const {
    return getConfig().getRuntimeValues().getInteger(ALCAppConfig::RUNTIME_LAYOUT_DIRECTION,
                                                     ALCAppConfig::LAYOUT_DIRECTION_LTR) ==
           ALCAppConfig::LAYOUT_DIRECTION_RTL;
}

std::string ALSSelectorDisplayWriter::spToPx(std::string_view text) {
    // Only the unit after a number: "letter-spacing" keeps its name.
    const auto isAsciiLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::string converted(text);
    for (std::size_t at = converted.find("sp"); at != std::string::npos; at = converted.find("sp", at + 2)) {
        const bool afterNumber =
            at > 0 && ((converted[at - 1] >= '0' && converted[at - 1] <= '9') || converted[at - 1] == '.');
        const bool endsWord = at + 2 == converted.size() || !isAsciiLetter(converted[at + 2]);
        if (afterNumber && endsWord) {
            converted.replace(at, 2, "px");
        }
    }
    return converted;
}

ALCStyle ALSSelectorDisplayWriter::getBookButtonStyle(const ALSBookCollection& bookCollection) const {
    return getConfig().getMergedStyle(mIsBookList ? kBookButtonListStyle : kBookButtonGridStyle, bookCollection,
                                      nullptr);
}

int32_t ALSSelectorDisplayWriter::getButtonDimensionInPixels(const ALCStyle& style, std::string_view property,
                                                             int32_t defaultValue) {
    const std::optional<std::string> value = style.getPropertyValue(property);
    const int32_t pixels = value ? ALCStringUtils::getFirstDigitsAsInt(*value) : 0;
    return pixels < 1 ? defaultValue : pixels;
}

std::string ALSSelectorDisplayWriter::getGroupDisplayName(const ALSBook& book) const {
    const std::string id = ALSBook::getBookGroupStringId(book.getGroup());
    return id.empty() ? std::string() : vellumry::html::sanitizeMarkup(mLibrary->getString(id));
}

bool ALSSelectorDisplayWriter::isBookShown(const ALSBook& book) const {
    return mShowGlossary || !book.isGlossary();
}

std::string ALSSelectorDisplayWriter::addButtonToRow(std::string_view row, std::string_view button, bool rtl) {
    std::string result;
    result.reserve(row.size() + button.size());
    if (rtl) {
        result += button;
        result += row;
    } else {
        result += row;
        result += button;
    }
    return result;
}

std::string ALSSelectorDisplayWriter::resolvedDeclarations(const ALCStyle& style) const {
    const ALSConfig& config = getConfig();
    return spToPx(style.getDeclarationsString(&config.getColorDefs(), config.getCurrentColorTheme(),
                                              ALCCssRuleStyle::SINGLE_LINE));
}

void ALSSelectorDisplayWriter::startPageWithStyle() {
    startHtml();
    startHeadWithPolicy();
    addMetaTurnOffZoom();
    startStyle();
}

void ALSSelectorDisplayWriter::writeFontFaces() {
    const ALSConfig& config = getConfig();
    writeFontsToCss(config.getFonts(), getFontDir(), config.isQuillmereLoaded(), getHtmlStringBuilder());
}

// --- App bar ------------------------------------------------------------------------------------

std::string ALSSelectorDisplayWriter::getHtmlForAppBarBookAndChapter(ALSBookCollection& bookCollection, ALSBook& book,
                                                                     std::string_view chapterText) {
    startPageWithStyle();
    writeCssElementsForAppBar(bookCollection, book);
    endStyle();
    endHead();
    startBody();
    addLine(R"(<table class="book-table">)");
    addLine(R"(<tr class="book-row">)");

    const std::string arrow = R"(<img src=")" + std::string(getDropDownArrowFilename()) + R"(" />)";
    std::vector<std::string> cells;
    cells.push_back("<td class='book-name'><a href='B'>" + nameOrId(book.getName(), book) + "</a></td>");
    cells.push_back("<td class='book-drop-down'><a href='B'>" + arrow + "</a></td>");
    if (ALCStringUtils::isNotBlank(chapterText)) {
        cells.push_back("<td class='chapter-number'><a href='C'>" + std::string(chapterText) + "</a></td>");
        const bool chapterArrow = getConfig().getFeatures().hasFeature(ALSScriptureFeatureName::SHOW_CHAPTER_SELECTOR);
        cells.push_back(chapterArrow ? "<td class='book-drop-down'><a href='C'>" + arrow + "</a></td>" : "");
    }
    if (isAppLayoutDirectionRtl()) {
        std::reverse(cells.begin(), cells.end());
    }
    for (const std::string& cell : cells) {
        addLine(cell);
    }

    addLine("</tr>");
    addLine("</table>");
    endBody();
    endHtml();
    return getHtml();
}

void ALSSelectorDisplayWriter::writeCssElementsForAppBar(ALSBookCollection& bookCollection, ALSBook& book) {
    const ALSConfig& config = getConfig();
    const bool rtl = isAppLayoutDirectionRtl();
    const std::string_view textAlign = rtl ? "text-align: right; " : "text-align: left; ";
    const auto declarations = [&](std::string_view styleName) {
        return spToPx(config.getMergedStyle(styleName, bookCollection, &book)
                          .getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE));
    };

    writeFontFaces();
    addLine("body, html {height: 100%;}");
    addLine("body {overflow: hidden; background-color: " +
            vellumry::css::plainColor(config.getStylePropertyColorValue(kActionBarStyle, "background-color"),
                                      kActionBarStyle) +
            "; margin: 0px; }");
    addLine(std::string("table.book-table { height: 100%; margin: 0px; table-layout: fixed; border-collapse: "
                        "collapse; ") +
            (rtl ? "float: right; " : "") + "}");
    addLine("tr.book-row { height: 100%; }");
    addLine("td.book-name { white-space: nowrap; text-overflow: ellipsis; vertical-align: middle; " +
            std::string(textAlign) + declarations(kBookSelectorStyle) + "}");
    addLine("td.chapter-number { white-space: nowrap; vertical-align: middle; " + std::string(textAlign) +
            declarations(kChapterSelectorStyle) + "}");
    addLine("a { " + std::string(kPlainLinks));
    addLine(kTapHighlightOff);
}

// --- Book selector -------------------------------------------------------------------------------

std::string ALSSelectorDisplayWriter::getHtmlForBookSelector(ALSBookCollection& bookCollection, int32_t maxWidth) {
    mMaxWidth = maxWidth;
    mLibrary->updateBookColorDefs();
    startPageWithStyle();
    writeCssElementsForPopup(bookCollection);
    endStyle();
    endHead();
    startBody();
    addBooks(bookCollection);
    endBody();
    endHtml();
    return getHtml();
}

void ALSSelectorDisplayWriter::writeCssElementsForPopup(ALSBookCollection& bookCollection) {
    const ALSConfig& config = getConfig();
    writeFontFaces();

    ALCStyle buttonStyle = getBookButtonStyle(bookCollection);
    ALCStyle titleStyle = config.getMergedStyle(kGroupTitleStyle, bookCollection, nullptr);
    std::string_view textAlign = "center";
    if (mIsBookList) {
        textAlign = bookCollection.isTextDirectionRTL() ? "right" : "left";
    }
    buttonStyle.addOrModifyDeclaration("text-align", textAlign);
    const int32_t buttonHeight = getButtonDimensionInPixels(buttonStyle, "height", DEFAULT_BUTTON_HEIGHT);
    buttonStyle.removeDeclaration("height");
    buttonStyle.removeDeclaration("width");
    const std::string padding = std::to_string(mIsBookList ? LIST_BUTTON_PADDING : GRID_BUTTON_PADDING) + "px";
    buttonStyle.addOrModifyDeclaration("padding", padding);
    titleStyle.addOrModifyDeclaration("padding", padding);
    const std::string background = vellumry::css::plainColor(
        config.getColorDefs().getColorStringFromName(kPopupBackgroundColor, config.getCurrentColorTheme()),
        kPopupBackgroundColor);

    addLine("body { background-color: " + background + "; }");
    addLine("div.book-group { " + resolvedDeclarations(titleStyle) + "}");
    addLine("table { width: 100%; border-collapse: collapse; table-layout: fixed; }");
    addLine("table, th, td { border: " + std::to_string(TABLE_BORDER) + "px solid " + background + "; }");
    addLine("tr.book-row { height: " + std::to_string(buttonHeight) + "px; }");
    addLine(std::string("td.book-item { ") + (mIsBookList ? "width: 100%; " : "") +
            "vertical-align: middle; white-space: nowrap; text-overflow: ellipsis; " +
            resolvedDeclarations(buttonStyle) + "}");
    addLine("td.book-item a { display: block; width: 100%; " + std::string(kPlainLinks));
    addLine(kTapHighlightOff);
}

void ALSSelectorDisplayWriter::addBooks(ALSBookCollection& bookCollection) {
    const ALSConfig& config = getConfig();
    const bool rtl = bookCollection.isTextDirectionRTL();
    const ALCStyle buttonStyle = getBookButtonStyle(bookCollection);
    const ALCStyle titleStyle = config.getMergedStyle(kGroupTitleStyle, bookCollection, nullptr);

    int32_t buttonsPerRow = 1;
    int32_t cellWidth = mMaxWidth - MARGIN;
    if (!mIsBookList) {
        cellWidth = getButtonDimensionInPixels(buttonStyle, "width", DEFAULT_BUTTON_WIDTH) + 2 * BUTTON_SPACING;
        buttonsPerRow = (mMaxWidth - MARGIN) / cellWidth;
    }
    const int32_t rowHeight =
        getButtonDimensionInPixels(buttonStyle, "height", DEFAULT_BUTTON_HEIGHT) + 2 * BUTTON_SPACING;
    const int32_t titleHeight = getButtonDimensionInPixels(titleStyle, "height", DEFAULT_BUTTON_HEIGHT);
    mUsedWidth = buttonsPerRow * cellWidth + MARGIN;
    mUsedHeight = START_HEIGHT;

    BookTableState state;
    const auto openRow = [&] {
        addLine("<tr class='book-row'>");
        mUsedHeight += rowHeight;
        state.row.clear();
        state.buttonsInRow = 0;
        state.rowOpen = true;
    };
    const auto closeTable = [&] {
        if (state.rowOpen) {
            for (int32_t count = state.buttonsInRow; count < buttonsPerRow; ++count) {
                state.row = addEmptyButtonToRow(state.row, rtl);
            }
            addLine(state.row);
            addLine("</tr>");
            state.rowOpen = false;
        }
        addLine("</table>");
    };

    const ALSBookCollection::Books& books = bookCollection.getBooks();
    for (std::size_t index = 0; index < books.size(); ++index) {
        const ALSBook& book = *books.get(index);
        if (!isBookShown(book)) {
            continue;
        }
        const std::string& group = book.getGroup();
        const bool groupChanges =
            mShowBookGroups && ((ALCStringUtils::isNotBlank(group) && group != state.currentGroup) ||
                                (ALCStringUtils::isBlank(group) && ALCStringUtils::isNotBlank(state.currentGroup)));
        if (groupChanges) {
            if (state.tableStarted) {
                closeTable();
            }
            addLine(div("book-group", getGroupDisplayName(book)));
            mUsedHeight += titleHeight;
            state.currentGroup = group;
            addLine("<table>");
            openRow();
        } else if (!state.tableStarted) {
            addLine("<table>");
            openRow();
        } else if (!state.rowOpen) {
            openRow();
        }

        const std::string& name = mIsBookList ? book.getName() : book.getAbbrevName();
        std::string cellStyle = "direction: ";
        cellStyle += bookCollection.getStylesInfo(&book).isTextDirectionRTL() ? "rtl" : "ltr";
        cellStyle += "; ";
        if (!mIsBookList && ALCStringUtils::isNotBlank(book.getSubGroup())) {
            cellStyle += "background-color: " +
                         vellumry::css::plainColor(config.getBookColorDefs().getColorStringFromName(
                                                       book.getSubGroup(), config.getCurrentColorTheme()),
                                                   book.getSubGroup()) +
                         "; ";
        }
        const std::string cell = "<td class='book-item' style='" + cellStyle + "'><a href=\"B-" +
                                 std::to_string(index) + "\">" + nameOrId(name, book) + "</a></td>";
        state.row = addButtonToRow(state.row, cell, rtl);

        ++state.buttonsInRow;
        if (state.buttonsInRow == buttonsPerRow) {
            addLine(state.row);
            addLine("</tr>");
            state.rowOpen = false;
        }
        state.tableStarted = true;
    }
    if (state.tableStarted) {
        closeTable();
    }
}
