/*
 * Pins down what the JSON, XML and web address parsers accept, refuse and hand back. Malformed or
 * oversized input gives an empty result instead of a partial one, and JSON lookups that don't fit
 * give the caller's fallback. The limits on depth and count are tried from their very edge.
 */
#include <gtest/gtest.h>

#include "platform/net/json.h"
#include "platform/net/url.h"
#include "platform/net/xml.h"

namespace platform {
namespace {

TEST(Json, WritesWhatItRead) {
  // The keys are out of alphabetical order, so equal text proves that the order of reading is
  // kept. The time needs more than 32 bits and more digits than a float holds.
  const std::string text = R"({"z":[1,-2.5,true,null],"a":{"time":1767268800123},"text":"별\n\"\\"})";
  EXPECT_EQ(Json::Parse(text).value_or(Json()).Text(), text);
  // 0.1f is written in its short form, not as the longer double it widens to, and a byte that is
  // not UTF-8 becomes the replacement character.
  EXPECT_EQ(Json::Array({0.1f, "\xff"}).Text(), "[0.1,\"\uFFFD\"]");
}

TEST(Json, GivesTheFallbackForWhatDoesNotFit) {
  // 1e300 fits neither an int64 nor a float. 4294967296 is 2^32, one too many for 32 bits but fine
  // for 64. A string of digits converts to a number, and looking up a key in a string is harmless,
  // however long the chain.
  const Json json = Json::Parse(R"({"big":1e300,"wide":4294967296,"text":"12","word":"x"})").value_or(Json());
  EXPECT_EQ(json["big"].AsInt64(-1), -1);
  EXPECT_EQ(json["big"].AsFloat(-1), -1);
  EXPECT_EQ(json["wide"].AsInt(-1), -1);
  EXPECT_EQ(json["wide"].AsInt64(), 4294967296);
  EXPECT_EQ(json["text"].AsInt(), 12);
  EXPECT_EQ(json["word"]["deeper"]["still"].AsInt(-1), -1);
}

TEST(Json, RefusesWhatIsMalformedTooDeepOrTooMany) {
  const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  std::string many = "[";
  for (int i = 0; i < Json::kMaxValues; ++i) many += "0,";
  EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth)));
  // The last text holds kMaxValues zeros plus one more, so it is over the limit even if the array
  // itself is not counted.
  for (const std::string& text : {std::string(), std::string("{} x"), nested(Json::kMaxDepth + 1), many + "0]"}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
  }
}

TEST(Xml, JoinsTheTextOfDescendantsAndKnowsLines) {
  const auto root = XmlDocument::Parse("<data>\n<!-- c -->\n<n:a id='1'>x <b>y</b> <![CDATA[<z>]]></n:a></data>").root;
  ASSERT_TRUE(root);
  ASSERT_EQ(root->children.size(), 1);
  const XmlElement& entry = root->children[0];
  EXPECT_EQ(entry.name, "a");
  EXPECT_EQ(entry.text, "x y <z>");
  EXPECT_EQ(entry.attributes.at("id"), "1");
  EXPECT_EQ(entry.line, 3);
  EXPECT_EQ(XmlDocument::Parse("<data>\n<a>\n</b></data>").errorLine, 3);
}

TEST(Xml, ExpandsNoDeclaredEntityAndBoundsDepth) {
  // The declared entity stays as it was written, and no file is read for it, while the built-in
  // &amp; is still decoded.
  const auto root = XmlDocument::Parse(R"(<!DOCTYPE d [<!ENTITY e SYSTEM "file:///etc/passwd">]><d>&e;&amp;</d>)").root;
  EXPECT_EQ(root.value_or(XmlElement()).text, "&e;&");

  std::string opening, closing;
  // Deep enough to exhaust the stack of a parser that recurses without a limit.
  for (int depth = 0; depth < 100'000; ++depth) {
    opening += "<a>";
    closing += "</a>";
  }
  EXPECT_FALSE(XmlDocument::Parse(opening + closing).root);
}

TEST(Url, OnlyHttpAndHttpsAreWebAddresses) {
  // The scheme may be in capitals, but a host is required, and a leading space or a line break
  // inside spoils the address.
  for (const char* url : {"http://a", "HTTPS://a.b:1/c?d=e"}) EXPECT_TRUE(IsWebUrl(url)) << url;
  for (const char* url :
       {"", "a.b", "http://", "http:///etc", "file:///etc", "javascript://x", " http://a", "http://a\nb"}) {
    EXPECT_FALSE(IsWebUrl(url)) << url;
  }
}

}  // namespace
}  // namespace platform
