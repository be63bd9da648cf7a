#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "module/core/singleton.h"
#include "module/localize/bundle_request_error.h"
#include "module/localize/xml_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/device/language.h"
#include "platform/device/pack.h"
#include "platform/render/sprite.h"

namespace platform {
class Label;
}

namespace Tarvo::Module::Localize {

class AssetBundleDownloader;

// Everything that depends on the device's language: texts, pictures and voices from its pack, the built-in texts for
// the time before that is loaded, and the choice of fonts. Without a pack, its lookups give empty results.
class LocalizeResourceManager : public Core::PersistentSingleton<LocalizeResourceManager> {
 public:
  using LoadResult = Callback<bool, const bundleRequestError&>;  // true: there is a pack, if only the English one

  static constexpr const char* ASSET_BUNDLE_KEY = "asset_bundle_key";
  static constexpr const char* DEFAULT_LANGAUGE = "english";
  static constexpr const char* kGameTextTable = "pimlo_text";

  // --- Lookups ---

  bool HasAssetBundle() const { return static_cast<bool>(_assetBundle); }
  // Only the first call that finds a pack does anything.
  void LoadTextDataFromBundle(std::string_view stringDataName);

  // Shaped for Arabic, except the formats and colour names that their users first compose and then shape.
  std::string GetStringByKey(std::string_view key) const;
  static std::string GetDefaultStringByKey(std::string_view key);

  std::optional<std::string> GetTextAssetByName(std::string_view fileName) const;
  Sprite GetSpriteByName(std::string_view imgName) const;
  Texture GetTextureByName(std::string_view imgName) const;
  AudioClip GetAudioClipByName(std::string_view fileName) const;

  // --- Fonts ---

  static bool GetTextFontChange();
  // The font to use in place of that one; empty when it stays.
  static std::string SetTextFont(std::string_view fontName);
  // The two together, for a label that has just been made.
  static void ApplyFont(Label& label);

  // --- Loading the pack ---

  // `onResult` runs once; in a debug build inside the call.
  void LoadBundleProcess(Callback<float> onProgress, LoadResult onResult);
  // The device's pack without the delivery service and without a trace in the store, for a start that skips the splash.
  void LoadBundleAtOnce();
  bool LoadStreamingAssetDefault();
  static std::string GetAssetBundleNameByLanguage(Language language);
  static std::string GetPrevBundleName();  // empty unless the store names one of the packs
  static void SaveBundleName(std::string_view name);

  bool isUseArabic = false;

 protected:
  void OnCreate() override;

 private:
  AssetBundleDownloader& BundleDownloader();
  static Pack GetStreamingAssetBundle(std::string_view name);
  Texture GetTextureFromAssetBundle(std::string_view imgName) const;
  void UsePack(const Pack& pack);
  void Download(const std::string& name, const Callback<float>& onProgress, const LoadResult& onResult);
  void OnDownloaded(const LoadResult& onResult, const Pack& pack, const bundleRequestError& error);

  Pack _assetBundle;
  TextTable _stringDataDict;
  bool _init = false;  // the text table has been loaded
};

}  // namespace Tarvo::Module::Localize
