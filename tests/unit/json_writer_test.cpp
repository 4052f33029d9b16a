// JSON as the core writes it for the page: strings that JSON.parse reads back as the program's
// texts whatever their bytes, numbers that read back as the same double, and the commas of
// nested objects and arrays.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "support/case_name.h"
#include "text/json_writer.h"

namespace aircoil {
namespace {

using testing_support::CaseName;

struct StringCase {
    const char* name;
    std::string text;
    std::string json;

    friend void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }
};

class JsonString : public testing::TestWithParam<StringCase> {};

TEST_P(JsonString, IsEscapedAsJsonRequires) {
    EXPECT_EQ(JsonWriter().value(GetParam().text).text(), GetParam().json);
}

// clang-format off
const StringCase kStrings[] = {
    {"plain", "2a ≤ b", "\"2a ≤ b\""},
    {"japanese_as_it_is", "インダクタンス μＨ", "\"インダクタンス μＨ\""},
    {"quote_and_backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
    {"controls_as_unicode_escapes", std::string("\t\n\r\x01\x1f", 5), "\"\\u0009\\u000a\\u000d\\u0001\\u001f\""},
    {"nul", std::string("a\0b", 3), "\"a\\u0000b\""},
    {"delete_and_slash_stay", "\x7f/", "\"\x7f/\""},
    {"stray_byte_replaced", "a\xff" "b", "\"a\xEF\xBF\xBD" "b\""},
    {"truncated_sequence_replaced", "\xE3\x81", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
    {"surrogate_replaced", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    {"empty", "", "\"\""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, JsonString, testing::ValuesIn(kStrings), CaseName());

struct NumberCase {
    const char* name;
    double value;
    const char* json;

    friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
};

class JsonNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumber, IsTheShortestDecimalOrNull) {
    EXPECT_EQ(JsonWriter().value(GetParam().value).text(), GetParam().json);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// clang-format off
const NumberCase kNumbers[] = {
    {"whole", 720.0, "720"},
    {"fraction", 1.5, "1.5"},
    {"shortest_round_trip", 0.1 + 0.2, "0.30000000000000004"},
    {"negative_zero", -0.0, "-0"},
    {"huge_with_exponent", 1e300, "1e+300"},
    {"smallest_subnormal", std::numeric_limits<double>::denorm_min(), "5e-324"},
    {"infinity_is_null", kInfinity, "null"},
    {"minus_infinity_is_null", -kInfinity, "null"},
    {"nan_is_null", std::numeric_limits<double>::quiet_NaN(), "null"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, JsonNumber, testing::ValuesIn(kNumbers), CaseName());

TEST(JsonWriter, SeparatesMembersAndItemsAtEveryDepth) {
    JsonWriter json;
    json.beginObject()
        .member("a", 1.0)
        .key("empty")
        .beginArray()
        .endArray()
        .key("list")
        .beginArray()
        .beginObject()
        .member("x", true)
        .member("y", "z")
        .endObject()
        .beginObject()
        .endObject()
        .value(false)
        .beginArray()
        .value(2.0)
        .value(3.0)
        .endArray()
        .endArray()
        .member("last", "")
        .endObject();
    EXPECT_EQ(json.text(),
              R"({"a":1,"empty":[],"list":[{"x":true,"y":"z"},{},false,[2,3]],"last":""})");
}

// Indented text, as the layout table is written for people to read: every member and item on
// a line of its own, empty objects and arrays kept on theirs, and the same values as compact.
TEST(JsonWriter, IndentsEveryMemberAndItemOnItsOwnLine) {
    JsonWriter json(2);
    json.beginObject()
        .member("a", 1)
        .key("empty")
        .beginArray()
        .endArray()
        .key("list")
        .beginArray()
        .beginObject()
        .member("x", nullptr)
        .endObject()
        .value(std::optional<std::string>("y"))
        .value(std::optional<double>())
        .endArray()
        .endObject();
    EXPECT_EQ(json.text(),
              "{\n"
              "  \"a\": 1,\n"
              "  \"empty\": [],\n"
              "  \"list\": [\n"
              "    {\n"
              "      \"x\": null\n"
              "    },\n"
              "    \"y\",\n"
              "    null\n"
              "  ]\n"
              "}");
}

}  // namespace
}  // namespace aircoil
