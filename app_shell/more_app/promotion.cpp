/*
 * Holds the steps that the promotion views share. PresentApp opens an app through the native
 * bridge and then leaves the reporting to ReportClick, while CreateCard clones a template and
 * fills in its picture when the cache delivers one.
 */
#include "app_shell/more_app/promotion.h"

#include "app_shell/app_shell.h"
#include "module/native/native_manager.h"
#include "module/server/server_manager.h"
#include "module/services/web_texture_cache.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace MoreApp {

void ReportClick(std::string_view entryName, Place place, std::string_view packageName) {
  Tarvo::Module::CommonScene::ReportEntry(entryName);
  // The service takes one number for each place, and the one that matches is 1: Place::List gives
  // 0, 1, 0, 0.
  const auto flag = [place](Place other) { return place == other ? 1 : 0; };
  Server::ServerManager::Instance().LogClickRequest(flag(Place::Home), flag(Place::List), flag(Place::Banner),
                                                    flag(Place::Popup), packageName);
}

void PresentApp(std::string_view entryName, Place place, const std::string& packageName) {
  Tarvo::Module::Native::NativeManager::NativeBridge().MoreApp(packageName);
  ReportClick(entryName, place, packageName);
}

Ref<Object> CreateCard(const Ref<Node>& original, const std::string& imgUrl, const std::string& title, Action onClick) {
  Ref<Object> card = Instantiate(original, original->Parent());
  // The templates are kept inactive, so a copy has to be switched on.
  card->SetActive(true);
  card->GetInChildren<Button>()->onClick.Add(std::move(onClick));
  card->GetInChildren<Label>()->SetText(title);

  // An image without a sprite is a white box, so it shows only while it has one.
  const Ref<Image> image = card->Find<Image>("Picture");
  image->SetEnabled(false);
  // The callback holds its own reference to the image, as the picture may come after the card has
  // been returned.
  Tarvo::Module::Services::WebTextureCache::Instance().GetSprite(imgUrl, image->Then([image](const Sprite& picture) {
    image->SetSprite(picture);
    image->SetEnabled(static_cast<bool>(picture));
  }));
  return card;
}

}  // namespace MoreApp
