#include "common/writer/LinkAddresses.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

using vellumry::html::validLinkAddress;

TEST(LinkAddresses, validLinkAddress_encodesWhatItMayAndRefusesWhatNamesNoHost) {
    struct Case {
        const char* characters;
        std::optional<std::string> address;
    };
    const Case cases[] = {
        {"https://example.org/a b?x=<1>#top", "https://example.org/a%20b?x=%3C1%3E#top"},
        {"http://user@example.org:8080/", "http://user@example.org:8080/"},
        {"http://[::1]:80/x", "http://[::1]:80/x"},
        {"HTTP://Example.ORG./", "HTTP://Example.ORG./"},
        // A host beyond ASCII in its ASCII form.
        {"http://bücher.de/x y", "http://xn--bcher-kva.de/x%20y"},
        // No address: a web address must name a valid host.
        {"http://exa mple.org/", std::nullopt},
        {"https://ex<ample/", std::nullopt},
        {"http://[bad/", std::nullopt},
        {"http://a..b/", std::nullopt},
        {"http://a.org:99x/", std::nullopt},
        {"https:example.org", std::nullopt},
        {"http://", std::nullopt},
        // Other schemes without "//", and relative targets, are always addresses.
        {"mailto:a b@c", "mailto:a%20b@c"},
        {"tel:+1 234", "tel:+1%20234"},
        {"the way/ch 1.html#v 2", "the%20way/ch%201.html#v%202"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.characters);
        EXPECT_EQ(validLinkAddress(c.characters), c.address);
    }
}
