/*
 * Walks the scene once per frame into a tree of entries and a flat list of masks, then draws that
 * tree into one view per camera, filtered by layer. Sorting groups become single entries that hold
 * their members, so drawing recurses in sorted order. Stencils are made on demand while a view is
 * filled, and `_stencilMasks` remembers which set of masks stands behind each.
 */
#include "platform/render/composer.h"

#include <algorithm>
#include <iterator>

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

// Pixels to a unit come from the heights: 720 pixels over 7.2 units give 100.
void Begin(DrawList& list, const View& view) { list.Begin(view.world, view.pixels.Size().y / view.world.Size().y); }

}  // namespace

const std::vector<View>& Composer::Compose() {
  _entries.clear();
  _masks.clear();
  Gather(Scenes::Root(), _entries);
  Sort(_entries);

  const std::vector<Ref<Camera>> cameras = Camera::All();
  // At least one view, for a scene without cameras. Views that remain keep the memory of their
  // lists.
  _views.resize(std::max<std::size_t>(cameras.size(), 1));
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    _views[i].pixels = cameras[i]->PixelRect();
    _views[i].world = cameras[i]->WorldRect();
    _views[i].clearColor = cameras[i]->ClearColor();
    Fill(_views[i], cameras[i]->Layer());
  }
  if (cameras.empty()) {
    _views[0].pixels = {{}, Screen::Size()};
    // On a 1280x720 window this is 7.2 / 720 = 0.01 units to a pixel, hence 12.8x7.2 units.
    _views[0].world = Rect::Around({}, Screen::Size() * (2 * Camera::kDefaultSize / Screen::Size().y));
    _views[0].clearColor = Color::Black();
    Fill(_views[0], DrawLayer::World);
  }
  return _views;
}

void Composer::Gather(const Object& object, std::vector<Entry>& entries) {
  // An index rather than an iterator, since the pushes below may move the entries.
  const auto first = std::ssize(entries);
  const SortingGroup* group = nullptr;
  for (const auto& component : object.OwnedComponents()) {
    if (!component->IsRunning()) continue;
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      entries.push_back({renderer->Order(), object.Position().z, renderer});
    } else if (const auto* mask = dynamic_cast<const SpriteMask*>(component.get())) {
      _masks.push_back(mask);
    } else if (group == nullptr) {
      group = dynamic_cast<const SortingGroup*>(component.get());
    }
  }
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActive()) Gather(*child, entries);
  }
  if (group == nullptr) return;

  // What was added since `first` is this object's own renderers and its whole subtree. Folded into
  // one entry, they sort among themselves: a member of order 9 in a group of order 2 still draws
  // before an outside renderer of order 3.
  std::vector<Entry> members(std::make_move_iterator(entries.begin() + first), std::make_move_iterator(entries.end()));
  Sort(members);
  entries.resize(first);
  entries.push_back({group->Order(), object.Position().z, nullptr, std::move(members)});
}

void Composer::Sort(std::vector<Entry>& entries) {
  // Lower order draws first; at equal order the greater z does. Remaining ties keep the order of
  // the hierarchy, parents before children, because the sort is stable.
  std::ranges::stable_sort(
      entries, [](const Entry& a, const Entry& b) { return a.order != b.order ? a.order < b.order : a.z > b.z; });
}

void Composer::Fill(View& view, DrawLayer layer) {
  Begin(view.list, view);
  view.stencils.clear();
  // Cleared together with the view's stencils, because an index into one is used for the other.
  _stencilMasks.clear();
  DrawAll(_entries, view, layer);
}

void Composer::DrawAll(const std::vector<Entry>& entries, View& view, DrawLayer layer) {
  for (const Entry& entry : entries) {
    if (entry.renderer != nullptr && entry.renderer->Layer() == layer) Draw(*entry.renderer, view);
    DrawAll(entry.members, view, layer);
  }
}

void Composer::Draw(Renderer& renderer, View& view) {
  if (renderer.Alpha() <= 0) return;
  DrawList::Masking masking;
  if (renderer.GetMaskInteraction() != MaskInteraction::None) {
    masking = {StencilFor(renderer, view), renderer.GetMaskInteraction() == MaskInteraction::Outside};
    // No mask reaches the renderer: one shown inside masks has nothing to show, while one shown
    // outside them is drawn unmasked.
    if (masking.stencil < 0 && !masking.outside) return;
  }
  view.list.BeginRenderer(renderer.WorldMatrix(), renderer.GetColor(), &renderer.GetMaterial(), masking);
  Guarded([&] { renderer.Draw(view.list); });
  view.list.EndRenderer(static_cast<float>(Time::Now()));
}

int Composer::StencilFor(const Renderer& renderer, View& view) {
  std::vector<const SpriteMask*> masks = _masks;
  // Filtering keeps the order of `_masks`, so renderers reached by the same masks get equal lists
  // and share a stencil.
  std::erase_if(masks, [&](const SpriteMask* mask) { return !mask->Reaches(renderer); });
  if (masks.empty()) return -1;

  const auto index = static_cast<int>(std::ranges::find(_stencilMasks, masks) - _stencilMasks.begin());
  if (index == std::ssize(_stencilMasks)) {
    DrawList& stencil = view.stencils.emplace_back();
    Begin(stencil, view);
    // The new list still has the identity as its transform, so the mask's matrix alone leads to
    // the world.
    for (const SpriteMask* mask : masks) stencil.AddSprite(mask->GetSprite(), mask->WorldMatrix());
    _stencilMasks.push_back(std::move(masks));
  }
  return index;
}

}  // namespace platform
