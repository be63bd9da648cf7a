/*
 * Reads a rig and the names of its skins and animations from scene data, failing at the data's own
 * place. A name is checked through a pointer to the rig field, which must therefore be read first.
 */
#include "platform/skeleton/rig_fields.h"

#include "platform/skeleton/rig.h"

namespace platform {

void FieldCodec<std::shared_ptr<const Rig>>::Read(std::shared_ptr<const Rig>& field, const Data& data,
                                                  const References&) {
  field = data ? Rig::Find(data.AsText()) : nullptr;
  if (data && !field) data.Fail(Format("there is no rig \"{0}\"", data.AsText()));
}

void FieldCodec<NameInRig>::Read(NameInRig& field, const Data& data, const References&) {
  field.text = data ? data.AsText() : "";
  const Rig* rig = field.rig->get();
  if (!rig || field.text.empty()) return;
  const bool isSkin = field.kind == NameInRig::Kind::kSkin;
  // Asking for the animation also composes it, so mistakes within it surface here.
  if (isSkin ? rig->SkinIndex(field.text) >= 0 : rig->Animation(field.text) != nullptr) return;
  data.Fail(Format("{0} has no {1} \"{2}\"", rig->Name(), isSkin ? "skin" : "animation", field.text));
}

}  // namespace platform
