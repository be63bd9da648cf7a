/*
 * Builds object trees from baked data or by copying a live tree, in both cases creating all
 * objects and components before any field is filled in. For baked data, Build queues each
 * component with its values and ReadFields works through the queue. For a copy, CopyTree records
 * which new node stands for which old one, and CopyFields uses that map to redirect references.
 * Flags and poses are written directly, so no hook runs.
 */
#include "platform/scene/object_builder.h"

namespace platform {

Object& ObjectBuilder::Build(const Data& baked, Object& parent) {
  Object& object = parent.Adopt(std::unique_ptr<Object>(new Object(baked["name"].AsText())));
  Guarded([&] { ReadPose(baked, object); });
  for (const Data& component : baked["components"]) Guarded([&] { AddComponent(component, object); });
  for (const Data& child : baked["children"]) Build(child, object);
  return object;
}

void ObjectBuilder::ReadPose(const Data& baked, Object& object) {
  // An absent value leaves the default, such as a scale of (1, 1). MarkMoved is not needed, since
  // a new object starts out stale.
  if (const Data& at = baked["at"]) object._pose.position = at.AsVec3();
  if (const Data& scale = baked["scale"]) object._pose.scale = scale.AsVec2();
  if (const Data& rotation = baked["rotation"]) object._pose.rotation = rotation.AsFloat();
  if (const Data& turn = baked["turn"]) object._pose.turn = turn.AsFloat();
  if (const Data& active = baked["active"]) object._activeSelf = active.AsBool();
}

void ObjectBuilder::AddComponent(const Data& baked, Object& object) {
  const std::string_view key = baked.Key();
  // The key is the type's name up to any '#': "Cup#2" looks up "Cup", and a key without '#' is
  // used whole.
  const detail::ComponentType* type = _types.Find(key.substr(0, key.find('#')));
  // Fail must not return, because the type is dereferenced next.
  if (!type) baked.Fail("unknown component");
  Component& component = object.Attach(*type);
  // Queued before `enabled` is read, so a bad value there does not cost the component its fields.
  _unread.emplace_back(&component, &baked["fields"]);
  if (const Data& enabled = baked["enabled"]) component._enabled = enabled.AsBool();
}

void ObjectBuilder::ReadFields() {
  for (const auto& unread : _unread) {
    const Fields fields = FieldsOf(*unread.first);
    const References references(unread.first->GetObject());
    // A prefab's values come first, then those that override them.
    for (const Data& values : *unread.second) Guarded([&] { fields.Read(values, references); });
  }
  _unread.clear();
}

std::unique_ptr<Object> ObjectBuilder::Copy(Object& original) {
  struct TwinCopies final : Copies {
    Node* Of(Node* node) const override {
      const auto twin = twins.find(node);
      // A node outside the copied tree has no twin and stays itself: a reference to a child leads
      // to the copied child, one to an object elsewhere still leads there.
      return twin == twins.end() ? node : twin->second;
    }
    Twins twins;
  } copies;

  std::unique_ptr<Object> copy = CopyTree(original, copies.twins);
  // Needs the finished map, as a field may refer to a node that comes later in the walk.
  CopyFields(original, copies);
  return copy;
}

std::unique_ptr<Object> ObjectBuilder::CopyTree(Object& original, Twins& twins) {
  // The copy has no parent and is inactive, and its doomed and kept flags start out false whatever
  // the original's are.
  std::unique_ptr<Object> copy(new Object(original._name));
  copy->_pose = original._pose;
  copy->_activeSelf = original._activeSelf;
  twins[&original] = copy.get();
  for (const auto& component : original._components) {
    if (component->_removed) continue;
    Component& twin = copy->Attach(*component->_type);
    twin._enabled = component->_enabled;
    twins[component.get()] = &twin;
  }
  for (const auto& child : original._children) copy->Adopt(CopyTree(*child, twins));
  return copy;
}

void ObjectBuilder::CopyFields(const Object& original, const Copies& copies) {
  for (const auto& component : original._components) {
    // CopyTree made no twin for a removed component, so Of would return the original and its
    // fields would be copied onto itself.
    if (component->_removed) continue;
    FieldsOf(static_cast<Component&>(*copies.Of(component.get()))).CopyFrom(FieldsOf(*component), copies);
  }
  for (const auto& child : original._children) CopyFields(*child, copies);
}

}  // namespace platform
