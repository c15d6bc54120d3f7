#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The target of a page: the application's own web views, an e-book's XHTML
// documents, or stand-alone web pages. The constant's name is its text.
class ALCExportType {
public:
    enum Value { APP, EPUB, HTML };

    constexpr ALCExportType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    static std::vector<ALCExportType> values();
    // Exactly "APP", "EPUB" or "HTML"; none for any other text.
    static std::optional<ALCExportType> valueOf(std::string_view name);

private:
    Value mValue;
};
