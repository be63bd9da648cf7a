/*
 * Looks the picture up once and gives it to whichever of the two components the object has. The
 * pack must be in use before the object is created, as nothing here refreshes the picture later.
 */
#include "module/localize/localize_setup_sprite.h"

#include "module/localize/localize_resource_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace Tarvo::Module::Localize {

void LocalizeSetupSprite::Describe(Fields& fields) { fields("imgName", imgName); }

void LocalizeSetupSprite::OnCreate() {
  const Sprite sprite = LocalizeResourceManager::Instance().GetSpriteByName(imgName);
  if (const auto renderer = Get<SpriteRenderer>()) renderer->SetSprite(sprite);
  if (const auto image = Get<Image>()) image->SetSprite(sprite);
}

}  // namespace Tarvo::Module::Localize
