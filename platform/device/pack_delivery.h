#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/device/pack.h"

namespace platform {

enum class PackError {
  NoError = 0,
  AppUnavailable = 1,
  BundleUnavailable = 2,
  NetworkError = 3,
  AccessDenied = 4,
  InsufficientStorage = 7,
  AssetBundleLoadingError = 8,
  Canceled = 9,
  InternalError = 10,
  PlayStoreNotFound = 11,
  NetworkUnrestricted = 12,
  AppNotOwned = 13,
};

// A pack on its way. It moves on with the frames.
class PackRequest {
 public:
  bool IsWaitingForWifi() const;
  float Progress() const;  // 0 to 1
  bool IsDone() const { return Progress() >= 1; }

  // Once it is done; there is no pack after an error.
  PackError Error() const { return _error; }
  const Pack& GetPack() const { return _pack; }

 private:
  friend class PackDelivery;

  Pack _pack;
  PackError _error = PackError::NoError;
  long _startFrame = 0;
};

// The service that delivers language packs. It serves those baked beside the program, so it needs no network; the
// setting "packs" makes it fail or wait for Wi-Fi.
class PackDelivery {
 public:
  static PackRequest Retrieve(std::string_view name);
  static bool IsDownloaded(std::string_view name);

  // These answer in a later frame.
  static void ConfirmCellularData(Callback<PackError, bool> onAnswer);  // true: accepted
  static void Remove(std::string_view name, Callback<PackError> onRemoved);
  static void GetDownloadSize(std::string_view name, Callback<PackError, std::int64_t> onSize);
};

}  // namespace platform
