#pragma once

#include "platform/scene/fields.h"

namespace platform {

// While enabled, the renderers on and under its object are sorted among themselves and drawn together at its order.
class SortingGroup : public Component {
 public:
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }

  void Describe(Fields& fields) override { fields("order", _order); }

 private:
  int _order = 0;
};

}  // namespace platform
