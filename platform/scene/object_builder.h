// Makes objects from baked content and from other objects, without running any hook. Private to the platform.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/component_types.h"
#include "platform/scene/fields.h"

namespace platform {

// Building has two halves, since a field may refer to anything in the tree: first the objects, then ReadFields.
// A mistake in the content is logged with its file and line, and the rest is still built.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(const ComponentTypes& types) : _types(types) {}

  // `baked` must last until ReadFields.
  Object& Build(const Data& baked, Object& parent);
  void ReadFields();

  static std::unique_ptr<Object> Copy(Object& original);

 private:
  using Twins = std::unordered_map<Node*, Node*>;

  static void ReadPose(const Data& baked, Object& object);
  void AddComponent(const Data& baked, Object& object);
  static std::unique_ptr<Object> CopyTree(Object& original, Twins& twins);
  static void CopyFields(const Object& original, const Copies& copies);

  const ComponentTypes& _types;
  std::vector<std::pair<Component*, const Data*>> _unread;
};

}  // namespace platform
