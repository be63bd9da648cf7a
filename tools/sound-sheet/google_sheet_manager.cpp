/*
 * Exchanges the rows of a sound table with a web script over HTTP. A download sends a GET and
 * gives the reply to ReplaceRows(), which fills the table, looks up the clips and saves; an upload
 * sorts the table and posts it as JSON. Both go through CSend(), a routine that waits frame by
 * frame and then calls its handler, with an empty body on failure. Results therefore come by
 * callback, and the engine has to keep stepping until they do.
 */
#include "tools/sound-sheet/google_sheet_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/net/json.h"

namespace Tarvo::Module::Sound {
namespace {

Json ToJson(const SoundSheet& sheet) {
  Json rows = Json::Array();
  for (const SoundSheetRow& row : sheet.datas) {
    rows.Add(Json::Object({{"category1", row.category1},
                           {"category2", row.category2},
                           {"type", row.type},
                           {"localize", row.localize},
                           {"file_name", row.file_name},
                           {"ext", row.ext},
                           {"delay", row.delay},
                           {"loop", row.loop},
                           {"interval", row.interval},
                           {"volume", row.volume},
                           {"overlap", row.overlap},
                           {"key", row.key}}));
  }
  return Json::Object({{"datas", std::move(rows)}});
}

// The values are positional and must keep the order in which SoundSheetRow takes them. The names
// must match those in ToJson(), or a table would not survive an upload and a download.
SoundSheetRow RowFrom(const Json& row) {
  return {row["category1"].AsString(), row["category2"].AsString(), row["type"].AsString(), row["localize"].AsBool(),
          row["file_name"].AsString(), row["ext"].AsString(),       row["delay"].AsFloat(), row["loop"].AsBool(),
          row["interval"].AsFloat(),   row["volume"].AsFloat(),     row["overlap"].AsInt(), row["key"].AsString()};
}

// A document's address is ".../d/<identifier>/edit".
std::string_view SheetIdentifier(std::string_view address) {
  constexpr std::string_view kPrefixEnd = "/d/";
  const size_t prefix = address.find(kPrefixEnd);
  // ".../d/abc/edit" becomes "abc/edit" here and "abc" below. A bare "abc" passes through whole,
  // so the setting may also hold just the identifier.
  if (prefix != std::string_view::npos) address.remove_prefix(prefix + kPrefixEnd.size());
  return address.substr(0, address.find('/'));
}

}  // namespace

void GoogleSheetManager::DownloadSheetData(Callback<bool> onEnded) {
  Log::Info("<color=blue>Downloading..</color> : {0}", sheetName);
  // A failed request arrives as an empty body, which ReplaceRows() refuses, so it ends in false
  // like a malformed reply.
  StartRoutine(CWebGetRequest(Then([this, onEnded](const std::string& body) { onEnded(ReplaceRows(body)); })));
}

void GoogleSheetManager::UploadSheetData(Callback<bool> onEnded) {
  // This reorders the table itself, not just what is sent. Rows with the same idx keep their
  // order.
  std::stable_sort(data.soundSourceList.begin(), data.soundSourceList.end(),
                   [](const SoundSource& a, const SoundSource& b) { return a.idx < b.idx; });
  Log::Info("<color=blue>Uploading..</color> : {0}", sheetName);
  // The reply is not parsed: it counts as success when it starts with { and ends with }, so even a
  // line break after the last brace makes it false.
  StartRoutine(CWebPostRequest(data, Then([onEnded](const std::string& body) { onEnded(ValidJson(body)); })));
}

void GoogleSheetManager::FindAudioFile() {
  for (SoundSource& source : data.soundSourceList) source.clips = GetClipsByName(source.type, source.fileName);
}

// Names are looked up in the index and never become paths, so none can lead out of its folder.
std::vector<AudioClip> GoogleSheetManager::GetClipsByName(ESoundType type, std::string_view fileName) const {
  std::vector<AudioClip> clips;
  for (const std::string& name : ClipNames(fileName)) {
    // Names without a clip are skipped, so the result can be shorter than the list of names, or
    // empty.
    if (const AudioClip clip = AudioClip::Find(FolderOf(type) + name)) clips.push_back(clip);
  }
  return clips;
}

std::string GoogleSheetManager::MakeURL() const {
  Form query;
  query.Add("sheetName", sheetName).Add("category1", category1).Add("category2", category2);
  query.Add("sheetId", SheetIdentifier(GOOGLE_SHEET_URL));
  // GET and POST share this query. The script's address must not bring a "?" of its own.
  return GOOGLE_SCRIPT_APP_URL + "?" + query.Encoded();
}

Routine GoogleSheetManager::CWebGetRequest(BodyHandler cbResult) const {
  return CSend(HttpRequest::Get(MakeURL()), std::move(cbResult));
}

Routine GoogleSheetManager::CWebPostRequest(SoundSourceData soundSourceData, BodyHandler cbResult) const {
  const std::string body = ToJson(soundSourceData.ToSoundSheet()).Text();
  // JSON is full of braces, so it is passed as an argument and not as the pattern.
  Log::Info("{0}", body);
  return CSend(HttpRequest::Post(MakeURL(), body, "application/json"), std::move(cbResult));
}

// The parameters are taken by value because the routine lives on over many frames, after its
// caller's variables are gone.
Routine GoogleSheetManager::CSend(HttpRequest request, BodyHandler cbResult) const {
  request.timeout = timeout;
  const HttpCall call = Http::Start(request);
  while (!call.IsDone()) co_await Wait::NextFrame();

  const HttpReply& reply = call.Reply();
  // A reply such as a 404 logs both its body and its error; with status 0 there is no body to
  // show.
  if (reply.status != 0) Log::Info("<color=green>Response</color> : {0}\n{1}", sheetName, reply.body);
  if (!reply.Ok()) Log::Error("{0}", reply.error);
  // The handler gets a temporary string that ends with this call, so it must copy what it wants to
  // keep.
  cbResult(reply.Ok() ? reply.body : "");
}

bool GoogleSheetManager::ReplaceRows(std::string_view json) {
  const auto sheet = ValidJson(json) ? Json::Parse(json) : std::nullopt;
  // Both checks come before Clear(), which is what keeps the old table on a bad reply. An empty
  // array passes and empties the table.
  if (!sheet || !(*sheet)["datas"].IsArray()) return false;

  data.Clear();
  for (const Json& row : (*sheet)["datas"].Items()) {
    std::optional<SoundSource> source = RowFrom(row).ToSoundSource();
    if (!source) continue;
    // Numbers count accepted rows only: if the second of three is skipped, the others get 0 and 1.
    source->idx = static_cast<int>(data.soundSourceList.size());
    source->clips = GetClipsByName(source->type, source->fileName);
    data.Add(std::move(*source));
  }
  data.Save();
  return true;
}

std::string GoogleSheetManager::FolderOf(ESoundType type) const {
  const std::string& root = type == ESoundType::Bgm         ? BGM_PATH_ROOT
                            : type == ESoundType::Narration ? NARRATION_PATH_ROOT
                            : type == ESoundType::Effect    ? EFFECT_PATH_ROOT
                                                            : UI_PATH_ROOT;
  // "music" becomes "music/". An empty root stays empty, so that names do not start with a slash.
  return root.empty() || root.ends_with('/') ? root : root + '/';
}

// The callback keeps only a view of `pattern`, which must outlive the request; the string literals
// of Download() and Upload() do.
Callback<bool> GoogleSheetManager::Logging(std::string_view pattern, Callback<bool> then) const {
  return Then([pattern, then = std::move(then)](bool succeeded) {
    Log::Info(pattern, succeeded ? "True" : "False");
    then(succeeded);
  });
}

}  // namespace Tarvo::Module::Sound
