/*
 * Starts loading the pack on the first frame and, when that ends, loads the text table and shows
 * the object for going on. The buttons are connected earlier, at creation, and each click looks up
 * what its input field holds at that moment.
 */
#include "module/localize/sample_scene.h"

#include "module/localize/localize_resource_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::Localize {

void SampleScene::Describe(Fields& fields) {
  fields("resultText", resultText);
  fields("inputFieldForString", inputFieldForString);
  fields("resultImage", resultImage);
  fields("inputFieldForTexture", inputFieldForTexture);
  fields("tempNextScene", tempNextScene);
  fields("stringButton", _stringButton);
  fields("textureButton", _textureButton);
}

void SampleScene::OnCreate() {
  tempNextScene->SetActive(false);
  _stringButton->onClick.Add(Then(&SampleScene::LoadStringFromInputField));
  _textureButton->onClick.Add(Then(&SampleScene::LoadTextureFromInputField));
}

void SampleScene::OnFirstFrame() {
  LocalizeResourceManager::Instance().LoadBundleProcess({}, Then(&SampleScene::OnPackLoaded));
}

// Takes neither the result nor the error, so it runs the same way however the load ended; without
// a pack, LoadTextDataFromBundle returns at once.
void SampleScene::OnPackLoaded() {
  LocalizeResourceManager::Instance().LoadTextDataFromBundle("text_sample");
  tempNextScene->SetActive(true);
}

void SampleScene::LoadStringFromInputField() {
  resultText->SetText(LocalizeResourceManager::Instance().GetStringByKey(inputFieldForString->Text()));
}

void SampleScene::LoadTextureFromInputField() {
  resultImage->SetSprite(LocalizeResourceManager::Instance().GetSpriteByName(inputFieldForTexture->Text()));
  // Comes after SetSprite because the size is that of the new picture.
  resultImage->SetNativeSize();
}

}  // namespace Tarvo::Module::Localize
