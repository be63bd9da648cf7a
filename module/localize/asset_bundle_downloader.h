#pragma once

#include <cstdint>
#include <string>

#include "module/localize/bundle_request_error.h"
#include "module/module.h"
#include "platform/device/pack_delivery.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Localize {

// Fetches language packs through the delivery service. If that waits for Wi-Fi and cellular data is declined, the
// game quits.
class AssetBundleDownloader : public Component {
 public:
  using Result = Callback<const Pack&, const bundleRequestError&>;

  Routine CLoadAssetBundleAOS(std::string assetBundleName, Callback<float> onProgress, Result onResult);
  void LoadAssetBundle(const std::string& assetBundleName, Callback<float> onProgress, Result onResult);
  static bool IsDownloaded(const std::string& assetBundleName);
  void RemoveAssetBundle(const std::string& assetBundleName, Callback<bool> onResult);
  Routine CGetDownloadSize(std::string assetBundleName, Callback<std::int64_t> onResult);  // bytes, or -1

 private:
  PackRequest _bundleRequest;
};

}  // namespace Tarvo::Module::Localize
