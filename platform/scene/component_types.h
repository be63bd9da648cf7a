// The component classes that scene files may name. Each folder adds its own in its components.cpp:
//
//   void AddSeaComponents(ComponentTypes& types) { types.Add<SeaScene, Sea_Stage_1, Sea_Stage_1_JellyFish>(); }
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class ComponentTypes {
 public:
  template <class... Types>
  void Add() {
    (Insert(detail::kComponentType<Types>), ...);
  }

  const detail::ComponentType* Find(std::string_view name) const;

 private:
  void Insert(const detail::ComponentType& type);

  std::vector<const detail::ComponentType*> _byName;
};

}  // namespace platform
