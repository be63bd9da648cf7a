// A button whose picture comes from the web. Until one has come, it keeps the picture that the scene gave it.
#pragma once

#include "app_shell/more_app/promotion.h"
#include "platform/ui/image.h"

namespace MoreApp {

class ImageUrlButton : public Component {
 public:
  Ref<Image> image;

  // `onInit` runs when the download has ended, with or without a picture.
  void Init(const std::string& imgUrl, Action onInit, Action onClick);
  void Describe(Fields& fields) override { fields("image", image); }

 private:
  void OnTexture(const Action& onInit, bool usedCache, const Texture& texture);
};

}  // namespace MoreApp
