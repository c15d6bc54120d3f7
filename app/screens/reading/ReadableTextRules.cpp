#include "app/screens/reading/ReadableTextRules.h"

#include "app/services/ColorContrast.h"
#include "common/config/style/CssTokens.h"
#include "common/utils/ALCStringUtils.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <utility>

namespace vellumry::reading {

namespace {

// The name of the style that colours the read-along; it names no element.
constexpr std::string_view kReadAlongStyle = "highlighting";

std::optional<QColor> colourOf(std::optional<std::string_view> value) {
    if (!value) {
        return std::nullopt;
    }
    const QColor colour(QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size())).trimmed());
    // A colour that lets what is below show through has no one ground.
    if (!colour.isValid() || colour.alpha() != 255) {
        return std::nullopt;
    }
    return colour;
}

// The styles of the page's body itself (the page's text colour, and the
// bodies of other kinds of page); they stand inside nothing.
bool isPageBody(std::string_view name) {
    return name == "body" || name.starts_with("body.");
}

// The selectors of a style's name, split at the commas between them (not
// those inside a string or brackets), each checked as a name is: a piece
// that is no selector leaves the style with none.
std::vector<std::string> selectorsOf(std::string_view name) {
    std::vector<std::string> selectors = css::splitSelectorList(name);
    if (!std::all_of(selectors.begin(), selectors.end(),
                     [](const std::string& piece) { return css::isSelector(piece); })) {
        return {};
    }
    return selectors;
}

// Each selector of `inner` inside each of `outer`.
std::vector<std::string> inside(const std::vector<std::string>& outer, const std::vector<std::string>& inner) {
    std::vector<std::string> selectors;
    for (const std::string& ground : outer) {
        for (const std::string& text : inner) {
            selectors.push_back(ground + " " + text);
        }
    }
    return selectors;
}

// Each selector, for an element the read-along colours.
std::vector<std::string> readAlong(const std::vector<std::string>& selectors) {
    std::vector<std::string> marked;
    for (const std::string& selector : selectors) {
        marked.push_back(selector + std::string(kReadAlongSelector));
    }
    return marked;
}

struct Style {
    std::vector<std::string> selectors;
    bool pageBody = false;
    std::optional<QColor> color;
    std::optional<QColor> background;
    bool smallText = false;

    double minimum() const { return smallText ? services::kThinStrokeContrast : services::kReadableContrast; }
};

class Rules {
public:
    // A rule for the selectors when the colour does not read on the ground.
    void add(const std::vector<std::string>& selectors, const QColor& colour, const QColor& ground, double minimum,
             bool winsOverAll = false) {
        const QColor readable = services::readableOn(colour, ground, minimum);
        if (readable == colour || selectors.empty()) {
            return;
        }
        // Joined pieces of several names are checked again as one name.
        std::string selector = ALCStringUtils::joinStrings(selectors, ", ");
        if (!css::isSelector(selector)) {
            return;
        }
        mRules.push_back(
            {std::move(selector), "color: " + readable.name().toStdString() + (winsOverAll ? " !important" : "")});
    }

    std::vector<services::StyleRule> take() { return std::move(mRules); }

private:
    std::vector<services::StyleRule> mRules;
};

} // namespace

bool isSmallerThanItsSurroundings(std::optional<std::string_view> fontSize) {
    if (!fontSize) {
        return false;
    }
    const QString size =
        QString::fromUtf8(fontSize->data(), static_cast<qsizetype>(fontSize->size())).trimmed().toLower();
    if (size == QStringLiteral("smaller") || size == QStringLiteral("small") || size == QStringLiteral("x-small") ||
        size == QStringLiteral("xx-small")) {
        return true;
    }
    // A share of the text's size: of the surrounding text, or of the page's.
    for (const auto& [unit, whole] : {std::pair{QStringLiteral("%"), 100.0}, std::pair{QStringLiteral("rem"), 1.0},
                                      std::pair{QStringLiteral("em"), 1.0}}) {
        if (size.endsWith(unit)) {
            bool number = false;
            const double value = size.chopped(unit.size()).trimmed().toDouble(&number);
            return number && value / whole < 1;
        }
    }
    return false;
}

std::vector<services::StyleRule> readableTextRules(const std::vector<PageStyleColours>& styles,
                                                   std::string_view pageBackground,
                                                   std::string_view readAlongBackground,
                                                   const SelectorOnPage& mayStandOnPage) {
    const std::optional<QColor> page = colourOf(pageBackground);
    const std::optional<QColor> readAlongGround = colourOf(readAlongBackground);
    std::vector<Style> texts;
    std::optional<QColor> bodyColour;
    for (const PageStyleColours& listed : styles) {
        if (listed.name == kReadAlongStyle) {
            continue;
        }
        Style style{selectorsOf(listed.name), isPageBody(listed.name), colourOf(listed.color),
                    colourOf(listed.backgroundColor), listed.smallText};
        if (listed.name == "body") {
            bodyColour = style.color;
        }
        texts.push_back(std::move(style));
    }

    Rules rules;
    // Each colour on its own ground: the style's background, or the page's.
    for (const Style& style : texts) {
        const std::optional<QColor> ground = style.background ? style.background : page;
        if (style.color && ground) {
            rules.add(style.selectors, *style.color, *ground, style.minimum());
        }
    }
    // The text inside a style with a background of its own (a highlighter
    // pen): its own colour, or the page's where it gives none, and the
    // colours of the styles within it. Only where the style can stand on
    // the page: every pair of an edition's styles would cost the square of
    // their number.
    for (const Style& ground : texts) {
        if (ground.pageBody || !ground.background) {
            continue;
        }
        std::vector<std::string> onPage;
        for (const std::string& selector : ground.selectors) {
            if (!mayStandOnPage || mayStandOnPage(selector)) {
                onPage.push_back(selector);
            }
        }
        if (onPage.empty()) {
            continue;
        }
        if (!ground.color && bodyColour) {
            rules.add(onPage, *bodyColour, *ground.background, services::kReadableContrast);
        }
        for (const Style& text : texts) {
            if (&text != &ground && !text.pageBody && !text.background && text.color) {
                rules.add(inside(onPage, text.selectors), *text.color, *ground.background, text.minimum());
            }
        }
    }
    // The read-along: an element it colours, and the text within it.
    if (readAlongGround) {
        const std::vector<std::string> marked{std::string(kReadAlongSelector)};
        if (bodyColour) {
            rules.add(marked, *bodyColour, *readAlongGround, services::kReadableContrast, true);
        }
        for (const Style& text : texts) {
            if (text.pageBody || !text.color) {
                continue;
            }
            rules.add(readAlong(text.selectors), *text.color, *readAlongGround, text.minimum(), true);
            if (!text.background) {
                rules.add(inside(marked, text.selectors), *text.color, *readAlongGround, text.minimum(), true);
            }
        }
    }
    return rules.take();
}

} // namespace vellumry::reading
