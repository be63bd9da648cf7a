#pragma once

#include <string>
#include <string_view>

#include "module/module.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace platform {
class Button;
}

namespace Tarvo::Module::Native {

// A view of the plugin's, which covers the game and outlasts its scenes until its button or the back key closes it.
class Overlay : public Component {
 public:
  // `onClosed` always runs, even when there is no such prefab. One that is open already is not opened twice.
  static void Show(std::string_view prefabName, Action onClosed = {});
  // While this holds, the back key is the overlay's.
  static bool IsAnyOpen();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void Close();

 private:
  Ref<Button> _closeButton;
  Ref<Object> _card;  // pops up; optional
  std::string _prefabName;
  Event<> _onClosed;
};

}  // namespace Tarvo::Module::Native
