#include "builder/parser/usx/ALSUsxBook.h"

ALSUsxPara& ALSUsxBook::addFrontPara(ALSUsxParas& paras, std::string_view style) {
    ALSUsxPara& para = paras.add(style);
    mFrontParas.push_back(&para);
    return para;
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
