/*
 * Exercises the JSON tree on its own: objects are filled through add and addArray, then checked
 * through their one-line text and their lookups. Values are texts, nested objects or arrays held
 * by unique_ptr, or std::monostate for null. An object also remembers which of its arrays is open,
 * which later additions change. One test sends written text through the parser and compares it
 * with what the tree wrote.
 */
#include "common/json/ALCJsonObject.h"

#include "common/json/ALCJsonParser.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<ALCJsonObject> objectWith(std::string_view key, std::string text) {
    auto object = std::make_unique<ALCJsonObject>();
    object->add(key, std::move(text));
    return object;
}

TEST(ALCJsonObject, toJsonString_writesOneLineInKeyOrder) {
    ALCJsonObject empty;
    EXPECT_EQ(empty.toJsonString(), "{}");
    EXPECT_EQ(ALCJsonArray().toJsonString(), "[  ]");

    ALCJsonObject object;
    object.add("name", std::string("x"));
    object.addArray("list").add(objectWith("a", "b"));
    // std::monostate is the null value and is written as the bare word null, while a text is
    // written in quotes.
    object.add("none", std::monostate{});
    EXPECT_EQ(object.toJsonString(), R"({"name": "x", "list": [ {"a": "b"} ], "none": null})");
}

TEST(ALCJsonObject, toJsonString_escapesQuotesBackslashesAndControlCharacters) {
    ALCJsonObject object;
    object.add("k\"ey", std::string("a\\b\n\x01\t\x1F/\xC3\xA9"));
    EXPECT_EQ(object.toJsonString(), R"({"k\"ey": "a\\b\n\u0001\t\u001f/)" "\xC3\xA9" R"("})");
}

TEST(ALCJsonObject, writtenText_readsBackEqual) {
    ALCJsonObject object;
    object.add("z", std::string("last \"letter\" \\ first\r\n\x02"));
    object.add("a", std::monostate{});
    ALCJsonArray& list = object.addArray("m");
    list.add(std::string("t"));
    list.add(std::monostate{});
    auto inner = std::make_unique<ALCJsonArray>();
    // Key and text hold braces, brackets and a comma, which must come back as plain characters and
    // not as structure.
    inner->add(objectWith("x{y}", "[1, 2]"));
    list.add(std::move(inner));
    list.add(std::make_unique<ALCJsonArray>());
    auto nested = objectWith("deep", "\xF0\x9F\x98\x80");
    nested->add("empty", std::make_unique<ALCJsonObject>());
    object.add("n", std::move(nested));

    const std::string json = object.toJsonString();
    ALCJsonParser parser;
    const ALCJsonObject* read = parser.parse(json);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->toJsonString(), json);
    EXPECT_EQ(read->getValueAsString("z"), "last \"letter\" \\ first\r\n\x02");
    EXPECT_EQ(read->getValueType("a"), ALCJsonValueType::NULL_VALUE);
    // Key z was added first and is still in front of a, so the order is that of insertion, not of
    // the alphabet.
    EXPECT_EQ(read->getKeyValuePairs().front().first, "z");
}

TEST(ALCJsonObject, add_opensArraysAndReplacesInPlace) {
    ALCJsonObject object;
    ALCJsonArray& array = object.addArray("a");
    EXPECT_EQ(object.getOpenArray(), &array);
    // Adding any other value to the object ends the open array, here the one under a.
    object.add("b", std::string("1"));
    EXPECT_FALSE(object.hasOpenArray());
    // An array handed to add becomes the open one too, just as with addArray.
    object.add("c", std::make_unique<ALCJsonArray>());
    EXPECT_EQ(object.getOpenArray(), object.getValueAsArray("c"));
    object.closeArray();
    EXPECT_FALSE(object.hasOpenArray());

    // The text takes the slot of the array under a, so a stays in front of b and c. The reference
    // array is not used from here on.
    object.add("a", std::string("2"));
    EXPECT_EQ(object.toJsonString(), R"({"a": "2", "b": "1", "c": [  ]})");
}

TEST(ALCJsonObject, typedLookups_answerNoneForMissingKeysAndOtherKinds) {
    ALCJsonObject object;
    object.add("s", std::string("x"));
    object.add("o", std::make_unique<ALCJsonObject>());
    object.addArray("a");
    object.add("n", std::monostate{});

    struct Case {
        const char* key;
        ALCJsonValueType type;
        bool isString;
        bool isObject;
        bool isArray;
    };
    const Case cases[] = {
        {"s", ALCJsonValueType::STRING, true, false, false},
        {"o", ALCJsonValueType::OBJECT, false, true, false},
        {"a", ALCJsonValueType::ARRAY, false, false, true},
        {"n", ALCJsonValueType::NULL_VALUE, false, false, false},
        {"missing", ALCJsonValueType::NULL_VALUE, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(object.getValueType(c.key), c.type);
        EXPECT_EQ(object.getValueAsString(c.key).has_value(), c.isString);
        EXPECT_EQ(object.getValueAsObject(c.key) != nullptr, c.isObject);
        EXPECT_EQ(object.getValueAsArray(c.key) != nullptr, c.isArray);
    }
    // getValueType gives NULL_VALUE both for a stored null and for a missing key. Only getValue
    // tells them apart: a pointer for n, nullptr for missing.
    EXPECT_NE(object.getValue("n"), nullptr);
    EXPECT_EQ(object.getValue("missing"), nullptr);
}

TEST(ALCJsonValueType, texts_areTheConstantNames) {
    const std::vector<ALCJsonValueType> all = ALCJsonValueType::values();
    const std::vector<std::string_view> texts = {"NULL", "ARRAY", "OBJECT", "STRING"};
    // The loop indexes both lists with the same i, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(all.size(), texts.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].getText(), texts[i]);
        EXPECT_EQ(ALCJsonValueType::fromString(texts[i]), all[i]);
    }
    EXPECT_EQ(ALCJsonValueType::fromString("null"), std::nullopt);
    EXPECT_EQ(ALCJsonValueType::fromString("NUMBER"), std::nullopt);
}

} // namespace
