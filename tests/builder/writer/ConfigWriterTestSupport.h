#pragma once

#include "scripture/library/ALSAppLibrary.h"

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace vellumry::test {

// How the text is read: the application derives a few interface styles from
// the fonts while it reads; the builder keeps the model as written.
enum class Reader { APP, BUILDER };

// A library read from app-definition text; fails the current test when the
// text does not read to its end.
std::unique_ptr<ALSAppLibrary> readLibrary(std::string_view appDefinition, Reader reader = Reader::APP);

// The document written for the target by the scripture writer.
std::string writeConfig(ALSAppLibrary& library, int target);

// Equal texts, or the first differing line with its number.
::testing::AssertionResult sameLines(std::string_view expected, std::string_view actual);

} // namespace vellumry::test
