#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace vellumry {

// What a page and an e-book make of the edition's picture files, judged by
// their bytes, each file once.
class EditionPictures {
public:
    explicit EditionPictures(std::filesystem::path assetsFolder) : mFolder(std::move(assetsFolder)) {}

    // Why a page shows no picture of the edition's file `where`
    // ("illustrations/lion.png"), such as "an empty file"; "" when it shows
    // one, or when the file cannot be reached (its book says why on its own).
    const std::string& pageRefusal(const std::string& where);
    // Why an e-book leaves the file out; "" when it carries it, or when the
    // file cannot be reached.
    const std::string& ebookRefusal(const std::string& where);

private:
    const std::string& judge(std::map<std::string, std::string, std::less<>>& known, const std::string& where,
                             std::string (*refusal)(const std::filesystem::path&));

    std::filesystem::path mFolder;
    std::map<std::string, std::string, std::less<>> mPageRefusals;
    std::map<std::string, std::string, std::less<>> mEbookRefusals;
};

} // namespace vellumry
