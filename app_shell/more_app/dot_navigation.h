// The row of dots under the carousel, of which the one for the page in view is lit.
#pragma once

#include "app_shell/more_app/promotion.h"
#include "platform/scene/fields.h"
#include "platform/ui/toggle.h"

namespace MoreApp {

class DotNavigation : public Component {
 public:
  Ref<Toggle> dotPrefab;

  void Init(int count);
  void On(int idx);
  void Clear();
  void Describe(Fields& fields) override { fields("dotPrefab", dotPrefab); }

 private:
  std::vector<Ref<Toggle>> _toggleList;
};

}  // namespace MoreApp
