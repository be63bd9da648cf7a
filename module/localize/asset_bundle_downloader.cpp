/*
 * Turns the answers of the delivery service into routines that look once a frame whether the
 * answer is there. A load goes from the request, through a question about cellular data if the
 * service waits for Wi-Fi, to one result call with the pack and the error code. The request is a
 * member that each load overwrites, so one load has to end before the next begins.
 */
#include "module/localize/asset_bundle_downloader.h"

#include <optional>

#include "platform/core/log.h"
#include "platform/device/device.h"

namespace Tarvo::Module::Localize {

// The name comes by value because the routine goes on after its caller has returned.
Routine AssetBundleDownloader::CLoadAssetBundleAOS(std::string assetBundleName, Callback<float> onProgress,
                                                   Result onResult) {
  _bundleRequest = PackDelivery::Retrieve(assetBundleName);
  while (!_bundleRequest.IsDone()) {
    if (_bundleRequest.IsWaitingForWifi()) {
      Owner asker;  // goes with the routine, so that the answer cannot outlive `allowed`
      std::optional<bool> allowed;
      // An error while asking counts as a refusal, so `allowed` is filled either way and the wait
      // below ends.
      PackDelivery::ConfirmCellularData(
          asker.Then([&](PackError error, bool accepted) { allowed = error == PackError::NoError && accepted; }));
      while (!allowed) co_await Wait::NextFrame();
      if (!*allowed) {
        // Neither callback runs after a refusal.
        Device::Quit();
        co_return;
      }
      while (_bundleRequest.IsWaitingForWifi()) co_await Wait::NextFrame();
    }
    onProgress(_bundleRequest.Progress());
    co_await Wait::NextFrame();
  }

  const PackError error = _bundleRequest.Error();
  if (error != PackError::NoError) {
    const std::string_view name = EnumName(error);
    // A code without a name is logged as its number.
    Log::Error("LoadAssetBundle Error : {0}", name.empty() ? ToText(static_cast<int>(error)) : ToText(name));
    co_await Wait::NextFrame();
  }
  // A failed request ends here too, so the receiver has to test the pack.
  onResult(_bundleRequest.GetPack(), AosBundleLoadErrorInfo(static_cast<int>(error)));
}

void AssetBundleDownloader::LoadAssetBundle(const std::string& assetBundleName, Callback<float> onProgress,
                                            Result onResult) {
  StartRoutine(CLoadAssetBundleAOS(assetBundleName, std::move(onProgress), std::move(onResult)));
}

bool AssetBundleDownloader::IsDownloaded(const std::string& assetBundleName) {
  return PackDelivery::IsDownloaded(assetBundleName);
}

void AssetBundleDownloader::RemoveAssetBundle(const std::string& assetBundleName, Callback<bool> onResult) {
  PackDelivery::Remove(assetBundleName, Then([onResult](PackError error) { onResult(error == PackError::NoError); }));
}

Routine AssetBundleDownloader::CGetDownloadSize(std::string assetBundleName, Callback<std::int64_t> onResult) {
  Owner asker;
  std::optional<std::int64_t> size;
  PackDelivery::GetDownloadSize(assetBundleName, asker.Then([&](PackError error, std::int64_t bytes) {
    // A failure must fill `size` as well, or the loop below would wait forever.
    size = error == PackError::NoError ? bytes : -1;
  }));
  while (!size) co_await Wait::NextFrame();
  onResult(*size);
}

}  // namespace Tarvo::Module::Localize
