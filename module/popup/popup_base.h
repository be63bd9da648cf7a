// The root of every popup: its place on the manager's stack, its exit button, and one set of setters for all kinds.
// A kind overrides the setters that it has parts for; the others only log a warning.
#pragma once

#include <string>

#include "module/module.h"
#include "platform/core/event.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Core {
class CustomUIButton;
}

namespace Tarvo::Module::Popup {

class PopupBase;

// Gets the popup whose button was pressed; a function without arguments does too. It closes the popup, or nothing does.
using PopupCallback = Callback<Ref<PopupBase>>;

inline constexpr int kNoTrack = -1;

class PopupBase : public Component {
 public:
  int trackNumber = kNoTrack;
  bool canRewind = false;     // show again when a newer popup of the track closes
  std::string inputedText;    // what the user typed, as of the press of the send button
  bool isAutoDestroy = true;  // the exit button closes the top popup
  bool isUpdateRefresh = true;
  Ref<Core::CustomUIButton> exitButton;
  Event<> onDestroyed;  // when closed as the top popup, not when a rewind discards it

  // Fits the panel round its parts.
  virtual void ResetPadding() {}

  virtual void SetTitleText(const std::string& contents);
  virtual void SetSubTitleText(const std::string& contents);
  virtual void SetSprite(const Sprite& sprite);
  virtual void AddListenerButton1(PopupCallback endCallback);
  virtual void AddListenerButton2(PopupCallback endCallback);
  virtual void AddListenerButton3(PopupCallback endCallback);
  virtual void AddListenerButton4(PopupCallback endCallback);
  virtual void SetButton1Text(const std::string& contents);
  virtual void SetButton2Text(const std::string& contents);
  virtual void SetButton3Text(const std::string& contents);
  virtual void SetButton4Text(const std::string& contents);
  virtual void SetExitButton(PopupCallback endCallback);

  void SetActiveExitButton(bool active);
  void HideExitButton();  // only its picture: the back key still closes the popup

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Listen(const Ref<Core::CustomUIButton>& button, PopupCallback endCallback);

 private:
  void WarnUnsupported(std::string_view what) const;
};

}  // namespace Tarvo::Module::Popup
