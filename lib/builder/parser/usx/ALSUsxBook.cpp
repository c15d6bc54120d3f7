#include "builder/parser/usx/ALSUsxBook.h"

#include <algorithm>
#include <utility>

ALSUsxPara& ALSUsxBook::addFrontPara(ALSUsxParas& paras, std::string_view style) {
    ALSUsxPara& para = paras.add(style);
    mFrontParas.push_back(&para);
    return para;
}

void ALSUsxBook::addWarning(vellumry::Result warning) {
    // Nearly always the last: the reader tells of bytes that are not UTF-8
    // a block ahead of the elements around them.
    const auto after =
        std::upper_bound(mWarnings.begin(), mWarnings.end(), warning.line,
                         [](std::size_t line, const vellumry::Result& other) { return line < other.line; });
    mWarnings.insert(after, std::move(warning));
}

std::optional<std::string> ALSUsxBook::getChapterVerseSeparator() const {
    for (const ALSUsxChapter& chapter : mChapters) {
        for (const ALSUsxPara& para : chapter.getParas()) {
            if (para.getStyle() != "r" || !para.getText()) {
                continue;
            }
            const std::string& text = *para.getText();
            if (text.find(':') != std::string::npos) {
                return ":";
            }
            if (text.find('.') != std::string::npos) {
                return ".";
            }
        }
    }
    return std::nullopt;
}
