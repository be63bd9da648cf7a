// A designer's measuring aid: logs in every frame how wide the label on its object would like to be.
#pragma once

#include "module/module.h"
#include "platform/core/log.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::Core {

class TextEllipsis : public Component {
 public:
  Ref<Label> textUI;

 protected:
  void OnFirstFrame() override { textUI = Get<Label>(); }
  void OnFrame() override {
    if (textUI) Log::Info("{0}", textUI->PreferredWidth());
  }
};

}  // namespace Tarvo::Module::Core
