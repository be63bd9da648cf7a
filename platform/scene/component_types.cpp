/*
 * Keeps pointers to component types sorted by name, so that Find and Insert can both use a binary
 * search.
 */
#include "platform/scene/component_types.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/format.h"

namespace platform {
namespace {

bool ComesBefore(const detail::ComponentType* type, std::string_view name) { return type->name < name; }

}  // namespace

const detail::ComponentType* ComponentTypes::Find(std::string_view name) const {
  const auto found = std::lower_bound(_byName.begin(), _byName.end(), name, ComesBefore);
  // The search stops at the first name not less than the one sought, which may be another name or
  // the end.
  return found != _byName.end() && (*found)->name == name ? *found : nullptr;
}

void ComponentTypes::Insert(const detail::ComponentType& type) {
  if (Find(type.name)) throw std::logic_error(Format("two component types are named {0}", type.name));
  _byName.insert(std::lower_bound(_byName.begin(), _byName.end(), type.name, ComesBefore), &type);
}

}  // namespace platform
