/*
 * Writes a fixed set of mask values into the material of the graphic on its object, once whenever
 * it is enabled and again at each SetMask.
 */
#include "game/common/inspector_material_modifier.h"

#include "platform/ui/graphic.h"

// [[x axis], [y axis], [origin]]
template <>
struct platform::FieldCodec<platform::Affine> {
  static void Read(Affine& field, const Data& data, const References& /*references*/) {
    field = {data.At(0).AsVec2(), data.At(1).AsVec2(), data.At(2).AsVec2()};
  }
};

namespace Alpha_Mask::Scripts {

void InspectorMaterialModifier::SetMask(const MaskValues& mask) {
  _mask = mask;
  ApplyMaterialProperties();
}

Material InspectorMaterialModifier::GetModifiedMaterial(Material base) const {
  // A material with another shader comes back without the mask's values.
  if (Masking::IsMaskBackGroundMaterial(base)) _mask.WriteTo(base);
  return base;
}

void InspectorMaterialModifier::ApplyMaterialProperties() const {
  // Without a graphic the values just stay in `_mask`, for the next enabling or SetMask to apply.
  if (const Ref<Graphic> graphic = Get<Graphic>()) graphic->SetMaterial(GetModifiedMaterial(graphic->GetMaterial()));
}

void InspectorMaterialModifier::Describe(Fields& fields) {
  fields("alphaTexture", _mask.texture);
  // Read from the data and not worked out from an object, so the mask does not follow anything
  // that moves.
  fields("maskMatrix", _mask.worldToMask);
  fields("tiling", _mask.tiling);
  fields("offset", _mask.offset);
  fields("maskingEnabled", _mask.enabled);
}

}  // namespace Alpha_Mask::Scripts
