/*
 * Resolves references in scene data to nodes, and reads or copies the fields of a described
 * object. Each Field holds an address and two functions made for its type, so the loops here need
 * not know the types.
 */
#include "platform/scene/fields.h"

#include "platform/assets/assets.h"
#include "platform/scene/scenes.h"

namespace platform {

Node& References::Resolve(const Data& reference, detail::Matcher matches, std::string_view typeName) const {
  constexpr std::string_view kPrefabMark = "prefab:";
  const std::string_view text = reference.AsText();
  const std::string_view path = text.substr(0, text.find('#'));

  Ref<Object> object;
  if (!path.starts_with(kPrefabMark)) {
    object = _from.TryFind(path);
  } else if (Assets::Find("prefab", path.substr(kPrefabMark.size()))) {
    object = Prefab(path.substr(kPrefabMark.size()));
  }
  if (!object) reference.Fail(Format("there is no \"{0}\", looking from {1}", path, _from.Path()));
  if (!matches) return *object;

  // "path#2" is the second component of the type.
  int remaining = path == text ? 1 : ParseInt(text.substr(path.size() + 1)).value_or(0);
  for (const auto& component : object->OwnedComponents()) {
    // For "path#2" the first match leaves 1 and the second 0. A number that does not parse starts
    // at 0, falls below it and finds nothing.
    if (matches(*component) && --remaining == 0) return *component;
  }
  reference.Fail(Format("\"{0}\" has no {1}", text, typeName));
}

void Fields::Add(const Field& field) { _fields.push_back(field); }

const Fields::Field& Fields::Named(const Data& value) const {
  for (const Field& field : _fields) {
    if (field.name == value.Key()) return field;
  }
  std::string known;
  for (const Field& field : _fields) known += Format(" {0}", field.name);
  value.Fail(Format("unknown field; there are:{0}", known.empty() ? " none" : known));
}

void Fields::Read(const Data& data, const References& references) const {
  const auto read = [&](const Field& field, const Data& value) { field.read(field.address, value, references); };
  if (data.IsMap()) {
    for (const Data& value : data) read(Named(value), value);
    return;
  }
  // A scalar counts as one value, so with no fields this fails before _fields[0] is touched.
  if ((data.IsScalar() ? 1 : data.Size()) > _fields.size()) data.Fail("more values than there are fields");
  if (data.IsScalar()) read(_fields[0], data);
  for (size_t i = 0; i < data.Size(); ++i) read(_fields[i], data.At(i));
}

void Fields::CopyFrom(const Fields& original, const Copies& copies) const {
  // Matched by position: both sides must come from the same Describe, with the same fields in the
  // same order.
  for (size_t i = 0; i < _fields.size(); ++i) _fields[i].copy(_fields[i].address, original._fields[i].address, copies);
}

}  // namespace platform
