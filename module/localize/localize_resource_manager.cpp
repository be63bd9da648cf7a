/*
 * Chooses the pack for the device's language, obtains it and answers lookups from it.
 * LoadBundleProcess opens the pack directly in a debug build and otherwise goes through the
 * downloader; both ways end in UsePack. Texts need one more step, since GetStringByKey searches a
 * table that LoadTextDataFromBundle fills once a pack is there. The built-in texts and the choice
 * of fonts go by the device's language alone and work without a pack.
 */
#include "module/localize/localize_resource_manager.h"

#include <algorithm>
#include <array>

#include "module/localize/asset_bundle_downloader.h"
#include "module/localize/default_text.h"
#include "module/localize/pack_names.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/store/store.h"
#include "platform/text/arabic.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::Localize {
namespace {

// GetStringByKey returns these unshaped even with the Arabic pack. A text that is put together
// with others before it is shaped belongs in this list, or its parts would be shaped twice.
constexpr std::array<std::string_view, 5> kShapedByTheirUsers{"maintenance", "parents_gate", "yellow", "blue", "green"};

// The tables write a line break as a backslash and an n.
std::string ReadyToShow(const std::string& written, bool shape) {
  std::string text = shape ? ShapeArabic(written) : written;
  // The search goes on from the break just written, so a second one directly behind it is found
  // too.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

void LocalizeResourceManager::OnCreate() {
  KeepAcrossScenes();
  // BundleDownloader() counts on this component being on the object.
  GetOrAdd<AssetBundleDownloader>();
}

// --- Lookups ---

void LocalizeResourceManager::LoadTextDataFromBundle(std::string_view stringDataName) {
  if (_init || !HasAssetBundle()) return;
  // Set before the table is looked for, so a missing one is logged once and not tried again.
  _init = true;
  if (const auto asset = GetTextAssetByName(stringDataName)) {
    XmlManager::ReadXmlToDicString(*asset, _stringDataDict);
  } else {
    Log::Error("Can not found TextAsset : {0}", stringDataName);
  }
}

std::string LocalizeResourceManager::GetStringByKey(std::string_view key) const {
  const auto found = _stringDataDict.find(key);
  if (found == _stringDataDict.end()) {
    Log::Missing("text", key);
    return {};
  }
  const bool composed =
      std::find(kShapedByTheirUsers.begin(), kShapedByTheirUsers.end(), key) != kShapedByTheirUsers.end();
  // With the Arabic pack, "yellow" comes back as written, while a key outside the list comes back
  // shaped.
  return ReadyToShow(found->second, isUseArabic && !composed);
}

std::string LocalizeResourceManager::GetDefaultStringByKey(std::string_view key) {
  // Read anew on each call, so the texts take up no memory between calls.
  const DefaultText texts = DefaultText::Load("default_localize_text");
  if (const DefaultText::LocalData* local = texts.GetLocalData()) {
    for (const DefaultText::StringData& row : local->dataList) {
      // Asks the device and not `isUseArabic`, which is set only when a pack is taken into use.
      if (row.key == key) return ReadyToShow(row.value, Device::GetLanguage() == Language::Arabic && key != "terms");
    }
  }
  Log::Missing("text", key);
  return {};
}

std::optional<std::string> LocalizeResourceManager::GetTextAssetByName(std::string_view fileName) const {
  return _assetBundle.Text(fileName);
}

Sprite LocalizeResourceManager::GetSpriteByName(std::string_view imgName) const {
  return Sprite(GetTextureByName(imgName));
}

Texture LocalizeResourceManager::GetTextureByName(std::string_view imgName) const {
  return HasAssetBundle() ? GetTextureFromAssetBundle(imgName) : Texture();
}

Texture LocalizeResourceManager::GetTextureFromAssetBundle(std::string_view imgName) const {
  // For "title" and the French pack, languages/french/title is tried first, then languages/title,
  // which all languages share.
  const std::string own = Format("languages/{0}/{1}", _assetBundle.Name(), imgName);
  const Sprite sprite = Sprite::Named(Sprite::Exists(own) ? own : Format("languages/{0}", imgName));
  return sprite ? sprite.ToTexture() : Texture();
}

AudioClip LocalizeResourceManager::GetAudioClipByName(std::string_view fileName) const {
  return HasAssetBundle() ? AudioClip::FindVoice(fileName, _assetBundle.Name()) : AudioClip();
}

// --- Fonts ---

bool LocalizeResourceManager::GetTextFontChange() {
  const Language language = PackLanguageOf(Device::GetLanguage());
  // A device whose language has no pack counts as English here, so its labels keep their fonts.
  return language != Language::English && language != Language::Korean;
}

std::string LocalizeResourceManager::SetTextFont(std::string_view fontName) {
  // A font that is already a substitute stays, so ApplyFont can run twice on one label.
  if (fontName.find("NotoSans") != std::string_view::npos) return {};
  return fontName == "pimloBold" || fontName == "pimloBlack" ? "NotoSans-Bold" : "NotoSans-Regular";
}

void LocalizeResourceManager::ApplyFont(Label& label) {
  if (!GetTextFontChange()) return;
  if (std::string substitute = SetTextFont(label.Font()); !substitute.empty()) label.SetFont(std::move(substitute));
}

// --- Loading the pack ---

void LocalizeResourceManager::LoadBundleProcess(Callback<float> onProgress, LoadResult onResult) {
  const std::string name = GetAssetBundleNameByLanguage(Device::GetLanguage());
  Log::Info("#: Device Language : <b>{0}</b> => Download Bundle : <b>{1}</b>", EnumName(Device::GetLanguage()), name);
  Log::Info("#: isDebugBuild : <b>{0}</b>", Device::IsDebugBuild() ? "True" : "False");
  // A debug build does not download. The error it passes on is a default one, so the flag alone
  // tells whether there is a pack.
  if (Device::IsDebugBuild()) {
    UsePack(GetStreamingAssetBundle(name));
    onResult(HasAssetBundle(), bundleRequestError());
    return;
  }

  Log::Info("Load Assetbundle Android");
  const std::string previous = GetPrevBundleName();
  // Only a different pack that is still on the device has to go first. From English to French, the
  // English one is removed before the French one is fetched; with the language unchanged, the
  // download starts at once.
  if (previous == name || !AssetBundleDownloader::IsDownloaded(previous)) {
    Download(name, onProgress, onResult);
    return;
  }
  BundleDownloader().RemoveAssetBundle(previous, Then([=, this](bool removed) {
                                         // The new name is stored only after a successful removal,
                                         // but the download starts in either case.
                                         if (removed) SaveBundleName(name);
                                         Download(name, onProgress, onResult);
                                       }));
}

void LocalizeResourceManager::LoadBundleAtOnce() {
  // Opens the pack itself because GetStreamingAssetBundle would store the name.
  UsePack(Pack::Open(GetAssetBundleNameByLanguage(Device::GetLanguage())));
}

bool LocalizeResourceManager::LoadStreamingAssetDefault() {
  UsePack(GetStreamingAssetBundle(DEFAULT_LANGAUGE));
  return HasAssetBundle();
}

std::string LocalizeResourceManager::GetAssetBundleNameByLanguage(Language language) {
  // ChineseSimplified gives "chinese", and a language without a pack gives "english".
  return LowerCaseName(PackLanguageOf(language));
}

std::string LocalizeResourceManager::GetPrevBundleName() {
  const std::string name = Store::GetString(ASSET_BUNDLE_KEY);
  return IsPackName(name) ? name : "";
}

void LocalizeResourceManager::SaveBundleName(std::string_view name) { Store::SetString(ASSET_BUNDLE_KEY, name); }

AssetBundleDownloader& LocalizeResourceManager::BundleDownloader() { return *Get<AssetBundleDownloader>(); }

Pack LocalizeResourceManager::GetStreamingAssetBundle(std::string_view name) {
  Log::Info("Load Assetbundle StreamingAssets");
  Pack pack = Pack::Open(name);
  // A pack that did not open leaves the stored name as it was.
  if (pack) SaveBundleName(name);
  return pack;
}

void LocalizeResourceManager::UsePack(const Pack& pack) {
  _assetBundle = pack;
  // The flag has to change together with the pack, so a new pack should always be set through
  // here; otherwise GetStringByKey would shape for the wrong language.
  isUseArabic = pack.Name() == "arabic";
}

void LocalizeResourceManager::Download(const std::string& name, const Callback<float>& onProgress,
                                       const LoadResult& onResult) {
  BundleDownloader().LoadAssetBundle(name, onProgress, Then(&LocalizeResourceManager::OnDownloaded, onResult));
}

void LocalizeResourceManager::OnDownloaded(const LoadResult& onResult, const Pack& pack,
                                           const bundleRequestError& error) {
  // If the download brought no pack, the English one is opened instead. The download's error is
  // passed on all the same, so the result can be true and still carry an error.
  UsePack(pack ? pack : GetStreamingAssetBundle(DEFAULT_LANGAUGE));
  onResult(HasAssetBundle(), error);
}

}  // namespace Tarvo::Module::Localize
