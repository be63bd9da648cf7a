/*
 * Puts an error into words by filling the two places of `errorHeader`, {0} with the code's name
 * and {1} with a sentence about it. The base class knows no sentences and uses fixed words, while
 * the derived class looks its code up. A code without a sentence gives an empty string instead of
 * a half-filled header.
 */
#include "module/localize/bundle_request_error.h"

#include "module/module.h"
#include "platform/core/format.h"
#include "platform/core/names.h"
#include "platform/device/pack_delivery.h"

namespace Tarvo::Module::Localize {
namespace {

// The views point at literals, so they stay valid after the return.
std::string_view DescriptionOf(PackError error) {
  switch (error) {
    case PackError::AppUnavailable: return "The requesting app is unavailable.";
    case PackError::BundleUnavailable: return "The requested asset pack is unavailable.";
    case PackError::NetworkError: return "Network error. Unable to obtain asset pack details.";
    case PackError::AccessDenied:
      return "Download not permitted under current device circumstances, for example the app is running in the "
             "background.";
    case PackError::InsufficientStorage: return "Asset pack installation failed due to insufficient storage.";
    case PackError::AssetBundleLoadingError: return "AssetBundle failed to load.";
    case PackError::Canceled:
      return "The download was cancelled, likely by the user cancelling the download notification.";
    case PackError::InternalError: return "Unknown error retrieving asset pack.";
    case PackError::PlayStoreNotFound: return "The Play Store app is either not installed or not the official version.";
    case PackError::NetworkUnrestricted: return "no asset packs are waiting for Wi-Fi.";
    case PackError::AppNotOwned:
      return "The app isn't owned by any user on this device. An app is \"owned\" if it has been acquired from the "
             "Play Store.";
    default: return {};
  }
}

}  // namespace

// With the header unchanged this gives "Failed to Load Bundle () : unknown", whatever the code is.
std::string bundleRequestError::GetErrorStringOrEmpty() const { return Format(errorHeader, "", "unknown"); }

std::string AosBundleLoadErrorInfo::GetErrorStringOrEmpty() const {
  // The code may be any int; a number that no case lists falls to the default and gets no
  // description.
  const auto error = static_cast<PackError>(aosErrorInfo);
  const std::string_view description = DescriptionOf(error);
  return description.empty() ? "" : Format(errorHeader, EnumName(error), description);
}

}  // namespace Tarvo::Module::Localize
