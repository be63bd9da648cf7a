/*
 * Gives a button its click action and asks the texture cache for its picture.
 */
#include "app_shell/more_app/image_url_button.h"

#include "module/services/web_texture_cache.h"
#include "platform/ui/button.h"

namespace MoreApp {

void ImageUrlButton::Init(const std::string& imgUrl, Action onInit, Action onClick) {
  const Ref<Button> button = Get<Button>();
  // Init can run again on the same button, so the earlier action is dropped first; otherwise one
  // press would run both.
  button->onClick.Clear();
  button->onClick.Add(std::move(onClick));
  Tarvo::Module::Services::WebTextureCache::Instance().GetTexture(imgUrl,
                                                                  Then(&ImageUrlButton::OnTexture, std::move(onInit)));
}

void ImageUrlButton::OnTexture(const Action& onInit, bool /*usedCache*/, const Texture& texture) {
  if (texture) image->SetSprite(Sprite(texture));
  onInit();
}

}  // namespace MoreApp
