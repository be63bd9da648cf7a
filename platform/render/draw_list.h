#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace platform {

// A corner of a triangle. `uv` runs from (0, 0) at the bottom left of the sprite's bounds to (1, 1) at the top right.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color{1, 1, 1, 1};
};

// Takes the triangles of a frame, back to front, and joins them into batches. A renderer's `Draw` finds the list set
// to its own world transform, colour and material. Colours have straight alpha. Either winding is drawn.
// An empty sprite draws nothing; `AddRect` and `AddTriangles` without a sprite draw plain colour.
class DrawList {
 public:
  // From the positions given below to the world. The identity lets a renderer give world positions.
  void SetTransform(const Affine& localToWorld) { _transform = localToWorld; }
  const Affine& Transform() const { return _transform; }
  // Multiplies every colour given below.
  void SetTint(Color tint) { _tint = tint; }
  // For parts of one renderer that differ. The material must live until the frame is drawn; null is plain.
  void SetMaterial(const Material* material) { _material = material; }
  // Until the matching pop nothing is drawn outside `rect` (under the present transform, then made upright).
  void PushClip(const Rect& rect);
  void PopClip() { _clips.pop_back(); }

  // At its own size, its pivot placed by `pose`.
  void AddSprite(const Sprite& sprite, const Affine& pose = {}, Color color = {1, 1, 1, 1});
  // Its bounds stretched over `rect`; `part` (in uv) draws only that share of both.
  void AddStretched(const Sprite& sprite, const Rect& rect, Color color = {1, 1, 1, 1},
                    const Rect& part = {{0, 0}, {1, 1}});
  // Nine-slice. `borderScale` is the length here of one world unit of the sprite: 100 in a canvas's pixels.
  void AddSliced(const Sprite& sprite, const Rect& rect, Color color = {1, 1, 1, 1}, float borderScale = 1);
  // Repeated at its own size, one copy with its pivot at the origin, and cut to `rect`.
  void AddTiled(const Sprite& sprite, const Rect& rect, Color color = {1, 1, 1, 1});
  void AddRect(const Rect& rect, Color color);
  // Three indices into `vertices` for each triangle.
  void AddTriangles(const Sprite& sprite, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
  void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);

  // The rest is between the frame's composer and the painter.

  // World position, the picture's texture coordinates, premultiplied colour.
  struct Point {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };

  // Which of the frame's stencils limits a batch, and to which side of it.
  struct Masking {
    int stencil = -1;
    bool outside = false;

    bool operator==(const Masking&) const = default;
  };

  // Consecutive triangles that are painted alike.
  struct Batch {
    // Null for plain colour.
    std::shared_ptr<const Picture> picture;
    // The detail that suits their size on the screen.
    Detail detail = Detail::Normal;
    // Null when it needs no shader of its own.
    const Material* material = nullptr;
    // Replaces the picture's colours, keeping its shape.
    bool silhouette = false;
    bool opaque = false;
    // One texel to a screen pixel, so there is nothing to smooth.
    bool aligned = false;
    Masking masking;
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  // Empties the list for a view of `visible` (in the world) at so many screen pixels to a unit.
  void Begin(const Rect& visible, float pixelsPerUnit);
  void BeginRenderer(const Affine& localToWorld, Color tint, const Material* material, Masking masking);
  // Applies the materials that work on a renderer's whole shape. `time` is in seconds.
  void EndRenderer(float time);

  const std::vector<Point>& Points() const { return _points; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  void AddQuad(const Sprite::Shape& shape, const Affine& toWorld, const Rect& rect, const Rect& uv, Color color,
               Detail detail);
  // For a sprite of which one unit covers `magnification` units of the world.
  Detail DetailFor(const Sprite::Shape& shape, float magnification) const;
  bool LastQuadIsAligned(const Picture& picture, Detail detail) const;
  // `look` has its detail and flags; the rest comes from the list's present state.
  void ExtendBatch(const Sprite::Shape& shape, Batch look, std::size_t indexCount);
  bool Uses(Shader shader) const { return _material != nullptr && _material->GetShader() == shader; }
  Pixel Premultiplied(Color color) const;
  void Sway(float time);
  void Outline();

  std::vector<Point> _points;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;

  Rect _visible;
  float _pixelsPerUnit = kPixelsPerUnit;
  Affine _transform;
  Color _tint{1, 1, 1, 1};
  const Material* _material = nullptr;
  Masking _masking;
  std::vector<Rect> _clips;
  // Where the present renderer's own points begin.
  std::size_t _firstPoint = 0;
};

}  // namespace platform
