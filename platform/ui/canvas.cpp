/*
 * Fits a tree of widgets to the camera or screen and draws its graphics. `Refresh` derives size
 * and scale from the outermost canvas's view, while `Draw` walks the objects anew through
 * `Entries`, passing alpha, touchability and clipping down from parent to child. Enabling
 * registers the canvas in the shared list and refreshes it.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/screen.h"
#include "platform/core/service.h"
#include "platform/render/draw_list.h"
#include "platform/ui/canvas_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/widget_group.h"

namespace platform {

void Canvas::SetCamera(Ref<Camera> camera) {
  if (camera == _camera) return;
  _camera = std::move(camera);
  Refresh();
}

const Canvas& Canvas::Outermost() const {
  const Ref<Canvas> outer = Parent() ? Parent()->GetInParents<Canvas>() : nullptr;
  return outer ? outer->Outermost() : *this;
}

Canvas::View Canvas::GetView() const {
  const Ref<Camera> own = Outermost()._camera;
  const Ref<Camera> camera = own ? own : Camera::Main();
  // An empty pixel rectangle would lead to divisions by zero later on.
  if (camera && camera->PixelRect().Size().x > 0 && camera->PixelRect().Size().y > 0) {
    return {camera->WorldRect(), camera->PixelRect()};
  }
  const Vec2 pixels = Screen::Width() > 0 && Screen::Height() > 0 ? Screen::Size() : _designSize;
  // Without a usable camera, the world view is centred on the origin, `2 * kDefaultSize` high,
  // with the width following the pixels' proportions.
  return {Rect::Around({}, pixels * (2 * Camera::kDefaultSize / pixels.y)), {{}, pixels}};
}

float Canvas::PixelScale() const {
  const Canvas& outermost = Outermost();
  const Vec2 pixels = GetView().pixels.Size();
  const float byWidth = pixels.x / outermost._designSize.x;
  const float byHeight = pixels.y / outermost._designSize.y;
  // The match blends both ratios as powers: 0 follows the width, 1 the height. With ratios of 1
  // and 4, a match of 0.5 gives 2, while no match takes the smaller, 1, so the whole design fits.
  return outermost._match ? byWidth * std::pow(byHeight / byWidth, *outermost._match) : std::min(byWidth, byHeight);
}

Affine Canvas::WorldToScreen() const {
  const View view = GetView();
  const float scale = view.pixels.Size().y / view.world.Size().y;
  return {{scale, 0}, {0, scale}, view.pixels.Center() - view.world.Center() * scale};
}

void Canvas::Refresh() {
  // Nested canvases take their measures from the outermost one and are not sized here.
  if (&Outermost() != this) return;
  const View view = GetView();
  // The size in design units: 3840 by 2160 pixels at a pixel scale of 2 make 1920 by 1080.
  const Vec2 size = view.pixels.Size() / PixelScale();
  const Vec3 center(view.world.Center(), Position().z);
  const float scale = view.world.Size().y / size.y;
  if (Position() != center) SetPosition(center);
  if (Scale() != Vec2(scale, scale)) SetScale(scale);

  const Ref<Widget> widget = Widget::Of(this);
  widget->SetSizeDelta(size);
  widget->RebuildLayout();
}

std::vector<Canvas::Entry> Canvas::Entries() const {
  std::vector<Entry> entries;
  Collect(GetObject(), {}, entries);
  return entries;
}

// `inherited` is a copy, so what one branch changes does not reach its siblings.
void Canvas::Collect(const Object& object, Entry inherited, std::vector<Entry>& entries) const {
  if (const Ref<WidgetGroup> group = object.Get<WidgetGroup>(); group && group->IsRunning()) {
    inherited.alpha *= group->Alpha();
    inherited.touchable = inherited.touchable && group->IsTouchable();
  }
  // Comes before the mask, so an object's own mask clips its children but not its own graphic.
  if (const Ref<Graphic> graphic = object.Get<Graphic>(); graphic && graphic->IsRunning()) {
    entries.push_back(inherited);
    entries.back().graphic = graphic.OrNull();
  }
  if (const Ref<RectMask> mask = object.Get<RectMask>(); mask && mask->IsRunning()) {
    inherited.clip = inherited.clip ? inherited.clip->Intersection(mask->WorldRect()) : mask->WorldRect();
    // Nothing below an empty clip could show, so the whole branch is left out.
    if (inherited.clip->Size().x <= 0 || inherited.clip->Size().y <= 0) return;
  }
  for (const auto& child : object.OwnedChildren()) {
    // A child with a canvas of its own is skipped with all below it, or its graphics would be
    // collected by both canvases.
    if (child->IsActive() && !child->Get<Canvas>()) Collect(*child, inherited, entries);
  }
}

void Canvas::Draw(DrawList& list) {
  for (const Entry& entry : Entries()) {
    Graphic& graphic = *entry.graphic;
    if (entry.alpha * graphic.Alpha() <= 0) continue;
    // The clip is in world coordinates, so the transform must be reset before it is pushed.
    list.SetTransform({});
    if (entry.clip) list.PushClip(*entry.clip);
    list.SetTransform(graphic.WorldMatrix());
    list.SetTint(GetColor() * graphic.Shade() * Color::White().WithAlpha(entry.alpha));
    list.SetMaterial(&graphic.GetMaterial());
    graphic.Draw(list, graphic.GetWidget()->LocalRect());
    if (entry.clip) list.PopClip();
  }
}

void Canvas::OnEnable() {
  Service<CanvasList>().Add(this);
  Refresh();
}

void Canvas::OnDisable() { Service<CanvasList>().Remove(*this); }

void Canvas::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("designSize", _designSize);
  fields("match", _match);
  fields("camera", _camera);
}

}  // namespace platform
