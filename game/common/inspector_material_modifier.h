#pragma once

#include "game/common/masking.h"

namespace Alpha_Mask::Scripts {

// A fixed alpha mask for the image or label on its object, whose material must be `AlphaMask`.
class InspectorMaterialModifier : public Component {
 public:
  void SetMask(const MaskValues& mask);

  // A copy of `base` that carries the mask.
  Material GetModifiedMaterial(Material base) const;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { ApplyMaterialProperties(); }
  void ApplyMaterialProperties() const;

  MaskValues _mask;
};

}  // namespace Alpha_Mask::Scripts
