/*
 * Reads and writes one bone's attachment and color through the skeleton that the bone belongs to.
 * Both setters go through Edit into the rest pose. Attachment reads the posed result, which can
 * differ from what was set, while GetColor reads the rest pose back.
 */
#include "platform/skeleton/slot.h"

#include "platform/core/log.h"
#include "platform/skeleton/rig.h"
#include "platform/skeleton/skeleton.h"

namespace platform {

void Slot::SetAttachment(std::string_view name) const {
  if (!_bone) return;
  const int attachment = name.empty() ? kNoAttachment : _bone._rig->AttachmentIndex(_bone._index, name);
  // An empty name gives kNoAttachment too, so only a name that was asked for and not found is
  // reported.
  if (!name.empty() && attachment == kNoAttachment) return Log::Missing("attachment", name);
  _bone._skeleton->Edit().Rest().bones[_bone._index][Setting::kAttachment] = attachment;
}

std::string Slot::Attachment() const {
  const int attachment = _bone ? _bone._skeleton->Posed()[_bone._index].attachment : kNoAttachment;
  if (attachment == kNoAttachment) return "";
  return _bone._rig->Bones()[_bone._index].attachments[attachment].names.front();
}

Color Slot::GetColor() const {
  return _bone ? _bone._skeleton->_figure.Rest().bones[_bone._index].GetColor() : Color::Clear();
}

void Slot::SetColor(Color color) const {
  if (_bone) _bone._skeleton->Edit().Rest().bones[_bone._index].SetColor(color);
}

}  // namespace platform
