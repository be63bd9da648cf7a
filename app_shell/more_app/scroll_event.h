// Takes the drags meant for a scroll view above it, passes them on, and tells of them.
#pragma once

#include <cmath>

#include "app_shell/more_app/promotion.h"
#include "platform/ui/scroll_view.h"

namespace MoreApp {

class ScrollEvent : public PointerHandler {
 public:
  Ref<ScrollView> scrollBannerHorizontal;
  Action onBeginDrag, onDrag, onEndDrag;

  // Also while the view cannot move, so that a swipe is never taken for a press.
  bool TakesDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y); }
  void OnBeginDrag(const PointerEvent& eventData) override {
    scrollBannerHorizontal->OnBeginDrag(eventData);
    onBeginDrag();
  }
  void OnDrag(const PointerEvent& eventData) override {
    scrollBannerHorizontal->OnDrag(eventData);
    onDrag();
  }
  void OnEndDrag(const PointerEvent& eventData) override {
    scrollBannerHorizontal->OnEndDrag(eventData);
    onEndDrag();
  }

  void Describe(Fields& fields) override { fields("scrollBannerHorizontal", scrollBannerHorizontal); }
};

}  // namespace MoreApp
