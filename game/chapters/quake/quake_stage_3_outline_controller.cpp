/*
 * Switches the sprite between the material it had at creation and one with the outline colour and
 * size set. A new colour or size shows at once only while the outline is on; otherwise it waits
 * for the next SetOutline(true).
 */
#include "game/chapters/quake/quake_stage_3_outline_controller.h"

#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_10_Quake {

void Quake_Stage_3_OutlineController::OnCreate() {
  sr = Get<SpriteRenderer>();
  // Taken before SetOutline first replaces the sprite's material; read later, it could be the
  // outlined one.
  defaultMat = sr->GetMaterial();
}

void Quake_Stage_3_OutlineController::SetOutline(bool enable) {
  isOutlineActive = enable;
  if (!enable) return sr->SetMaterial(defaultMat);
  Material outlineMat = outlineMatarila;
  outlineMat.SetColor("_OutlineColor", outlineColor);
  outlineMat.SetFloat("_OutlineSize", outlineSize);
  outlineMat.SetFloat("_OutlineAlpha", 1);
  sr->SetMaterial(std::move(outlineMat));
}

void Quake_Stage_3_OutlineController::SetColor(Color color) {
  outlineColor = color;
  if (isOutlineActive) SetOutline(true);
}

void Quake_Stage_3_OutlineController::SetSize(float size) {
  outlineSize = size;
  if (isOutlineActive) SetOutline(true);
}

void Quake_Stage_3_OutlineController::Describe(Fields& fields) {
  fields("outlineColor", outlineColor);
  fields("outlineSize", outlineSize);
  fields("speed", speed);
  fields("outlineMatarila", outlineMatarila);
  fields("startWithOutline", startWithOutline);
}

}  // namespace Game::Wardling::Scripts::_10_Quake
