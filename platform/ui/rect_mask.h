// Cuts the widgets under it, and presses on them, to its own rectangle less the padding.
#pragma once

#include "platform/ui/widget.h"

namespace platform {

class RectMask : public Component {
 public:
  struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;

    void Describe(Fields& fields);
  };

  const Padding& GetPadding() const { return _padding; }
  void SetPadding(const Padding& padding) { _padding = padding; }

  Rect WorldRect() const;

  void Describe(Fields& fields) override { fields("padding", _padding); }

 private:
  Padding _padding;
};

}  // namespace platform
