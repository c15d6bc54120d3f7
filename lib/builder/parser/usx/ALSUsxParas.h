#pragma once

#include "builder/parser/usx/ALSUsxPara.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string>
#include <string_view>

// The paragraphs of one part of a USX book, in document order.
class ALSUsxParas {
public:
    ALSUsxParas() = default;

    // Appends a new paragraph of the style and answers it.
    ALSUsxPara& add(std::string_view style);
    // The text of the first paragraph whose style equals `style` ignoring
    // case; "" when there is none.
    std::string getFirstParaContent(std::string_view style) const;

    std::size_t size() const { return mParas.size(); }
    bool empty() const { return mParas.empty(); }
    auto begin() const { return mParas.begin(); }
    auto end() const { return mParas.end(); }

private:
    vellumry::OwnedList<ALSUsxPara> mParas;
};
