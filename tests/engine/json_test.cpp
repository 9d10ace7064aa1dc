// The JSON reader and writer: today's texts read and write as before, bad texts are refused with
// their offset, and what is written is always valid UTF-8.
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

TEST(Json, TextsReadBackAndWriteInTheGamesOwnForm) {
  struct Case {
    const char* text;
    const char* compact;
  } cases[] = {
      {"{\"a\": 1, \"b\": [true, false, null], \"c\": {}}", "{\"a\":1,\"b\":[true,false,null],\"c\":{}}"},
      {" [ 0.25 , -3 , 1e3 , 2.5E-1, 9007199254740993 ] ", "[0.25,-3,1000,0.25,9007199254740992]"},
      {"[0.30000001192092896, 0.1]", "[0.30000001192092896,0.1]"},
      {"\"\\u00e9\\ud83d\\ude00\\n\\t\\\\\\\"/\\/\"", "\"\xc3\xa9\xf0\x9f\x98\x80\\n\\t\\\\\\\"//\""},
      {"{\"k\": 1, \"k\": 2, \"j\": 3}", "{\"k\":2,\"j\":3}"},  // a repeated key: first place, last value
      {"\"caf\xc3\xa9\"", "\"caf\xc3\xa9\""},
      {"\"\\\\udc00\"", "\"\\\\udc00\""},  // an escaped backslash, then plain letters
  };
  for (const auto& c : cases) {
    std::string error;
    auto value = Json::parse(c.text, &error);
    ASSERT_TRUE(value) << c.text << ": " << error;
    EXPECT_EQ(value->dump(), c.compact) << c.text;
  }
  const Json nested = Json::object()
                          .with("list", Json::array())
                          .with("n", 2)
                          .with("inner", Json::object().with("x", Json(Json::Array{Json(1), Json("two")})));
  EXPECT_EQ(nested.dump(true),
            "{\n  \"list\": [],\n  \"n\": 2,\n  \"inner\": {\n    \"x\": [\n      1,\n      \"two\"\n    ]\n "
            " }\n}");
}

TEST(Json, BadTextsAreRefusedWithTheirOffset) {
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  const std::string text64 = std::string(64, '[') + std::string(64, ']');
  EXPECT_TRUE(Json::parse(text64)) << "64 levels are fine";
  const std::string cases[] = {
      "",
      "{",
      "[1,]",
      "{\"a\" 1}",
      "01",
      "1.",
      "-",
      "nul",
      "\"\\x\"",
      "\"\\ud800\"",
      "\"a\nb\"",
      "1e999",
      "[1] [2]",
      deep,
      "\"\\udc00\"",
      "[\"\\ud83d\\ude00\", \"\\udc01\"]",  // a low surrogate on its own
      "NaN",
      "{1: 2}",
      "\"abc",
      std::string("{}\0x", 4),
      std::string("\"a\0\"", 4),
  };
  for (const auto& text : cases) {
    std::string error;
    EXPECT_FALSE(Json::parse(text, &error)) << text;
    EXPECT_NE(error.find(" at offset "), std::string::npos) << text << ": " << error;
  }
  std::string error;
  Json::parse(deep, &error);
  EXPECT_NE(error.find("nesting too deep"), std::string::npos) << error;
}

TEST(Json, WrittenTextIsValidUtf8WhateverTheStringsHold) {
  // Bytes that are not UTF-8 (a key read from a damaged file) become U+FFFD, one per bad byte.
  const Json value = Json::object().with("ok\xff", "a\xc3(b\xed\xa0\x80z\xc3\xa9");
  EXPECT_EQ(value.dump(),
            "{\"ok\xef\xbf\xbd\":\"a\xef\xbf\xbd(b\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdz\xc3\xa9\"}");
  auto back = Json::parse(value.dump());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->dump(), value.dump());
}

TEST(Json, ABigObjectKeepsEveryKeyInOrder) {
  std::string text = "{";
  for (int i = 0; i < 80000; ++i)
    text += (i ? ",\"key" : "\"key") + std::to_string(i) + "\":" + std::to_string(i);
  text += "}";
  auto value = Json::parse(text);
  ASSERT_TRUE(value);
  ASSERT_EQ(value->size(), 80000u);
  EXPECT_EQ(value->members()[79999].first, "key79999");
  EXPECT_EQ(value->members()[12345].second.asNumber(), 12345);
  EXPECT_EQ(value->dump(), text);
}

}  // namespace
}  // namespace eng
