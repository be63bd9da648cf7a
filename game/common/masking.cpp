/*
 * Keeps the sprites under the mask's parent supplied with the mask's picture and place. Each late
 * frame works out the matrix from world to mask and compares all the values with those last
 * written; the sprites are written to only on a difference or a requested refresh. WriteTo turns
 * the values into shader properties.
 */
#include "game/common/masking.h"

#include "platform/render/sprite_renderer.h"
#include "platform/ui/widget.h"

namespace Alpha_Mask::Scripts {

void MaskValues::WriteTo(Material& material) const {
  // Without a picture the material keeps the one it has.
  if (texture) material.SetTexture("_AlphaTex", texture);
  material.SetFloat("_Enabled", enabled ? 1 : 0);
  material.SetFloat("_IsThisText", 0);
  material.SetVector("_AlphaTex_ST", {tiling.x, tiling.y, offset.x, offset.y});
  material.SetMatrix("_WorldToMask", worldToMask);
}

void Masking::OnLateFrame() {
  if (!Parent()) return;
  _values.worldToMask = WorldToMask();
  // The matrix is part of the comparison, so moving, turning or scaling the mask is enough to
  // bring a write.
  if (_values == _written && !_fullMaskRefresh) return;
  UpdateSpriteMaterials();
  _written = _values;
  _fullMaskRefresh = false;
}

Affine Masking::WorldToMask() const {
  const Ref<Widget> widget = Get<Widget>();
  // The widget's size is folded in before the inverse, so its area becomes one unit square. For a
  // 2 by 4 widget, unscaled at the origin, world (1, 2) becomes (0.5, 0.5).
  const Affine maskToWorld = WorldMatrix() * Affine::Compose({}, 0, widget ? widget->Size() : Vec2(1, 1));
  // A mask without size shows nothing: the whole world lies outside its square.
  return maskToWorld.Determinant() == 0 ? Affine{{}, {}, {1, 1}} : maskToWorld.Inverse();
}

void Masking::UpdateSpriteMaterials() const {
  for (const Ref<SpriteRenderer>& sprite : Parent()->GetAllInChildren<SpriteRenderer>(Search::All)) {
    const Object* object = &sprite->GetObject();
    // The search starts at the parent, so it can meet the parent's own sprite and the mask's;
    // neither is to be clipped.
    if (object == &GetObject() || Parent() == object) continue;
    if (IsMaskBackGroundMaterial(sprite->GetMaterial())) _values.WriteTo(sprite->EditMaterial());
  }
}

void Masking::Describe(Fields& fields) {
  fields("mainTex", _values.texture);
  fields("mainTexTiling", _values.tiling);
  fields("mainTexOffset", _values.offset);
  fields("isMaskingEnabled", _values.enabled);
}

}  // namespace Alpha_Mask::Scripts
