#pragma once

#include "app/platform/UrlOpener.h"

#include <string>
#include <vector>

namespace vellumry::platform {

// Records every address it is asked to open and answers as told.
class FakeUrlOpener : public UrlOpener {
public:
    bool openUrl(const std::string& address) override {
        opened.push_back(address);
        return answer;
    }

    std::vector<std::string> opened;
    bool answer = true;
};

} // namespace vellumry::platform
