// Gives its widget the width, the height or both of another.
#pragma once

#include "app_shell/more_app/promotion.h"
#include "platform/ui/widget.h"

namespace MoreApp {

class FollowRectTransformSize : public Component {
 public:
  Ref<Widget> target;
  bool followWidth = true;
  bool followHeight = true;

  void Describe(Fields& fields) override {
    fields("target", target);
    fields("followWidth", followWidth);
    fields("followHeight", followHeight);
  }

 protected:
  void OnCreate() override { _myRectTransform = Widget::Of(this); }
  // The size is copied again on each late frame, so a target that changes size later is still
  // followed.
  void OnLateFrame() override {
    // Both axes are set in one call, so an axis that is not followed is read from the widget
    // itself.
    _myRectTransform->SetSizeDelta(
        {(followWidth ? target : _myRectTransform)->Width(), (followHeight ? target : _myRectTransform)->Height()});
  }

 private:
  Ref<Widget> _myRectTransform;
};

}  // namespace MoreApp
