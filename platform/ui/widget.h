// A rectangle on a canvas, anchored in its parent's rectangle. Lengths are canvas pixels, y up.
// The object's `at` is the anchored position. Moving the object by its pose works too, and the anchor keeps the move.
// A width or height left at 0 follows the content (sprite, text, row or column) until code sets the size.
#pragma once

#include <optional>

#include "platform/ui/anchors.h"

namespace platform {

class Widget : public Component {
 public:
  // The widget of a node's object, which gets one if it has none.
  static Ref<Widget> Of(const Ref<const Node>& node) { return node->GetObject().GetOrAdd<Widget>(); }

  // From the anchor to the pivot.
  Vec2 AnchoredPosition() const { return LocalPosition().XY() - _anchorPoint; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  // What the rectangle adds to the span of its anchors: its size, unless it stretches.
  Vec2 SizeDelta() const { return {WidthDelta(), HeightDelta()}; }
  float WidthDelta() const;
  float HeightDelta() const;
  void SetSizeDelta(Vec2 size);

  Vec2 Size() const { return {Width(), Height()}; }
  float Width() const;
  float Height() const;
  bool WidthFollowsContent() const { return !_exact && _size.x == 0 && _anchors.min.x == _anchors.max.x; }
  bool HeightFollowsContent() const { return !_exact && _size.y == 0 && _anchors.min.y == _anchors.max.y; }

  // New anchors and a new pivot keep the anchored position. Until one is set, the pivot lies where the anchor does.
  void SetAnchors(Anchors anchors);
  Vec2 Pivot() const { return _pivot.value_or((_anchors.min + _anchors.max) / 2); }
  void SetPivot(Vec2 pivot);

  // Places the bottom left and top right corners relative to their anchors.
  void SetOffsets(Vec2 min, Vec2 max);

  Rect LocalRect() const;  // about the pivot
  Rect WorldRect() const { return WorldMatrix().BoundsOf(LocalRect()); }

  // Screen points are pixels from the bottom left.
  Affine LocalToScreen() const;
  Vec2 ScreenToLocal(Vec2 screen) const { return LocalToScreen().Inverse().Apply(screen); }

  // Puts this widget and all under it in place now, as every frame does.
  void RebuildLayout();

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override { FollowAnchor(); }

 private:
  static void LayOut(Object& object);

  Ref<Widget> ParentWidget() const;
  void FollowAnchor();

  Vec2 _size;
  Anchors _anchors;
  std::optional<Vec2> _pivot;
  bool _exact = false;  // a size of 0 means 0
  Vec2 _anchorPoint;    // in the parent's space, as last added to the local position
};

}  // namespace platform
