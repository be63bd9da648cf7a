#pragma once

#include <map>

#include "module/native/plugin/plugin.h"

namespace Tarvo::Module::Native {

// The plugin's advertising side. It knows no advertising network: it shows a house banner and a house card.
class AdmobPlugin : public Plugin {
 public:
  static constexpr const char* kClassName = "com.tarvo.plugin.AdmobManager";

 protected:
  Json Answer(std::string_view method, const Arguments& arguments) override;
  void OnFrame() override;

 private:
  void Init();
  void ShowBanner();
  void HideBanner();
  void ShowCard(const char* closingMessage, const std::string& payload);
  void OnCardClosed();

  std::map<std::string, std::string> _dueOnClose;  // each message is sent once, however often the card was asked for
  Ref<Object> _banner;
  int _reportedHeight = 0;  // screen pixels
};

}  // namespace Tarvo::Module::Native
