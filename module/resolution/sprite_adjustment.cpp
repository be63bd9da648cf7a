/*
 * Places the collider against its preset side of the visible area. A resolution change, or every
 * frame while updateAnchor is on, starts CAnchor, which does the placing.
 */
#include "module/resolution/sprite_adjustment.h"

#include "module/resolution/resolution_manager.h"
#include "platform/core/screen.h"
#include "platform/scene/fields.h"

namespace Tarvo::Module::Resolution {
namespace {

/// -1, 0 or 1 on each axis.
Vec2 SideOf(SpriteAdjustment::EPreset preset) {
  // This relies on the enum's order, three presets to a row: BottomRight is 8, so row 2 and column
  // 2 give {1, -1}.
  const int row = static_cast<int>(preset) / 3;
  const int column = static_cast<int>(preset) % 3;
  return {static_cast<float>(column - 1), static_cast<float>(1 - row)};
}

}  // namespace

void SpriteAdjustment::Describe(Fields& fields) {
  fields("ePreset", _ePreset);
  fields("offset", offset);
  fields("collider", collider);
  fields("updateAnchor", updateAnchor);
  fields("addBannerHeight", addBannerHeight);
}

void SpriteAdjustment::OnCreate() {
  if (!collider) collider = Get<BoxCollider>();
  ResolutionManager::Instance().OnChangedResolution.Add(Then(&SpriteAdjustment::UpdateAnchor));
}

void SpriteAdjustment::OnFrame() {
  if (updateAnchor) UpdateAnchor();
}

Routine SpriteAdjustment::CAnchor() {
  // The change event comes before the new size is stored, so an immediate read would still get the
  // old one.
  co_await Wait::EndOfFrame();
  if (Screen::Width() <= 0 || Screen::Height() <= 0) co_return;
  const ResolutionManager& resolution = ResolutionManager::Instance();
  // TopRight with a half size of 6.4 by 3.6 and a 2 by 1 box gives 5.4, 3.1, which puts the box's
  // edges on the area's.
  Vec2 position = SideOf(_ePreset) * (resolution.GameRealSize() - collider->Size() / 2) + offset;
  if (addBannerHeight) position.y += resolution.BannerHeight();
  collider->SetPosition(position);
}

}  // namespace Tarvo::Module::Resolution
