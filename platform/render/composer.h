#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace platform {

class SpriteMask;

// What one camera sees.
struct View {
  Rect pixels;
  Rect world;
  Color clearColor;
  DrawList list;
  // The shapes that `DrawList::Masking` counts: one for each set of sprite masks that reaches a renderer.
  std::vector<DrawList> stencils;
};

// Turns the running scene into triangles: finds its renderers, sorts them and lets them draw. It knows nothing of
// OpenGL, and keeps its lists from frame to frame only to spare allocations.
class Composer {
 public:
  // One view for each camera, back to front; a scene without a camera is seen as by a default one, on black.
  // They are good until the scene next changes.
  const std::vector<View>& Compose();

 private:
  // A renderer, or a sorting group with its members.
  struct Entry {
    int order = 0;
    float z = 0;
    Renderer* renderer = nullptr;
    std::vector<Entry> members;
  };

  void Gather(const Object& object, std::vector<Entry>& entries);
  static void Sort(std::vector<Entry>& entries);
  void Fill(View& view, DrawLayer layer);
  void DrawAll(const std::vector<Entry>& entries, View& view, DrawLayer layer);
  void Draw(Renderer& renderer, View& view);
  int StencilFor(const Renderer& renderer, View& view);

  std::vector<View> _views;
  std::vector<Entry> _entries;
  std::vector<const SpriteMask*> _masks;
  std::vector<std::vector<const SpriteMask*>> _stencilMasks;
};

}  // namespace platform
