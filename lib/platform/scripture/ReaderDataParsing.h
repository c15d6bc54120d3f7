#pragma once

#include "platform/common/AICFileManagerIOS.h"

#include <string_view>

// Reading the text of a reader data file into its model, shared by the
// managers of those files.
namespace vellumry::readerdata {

// Parses the text into `model` with a fresh parser of the kind that fills it,
// which `attach` hands the model to; true when the text was read to its end
// and, for a parser that counts what it left out, nothing was left out: a
// file with parts this program cannot keep counts as damaged, so that it is
// kept aside before it is replaced.
template <typename Parser, typename Model>
bool parseInto(Model& model, void (Parser::*attach)(Model*), std::string_view text) {
    Parser parser;
    (parser.*attach)(&model);
    parser.setInputStream(AICFileManagerIOS::getInputStreamFromStringBuilder(text));
    const bool parsed = parser.parse();
    if constexpr (requires { parser.getLeftOutItems(); }) {
        return parsed && parser.getLeftOutItems() == 0;
    } else {
        return parsed;
    }
}

// Whether the text is whole: it is parsed into a model of its own, which is
// then dropped.
template <typename Parser, typename Model>
bool isWhole(void (Parser::*attach)(Model*), std::string_view text) {
    Model scratch;
    return parseInto(scratch, attach, text);
}

} // namespace vellumry::readerdata
