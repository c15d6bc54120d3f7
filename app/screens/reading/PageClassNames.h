#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace vellumry::reading {

// The class names the elements of a page carry, read from the page's HTML,
// with those the page's scripts give elements later (the selection's and the
// highlighter pens'): enough to tell that a selector can match nothing on
// the page, so that rules for it need not be written.
class PageClassNames {
public:
    explicit PageClassNames(std::string_view html);

    // False only when the selector names a class that no element of the page
    // has or can be given. A selector too involved to tell (one with a
    // function such as ":not(...)", or an escape) may match; so may every
    // selector of a page whose class attributes could not all be read.
    bool mayMatch(std::string_view selector) const;

private:
    bool has(std::string_view name) const;

    std::unordered_set<std::string> mNames;
    bool mAllRead = true;
};

} // namespace vellumry::reading
