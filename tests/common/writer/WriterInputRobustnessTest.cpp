// Damaged and random page texts through the writer's text filters: no crash,
// and a second pass finds nothing left to change.
#include "common/writer/ALCBaseWriter.h"
#include "common/writer/AssetAddresses.h"
#include "support/FuzzInput.h"

#include <cctype>
#include <string>

#include <gtest/gtest.h>

using vellumry::test::FuzzInput;

namespace {

constexpr std::string_view kPage =
    "<html><head><style>@import 'a.css'; body { background: url(\"b.png\") } div { c: url(http://x/y.png) }</style>"
    "<script src=\"s.js\"></script><script>var a = '<img src=x>';</script><meta http-equiv=refresh content=0></head>"
    "<body><!-- <img src=http://x> --><img src='p.png' srcset=\"a.png 1x, //x/b.png 2x\" alt=\"a > b\">"
    "<a href=\"&#104;ttp://x\">x</a><div style=\"background:url('../up.png')\">t</div>"
    "<iframe srcdoc=\"&lt;img src=&quot;http://x&quot;&gt;\"></iframe></body></html>";

constexpr std::string_view kMarkdown =
    "See [the map](illustrations/map.png) and ![a picture](b.jpg), [listen](clips/a.mp3), [mail](mailto:a@b.c), "
    "[call](tel:123), [site](https://example.com/(x)), [bad](javascript:alert(1)), [ref](JHN 3:16) ]( [[ ](";

// Whether a link of the page runs script, read the way a browser reads the
// address: tabs and line breaks dropped, leading blanks skipped, any case.
bool linksToScript(std::string_view html) {
    for (std::size_t at = html.find("href=\""); at != std::string_view::npos; at = html.find("href=\"", at + 1)) {
        const std::size_t start = at + 6;
        const std::string_view value = html.substr(start, html.find('"', start) - start);
        std::string address;
        for (const char c : value) {
            if (c == '\t' || c == '\n' || c == '\r' || (address.empty() && static_cast<unsigned char>(c) <= 0x20)) {
                continue;
            }
            address += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (address.starts_with("javascript:") || address.starts_with("vbscript:") || address.starts_with("data:")) {
            return true;
        }
    }
    return false;
}

TEST(WriterInputRobustness, keepAssetAddressesOnly_damagedPages_leaveNothingForASecondPass) {
    FuzzInput fuzz(4242);
    for (int i = 0; i < 1500; ++i) {
        std::string description;
        const std::string page = i % 3 == 2 ? fuzz.randomText("<>/=\"' &#;:()\\-!srcurlhefy.xp\t", 160)
                                            : fuzz.mutate(kPage, description);
        SCOPED_TRACE(description + ": " + page);
        const std::string once = vellumry::html::keepAssetAddressesOnly(page);
        EXPECT_EQ(vellumry::html::keepAssetAddressesOnly(once), once);
    }
}

TEST(WriterInputRobustness, keepAssetAddressesOnly_longRepetitivePages_areFiltered) {
    const auto repeated = [](std::string_view piece, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += piece;
        }
        return text;
    };
    const std::pair<const char*, std::string_view> shapes[] = {
        {"<!-- x -->", ""},       {"<!--", "--"},          {"<style>", "image-set("},
        {"<style>", "/* it's */"}, {"<style>", "\\\n"},   {"<style>", "@import "},
        {"<p style='a:url(b)'>", ""}, {"<style>", "url("},
    };
    for (const auto& [start, piece] : shapes) {
        SCOPED_TRACE(std::string(start) + std::string(piece));
        // The growth of the time with the page is measured in bench/GrowthBenchmark.
        const std::string page = std::string(start) + repeated(piece.empty() ? start : piece, 40000);
        const std::string filtered = vellumry::html::keepAssetAddressesOnly(page);
        EXPECT_FALSE(filtered.empty());
    }
}

TEST(WriterInputRobustness, processMarkdownLinks_damagedTexts_writeWithoutCrashing) {
    FuzzInput fuzz(77);
    for (const ALCExportType type : {ALCExportType::APP, ALCExportType::HTML, ALCExportType::EPUB}) {
        ALCBaseWriter writer(type);
        for (int i = 0; i < 300; ++i) {
            std::string description;
            const std::string text = i % 3 == 2 ? fuzz.randomText("[]()!:/.amp3jg \"<>&", 120)
                                                : fuzz.mutate(kMarkdown, description);
            SCOPED_TRACE(description + ": " + text);
            const std::string html = writer.processMarkdownLinks(text, "x-");
            EXPECT_FALSE(linksToScript(html)) << html;
        }
    }
}

} // namespace
