#include "module/core/back_key.h"

#include <algorithm>
#include <vector>

#include "module/core/custom_ui_button.h"
#include "module/native/plugin/overlay.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace Tarvo::Module::Core {
namespace {

struct BackKeys {
  std::vector<Ref<CustomUIButton>> buttons;  // in the order of enabling
  long answeredFrame = -1;                   // a button that opens or closes another must not pass the press on to it
};

}  // namespace

void BackKey::AddBackKey() {
  _backButton = Get<CustomUIButton>();
  if (_backButton) Service<BackKeys>().buttons.push_back(_backButton);
}

void BackKey::RemoveBackKey() {
  auto& buttons = Service<BackKeys>().buttons;
  const auto found = std::find(buttons.begin(), buttons.end(), _backButton);
  if (found != buttons.end()) buttons.erase(found);
}

void BackKey::OnFrame() {
  if (!Input::BackWentUp() || !_backButton || Native::Overlay::IsAnyOpen()) return;
  BackKeys& keys = Service<BackKeys>();
  if (keys.answeredFrame == Time::Frame() || keys.buttons.empty() || keys.buttons.back() != _backButton) return;
  keys.answeredFrame = Time::Frame();
  _backButton->OnComplete();
}

}  // namespace Tarvo::Module::Core
