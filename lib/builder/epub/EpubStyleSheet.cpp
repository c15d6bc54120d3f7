#include "builder/epub/EpubStyleSheet.h"

#include "builder/epub/ALCEpubWriter.h"
#include "builder/epub/EpubFiles.h"
#include "common/config/style/CssTokenizer.h"
#include "common/utils/TextHelpers.h"
#include "common/writer/AssetAddresses.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

namespace vellumry {

namespace {

using css::TokenType;

class SheetMaker {
public:
    SheetMaker(const std::unordered_set<std::string>& held,
               const std::function<std::optional<std::filesystem::path>(std::string_view)>& editionFile)
        : mHeld(held), mEditionFile(editionFile) {}

    // The statements of a sheet, or of an at-rule's block of rules.
    std::string rules(std::string_view css) {
        std::string out;
        std::size_t at = 0;
        while (at < css.size()) {
            const std::size_t end =
                css::findOutsideBlocks(css, at, {TokenType::OpenCurly, TokenType::Semicolon, TokenType::CloseCurly});
            if (end == css.size() || css[end] != '{') {
                // A statement without a block (a "@charset", an "@import"), or
                // text that is no statement: it stays unless it loads a file.
                const std::size_t statementEnd = std::min(end + 1, css.size());
                const std::string_view statement = css.substr(at, statementEnd - at);
                if (const std::optional<std::string> kept = withCarriedFiles(statement)) {
                    out += *kept;
                }
                at = statementEnd;
                continue;
            }
            const std::size_t close = css::findOutsideBlocks(css, end + 1, {TokenType::CloseCurly});
            const std::string_view prelude = css.substr(at, end - at);
            const std::string_view block = css.substr(end + 1, close - end - 1);
            const std::string_view trimmed = text::trimBlanks(prelude);
            const bool holdsRules =
                trimmed.starts_with('@') && css::findOutsideBlocks(block, 0, {TokenType::OpenCurly}) < block.size();
            std::optional<std::string> body;
            if (holdsRules) {
                body = rules(block);
            } else if (trimmed.starts_with("@font-face")) {
                // A font face without its source names no font: it goes whole.
                body = declarations(block, true);
            } else {
                body = declarations(block, false);
            }
            if (body) {
                out.append(prelude);
                out += '{';
                out += *body;
                out.append(css.substr(close, close < css.size() ? 1 : 0));
            }
            at = std::min(close + 1, css.size());
        }
        return out;
    }

    EpubStyleSheet result(std::string css) { return {std::move(css), std::move(mFiles), std::move(mLeftOut)}; }

private:
    // The block's declarations but those that name a file the book cannot
    // carry; none when `whole` and one of them does.
    std::optional<std::string> declarations(std::string_view block, bool whole) {
        std::string out;
        std::size_t at = 0;
        while (at < block.size()) {
            const std::size_t end = std::min(css::findOutsideBlocks(block, at, {TokenType::Semicolon}) + 1, block.size());
            if (const std::optional<std::string> kept = withCarriedFiles(block.substr(at, end - at))) {
                out += *kept;
            } else if (whole) {
                return std::nullopt;
            }
            at = end;
        }
        return out;
    }

    // The text with the address of every file it names rewritten as the
    // book names it; none when it names one the book cannot carry.
    std::optional<std::string> withCarriedFiles(std::string_view text) {
        std::string out;
        std::size_t copied = 0;
        for (const html::CssLoad& load : html::cssLoads(text)) {
            if (load.kind != html::CssLoad::Kind::Url) {
                leaveOut(load.kind == html::CssLoad::Kind::Import ? "an @import" : "an image-set()",
                         "whose files the book does not carry");
                return std::nullopt;
            }
            const std::optional<std::string> name = carry(load.addresses.front());
            if (!name) {
                return std::nullopt;
            }
            out.append(text.substr(copied, load.begin - copied));
            out += "url(\"" + html::percentEncodedAddress(*name) + "\")";
            copied = load.end;
        }
        out.append(text.substr(copied));
        return out;
    }

    // The path from the sheet's folder of the file that the address names,
    // carried into the book; none (and a sentence why) when it cannot be.
    std::optional<std::string> carry(std::string_view written) {
        // The file a page loads for the address, as the edition's fonts are measured.
        const std::optional<std::string> named = html::assetFileName(written);
        if (!named) {
            leaveOut(text::trimBlanks(written), "which is no file of the edition");
            return std::nullopt;
        }
        const std::string& name = *named;
        if (mHeld.contains(name)) {
            return name;
        }
        if (const auto carried = mCarried.find(name); carried != mCarried.end()) {
            return carried->second;
        }
        const std::optional<ALCEpubMediaType> type = epubPictureType(name) ? epubPictureType(name) : epubFontType(name);
        if (!type) {
            leaveOut(name,
                     "which is no PNG, JPEG, GIF, WebP or SVG picture and no TrueType, OpenType, WOFF or WOFF2 font");
            return std::nullopt;
        }
        std::optional<std::filesystem::path> source = mEditionFile(name);
        if (!source) {
            leaveOut(name, "which the edition does not have");
            return std::nullopt;
        }
        // A name that not every reading system reads as it is, or that the
        // package writer would take for its own folder's, is given another.
        const auto taken = [this](const std::string& packageName) {
            return mHeld.contains(packageName) || mInPackage.contains(packageName);
        };
        std::string packageName = name;
        if (!isPortableFileName(name) || name.starts_with(ALCEpubWriter::OEBPS_FOLDER) || taken(name)) {
            packageName = portableFileName(name, "style-file", taken);
        }
        mInPackage.insert(packageName);
        mCarried.emplace(name, packageName);
        mFiles.push_back({packageName, std::move(*source), *type});
        return packageName;
    }

    void leaveOut(std::string_view name, std::string_view why) {
        std::string sentence = "the styles name " + std::string(name) + ", " + std::string(why) +
                               ", so the book leaves out the declaration or font face that names it";
        if (std::find(mLeftOut.begin(), mLeftOut.end(), sentence) == mLeftOut.end()) {
            mLeftOut.push_back(std::move(sentence));
        }
    }

    const std::unordered_set<std::string>& mHeld;
    const std::function<std::optional<std::filesystem::path>(std::string_view)>& mEditionFile;
    // The edition's names of the files carried, and the names they have in the book.
    std::unordered_map<std::string, std::string> mCarried;
    std::unordered_set<std::string> mInPackage;
    std::vector<StyleSheetFile> mFiles;
    std::vector<std::string> mLeftOut;
};

} // namespace

EpubStyleSheet
epubStyleSheet(std::string_view css, const std::unordered_set<std::string>& held,
               const std::function<std::optional<std::filesystem::path>(std::string_view)>& editionFile) {
    SheetMaker maker(held, editionFile);
    std::string made = maker.rules(css);
    return maker.result(std::move(made));
}

} // namespace vellumry
