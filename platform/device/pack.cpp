/*
 * Finds packs in the baked content and reads their files on request; a Pack itself holds just a
 * name and a pointer to an entry it does not own.
 */
#include "platform/device/pack.h"

#include "platform/assets/assets.h"
#include "platform/device/settings.h"

namespace platform {

Pack Pack::Open(std::string_view name) {
  // A name that the settings list as absent gives no pack, even if the content has it.
  for (const Json& absent : Settings::Get("packs")["absent"].Items()) {
    if (absent.AsString() == name) return {};
  }
  Pack pack;
  pack._entry = Assets::Find("pack", name);
  if (pack) pack._name = name;
  return pack;
}

std::optional<std::string> Pack::Text(std::string_view name) const {
  const Data* file = _entry ? _entry->Lookup(name) : nullptr;
  if (!file) return std::nullopt;
  return Assets::ReadData(*file).AsText();
}

std::int64_t Pack::SizeInBytes() const {
  if (!_entry) return 0;
  std::int64_t size = 0;
  // Reads every file to measure it.
  for (const Data& file : *_entry) size += std::ssize(Assets::ReadBytes(file));
  return size;
}

}  // namespace platform
