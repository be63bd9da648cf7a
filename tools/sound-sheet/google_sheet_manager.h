// Keeps a sound table in step with an online spreadsheet, through a script that is published on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module/sound/sound_source_data.h"
#include "platform/net/http.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Sound {

class GoogleSheetManager : public Component {
 public:
  std::string GOOGLE_SHEET_URL;
  std::string GOOGLE_SCRIPT_APP_URL;  // whoever knows it can write to the sheet, so it is never logged
  std::string sheetName;
  std::string category1, category2;  // filters for the script
  SoundSourceData data;
  std::string BGM_PATH_ROOT = "music", EFFECT_PATH_ROOT = "effects", NARRATION_PATH_ROOT = "voices",
              UI_PATH_ROOT = "effects";
  float timeout = 60;  // seconds

  // These two also log the result.
  void Download(Callback<bool> onEnded = {}) {
    DownloadSheetData(Logging("download result : {0}", std::move(onEnded)));
  }
  void Upload(Callback<bool> onEnded = {}) { UploadSheetData(Logging("upload result : {0}", std::move(onEnded))); }

  // The table is replaced only by a 2xx reply that has rows, be they none.
  void DownloadSheetData(Callback<bool> onEnded);
  void UploadSheetData(Callback<bool> onEnded);

  // Takes the rows of a reply. False, with the table as it was, when it has none.
  bool ReplaceRows(std::string_view json);

  void FindAudioFile();
  std::vector<AudioClip> GetClipsByName(ESoundType type, std::string_view fileName) const;

  std::string MakeURL() const;
  static bool ValidJson(std::string_view json) { return json.starts_with('{') && json.ends_with('}'); }

 private:
  // The reply's body; empty when the request failed.
  using BodyHandler = Callback<const std::string&>;

  Routine CWebGetRequest(BodyHandler cbResult) const;
  Routine CWebPostRequest(SoundSourceData soundSourceData, BodyHandler cbResult) const;
  Routine CSend(HttpRequest request, BodyHandler cbResult) const;

  std::string FolderOf(ESoundType type) const;
  Callback<bool> Logging(std::string_view pattern, Callback<bool> then) const;
};

}  // namespace Tarvo::Module::Sound
