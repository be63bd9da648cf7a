// The base of what fills a widget and can tell it how large to be. Its object gets a `Widget` if it has none.
#pragma once

#include "platform/ui/widget.h"

namespace platform {

class WidgetContent : public Component {
 public:
  Ref<Widget> GetWidget() const { return Widget::Of(this); }

  // The height may depend on the widget's width, but not the other way round.
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight() const = 0;

 protected:
  void OnCreate() override { GetWidget(); }
};

}  // namespace platform
