#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry {

// The attributes of one start tag in document order, with their names as
// written (prefix included). The XML reader refills one list for every start
// tag, so the strings it holds are reused rather than reallocated.
class XmlAttributes {
public:
    std::size_t getLength() const { return mLength; }

    // The name or value at `index`; "" when there is no attribute there.
    const std::string& getLocalName(std::size_t index) const;
    const std::string& getValue(std::size_t index) const;

    // The value of the first attribute with this name; none when the element
    // does not carry it (an attribute written name="" gives "").
    std::optional<std::string> getValue(std::string_view name) const;

    void add(std::string_view name, std::string_view value);
    void clear() { mLength = 0; }

private:
    struct Attribute {
        std::string name;
        std::string value;
    };

    // Slots past mLength are spare storage kept from earlier tags.
    std::vector<Attribute> mAttributes;
    std::size_t mLength = 0;
};

} // namespace vellumry
