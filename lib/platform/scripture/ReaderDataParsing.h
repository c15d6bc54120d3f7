#pragma once

#include <istream>
#include <memory>

// Reading the text of a reader data file into its model, shared by the
// managers of those files.
namespace vellumry::readerdata {

// Parses the text into `model` with a fresh parser of the kind that fills it,
// which `attach` hands the model to; true when the text was read to its end
// and, for a parser that counts what it left out or cut, nothing was: a
// file with parts this program cannot keep counts as damaged, so that it is
// kept aside before it is replaced.
template <typename Parser, typename Model>
bool parseInto(Model& model, void (Parser::*attach)(Model*), std::unique_ptr<std::istream> input) {
    Parser parser;
    (parser.*attach)(&model);
    parser.setInputStream(std::move(input));
    const bool parsed = parser.parse();
    if constexpr (requires { parser.getCutItems(); }) {
        return parsed && parser.getLeftOutItems() == 0 && parser.getCutItems() == 0;
    } else if constexpr (requires { parser.getLeftOutItems(); }) {
        return parsed && parser.getLeftOutItems() == 0;
    } else {
        return parsed;
    }
}

// Whether the text is whole: it is parsed into a model of its own, which is
// then dropped.
template <typename Parser, typename Model>
bool isWhole(void (Parser::*attach)(Model*), std::unique_ptr<std::istream> input) {
    Model scratch;
    return parseInto(scratch, attach, std::move(input));
}

} // namespace vellumry::readerdata
