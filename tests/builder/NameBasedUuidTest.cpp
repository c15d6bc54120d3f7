#include "builder/epub/NameBasedUuid.h"

#include <gtest/gtest.h>

TEST(NameBasedUuid, isTheVersion5UuidOfTheNameInTheUrlNamespace) {
    struct Case {
        std::string name;
        std::string uuid;
    };
    // As other implementations of the standard give them.
    const Case cases[] = {
        {"http://python.org/", "4c565f0d-3f5a-5890-b41b-20cf47701c5e"},
        {"", "1b4db7eb-4057-5ddf-91e0-36dec72071f5"},
        // Longer than one block of the hash.
        {std::string(100, 'x'), "c4956a8f-abe3-5d39-8dfa-4bf25e22e84b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vellumry::nameBasedUuid(c.name), c.uuid);
    }
    EXPECT_NE(vellumry::nameBasedUuid("org.example/C01"), vellumry::nameBasedUuid("org.example/C02"));
}
