#pragma once

#include <string>
#include <utility>

namespace Tarvo::Module::Localize {

// Why a language pack did not load, in words for the start-up popup.
class bundleRequestError {
 public:
  bundleRequestError() = default;
  explicit bundleRequestError(int errorCode) : aosErrorInfo(errorCode) {}
  explicit bundleRequestError(std::string errorText) : iosErrorInfo(std::move(errorText)) {}
  virtual ~bundleRequestError() = default;

  virtual std::string GetErrorStringOrEmpty() const;
  static std::string GetDefaultError() { return "Failed to Load Bundle"; }

  std::string errorHeader = "Failed to Load Bundle ({0}) : {1}";
  int aosErrorInfo = 0;  // the delivery service's code
  std::string iosErrorInfo;
};

// An error code of the delivery service. The text is empty for 0 and for a code that it does not know.
class AosBundleLoadErrorInfo : public bundleRequestError {
 public:
  explicit AosBundleLoadErrorInfo(int errorCode) : bundleRequestError(errorCode) {}

  std::string GetErrorStringOrEmpty() const override;
};

}  // namespace Tarvo::Module::Localize
