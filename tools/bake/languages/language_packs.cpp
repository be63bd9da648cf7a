/*
 * Checks the text tables of each language against English and publishes them, and does the same
 * for web replies of the right form. ReadLanguages gathers all tables first, because the checks
 * need English whatever the order of the files. A table is held twice: as parsed texts, for the
 * checks and the built-in table, and as raw XML, for the pack.
 */
#include "tools/bake/languages/language_packs.h"

#include "platform/device/language.h"
#include "platform/net/json.h"
#include "platform/net/xml.h"
#include "tools/bake/files.h"

namespace bake {
namespace {

constexpr std::string_view kTableSuffix = ".texts.xml";
constexpr std::string_view kReplySuffix = ".reply.json";
constexpr std::string_view kBuiltInTable = "default_localize_text";
constexpr std::string_view kModelLanguage = "english";

struct Table {
  std::string xml;
  Data texts = Data::Map();  // by key; each knows its line
};

using Tables = std::map<std::string, Table>;  // of one language, by name

// `file` must end in `suffix`, so callers pass the one they gave to bake.Sources: "menu.texts.xml"
// less 10 characters is "menu".
std::string NameOf(const fs::path& file, std::string_view suffix) {
  const std::string name = file.filename();
  return name.substr(0, name.size() - suffix.size());
}

Table ReadTable(const fs::path& file) {
  Table table{ReadFile(file)};
  const auto document = platform::XmlDocument::Parse(table.xml);
  if (!document.root) throw ContentError(OriginIn(file, document.errorLine), document.error);
  table.texts.SetOrigin(OriginIn(file, document.root->line));
  if (document.root->name != "data") table.texts.Fail("the root element must be <data>");

  for (const platform::XmlElement& entry : document.root->children) {
    const Origin origin = OriginIn(file, entry.line);
    if (table.texts.Lookup(entry.name)) throw ContentError(origin, Format("\"{0}\" is here twice", entry.name));
    if (entry.text.empty()) throw ContentError(origin, Format("\"{0}\" has no text", entry.name));
    table.texts.Set(entry.name, entry.text).SetOrigin(origin);
  }
  return table;
}

// A set, so a translation may reorder or repeat gaps: "{1}: {0}, {0}" matches "{0} of {1}". Only
// one-digit gaps count; "{10}" yields nothing.
std::set<std::string> GapsOf(const Data& text) {
  std::set<std::string> gaps;
  for (char digit = '0'; digit <= '9'; ++digit) {
    const std::string gap{'{', digit, '}'};
    if (text.AsText().find(gap) != std::string::npos) gaps.insert(gap);
  }
  return gaps;
}

// The first loop finds missing keys and differing gaps, the second finds keys that English lacks.
// English runs through here too and matches itself.
void CheckTexts(Bake& bake, const Data& texts, const Data& model) {
  for (const Data& wanted : model) {
    if (const Data* text = texts.Lookup(wanted.Key()); !text) {
      const Origin& from = wanted.Where();
      bake.Report(texts.Where(), Format("\"{0}\" is missing; see {1}:{2}", wanted.Key(), from.file, from.line));
    } else if (GapsOf(*text) != GapsOf(wanted)) {
      bake.Report(text->Where(), Format("\"{0}\" has other numbered gaps than the English text", wanted.Key()));
    }
  }
  for (const Data& text : texts) {
    if (!model.Lookup(text.Key())) bake.Report(text.Where(), Format("\"{0}\" is missing from English", text.Key()));
  }
}

void CheckTables(Bake& bake, const std::string& language, const Tables& tables, const Tables& model) {
  for (const auto& [name, wanted] : model) {
    // There is no table of that language to point at, so the report points at the English one.
    if (!tables.contains(name)) bake.Report(wanted.texts.Where(), Format("this table is missing from {0}", language));
  }
  for (const auto& [name, table] : tables) {
    if (model.contains(name)) {
      CheckTexts(bake, table.texts, model.at(name).texts);
    } else {
      bake.Report(table.texts.Where(), "this table is missing from English");
    }
  }
}

std::map<std::string, Tables> ReadLanguages(Bake& bake) {
  std::map<std::string, Tables> languages;
  for (const fs::path& file : bake.Sources(kTableSuffix)) {
    bake.Try([&] {
      const std::string language = file.parent_path().filename();
      if (!platform::ParseLanguage(language)) throw ContentError(OriginIn(file, 1), "its folder is no language's name");
      Table table = ReadTable(file);
      // Stored only once ReadTable has returned, so a file that throws leaves no entry, and a
      // language whose files all throw does not appear.
      languages[language][NameOf(file, kTableSuffix)] = std::move(table);
    });
  }
  return languages;
}

}  // namespace

void BakeLanguages(Bake& bake) {
  auto languages = ReadLanguages(bake);
  if (languages.empty()) return;
  // Adds an empty English when none was read; every table of the other languages is then reported
  // as missing from English. The reference stays valid, as a std::map does not move its entries.
  const Tables& model = languages[std::string(kModelLanguage)];

  Data builtIn = Data::Map();
  for (const auto& [language, tables] : languages) {
    CheckTables(bake, language, tables, model);
    Data pack = Data::Map();
    for (const auto& [name, table] : tables) {
      if (name == kBuiltInTable) {
        // Gathered by language in one Data for all, and left out of the pack.
        builtIn.Set(language, table.texts);
      } else {
        pack.Set(name, bake.AddData(table.xml));
      }
    }
    bake.Publish("pack", language, std::move(pack), {});
  }
  bake.Publish("texts", kBuiltInTable, bake.AddData(builtIn), {});
}

void BakeReplies(Bake& bake) {
  for (const fs::path& file : bake.Sources(kReplySuffix)) {
    const std::string text = ReadFile(file);
    const auto reply = platform::Json::Parse(text);
    // Parsing must have succeeded before the fields are looked at. What gets published is the text
    // as read, not the parsed form.
    if (reply && (*reply)["success"].AsString() == "true" && (*reply)["data"].IsObject()) {
      bake.Publish("reply", NameOf(file, kReplySuffix), bake.AddData(text), OriginIn(file, 1));
    } else {
      bake.Report(OriginIn(file, 1), R"(expected JSON with "success": "true" and an object "data")");
    }
  }
}

}  // namespace bake
