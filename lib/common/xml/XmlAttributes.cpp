#include "common/xml/XmlAttributes.h"

namespace vellumry {

namespace {
const std::string kNone;
}

const std::string& XmlAttributes::getLocalName(std::size_t index) const {
    return index < mLength ? mAttributes[index].name : kNone;
}

const std::string& XmlAttributes::getValue(std::size_t index) const {
    return index < mLength ? mAttributes[index].value : kNone;
}

std::optional<std::string> XmlAttributes::getValue(std::string_view name) const {
    for (std::size_t i = 0; i < mLength; ++i) {
        if (mAttributes[i].name == name) {
            return mAttributes[i].value;
        }
    }
    return std::nullopt;
}

void XmlAttributes::add(std::string_view name, std::string_view value) {
    if (mLength == mAttributes.size()) {
        mAttributes.emplace_back();
    }
    Attribute& slot = mAttributes[mLength++];
    slot.name.assign(name);
    slot.value.assign(value);
}

} // namespace vellumry
