#include "builder/parser/usx/ALSUsxParas.h"

#include "common/utils/TextCompare.h"

ALSUsxPara& ALSUsxParas::add(std::string_view style) {
    return mParas.emplace(std::string(style));
}

std::string ALSUsxParas::getFirstParaContent(std::string_view style) const {
    const ALSUsxPara* para =
        mParas.findFirst([style](const ALSUsxPara& p) { return vellumry::equalsIgnoreCase(p.getStyle(), style); });
    return para != nullptr ? para->getText().value_or("") : "";
}
