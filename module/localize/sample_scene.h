#pragma once

#include "module/module.h"
#include "platform/scene/component.h"

namespace platform {
class Button;
class Image;
class InputField;
class Label;
}  // namespace platform

namespace Tarvo::Module::Localize {

// A demo scene: loads the language pack, then looks up the texts and pictures whose names are typed.
class SampleScene : public Component {
 public:
  static constexpr auto kNameInScenes = "LocalizeSampleScene";

  void LoadStringFromInputField();
  void LoadTextureFromInputField();

  void Describe(Fields& fields) override;

  Ref<Label> resultText;
  Ref<InputField> inputFieldForString;
  Ref<Image> resultImage;
  Ref<InputField> inputFieldForTexture;
  Ref<Object> tempNextScene;  // shown once the pack has loaded

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void OnPackLoaded();

  Ref<Button> _stringButton;
  Ref<Button> _textureButton;
};

}  // namespace Tarvo::Module::Localize
