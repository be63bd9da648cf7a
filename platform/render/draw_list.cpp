/*
 * Collects what renderers draw as points, indices and batches. `Begin` empties the list for a
 * view; then each renderer's calls stand between `BeginRenderer`, which sets the state, and
 * `EndRenderer`, which reworks the points added since. Sprites and rectangles end in `AddQuad`,
 * meshes in `AddTriangles`; both push points in world space, call `ExtendBatch`, and then append
 * indices. That order matters, because a new batch takes the present number of indices as its
 * start.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

// Screen pixels to a design pixel at which another detail looks better than the normal one.
constexpr float kHalfBelow = 0.5f;
constexpr float kDoubleAbove = 1.22f;
// A page larger than this is a background: too costly to double only because it is zoomed.
constexpr int kLargePageTexels = 1024 * 512;

constexpr float kAlignedWithin = 0.02f;  // pixels
// Bounds the quads that one `AddTiled` call can add.
constexpr float kMaxTiles = 4096;
constexpr float kOutlineWidth = 0.06f;
constexpr int kOutlineCopies = 12;

// The longer of the two axes decides: a sprite scaled by 2 across and 1 up counts as 2.
float Magnification(const Affine& transform) {
  return std::sqrt(std::max(Dot(transform.xAxis, transform.xAxis), Dot(transform.yAxis, transform.yAxis)));
}

Vec2 Inside(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }
Rect Inside(const Rect& rect, const Rect& share) { return {Inside(rect, share.min), Inside(rect, share.max)}; }
Vec2 Ratio(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }

Pixel ToPixel(Color color) {
  const auto byte = [](float value) {
    // Rounds to the nearest step, so 0.5 becomes 128. The order of the arguments to `min` and
    // `max` also turns a NaN into 0 before the cast, which would otherwise be undefined.
    return static_cast<std::uint8_t>(std::max(0.0f, std::min(value, 1.0f)) * 255 + 0.5f);
  };
  const float alpha = Clamp01(color.a);
  return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

// The four cuts of a nine-slice along one axis. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float from, float to, float lowBorder, float highBorder) {
  const float borders = lowBorder + highBorder;
  // From 0 to 30 with borders of 20 and 40, `fit` is 0.5 and the cuts are 0, 10, 10, 30. The
  // middle is then empty, and `AddQuad` drops it.
  const float fit = borders > 0 ? Clamp01((to - from) / borders) : 0;
  return {from, from + lowBorder * fit, to - highBorder * fit, to};
}

}  // namespace

void DrawList::Begin(const Rect& visible, float pixelsPerUnit) {
  _points.clear();
  _indices.clear();
  _batches.clear();
  _visible = visible;
  _pixelsPerUnit = pixelsPerUnit;
}

void DrawList::BeginRenderer(const Affine& localToWorld, Color tint, const Material* material, Masking masking) {
  _transform = localToWorld;
  _tint = tint;
  _material = material;
  _masking = masking;
  // A clip left open by one renderer must not cut the next.
  _clips.clear();
  _firstPoint = _points.size();
}

void DrawList::EndRenderer(float time) {
  // `Sway` looks for the lowest point, so it needs at least one.
  if (_firstPoint == _points.size()) return;
  if (Uses(Shader::Wobble)) Sway(time);
  if (Uses(Shader::Outline)) Outline();
}

void DrawList::PushClip(const Rect& rect) {
  // Kept in world space, so a later `SetTransform` does not move it. Intersecting with the
  // enclosing clip means that an inner one can narrow the area but not widen it.
  const Rect world = _transform.BoundsOf(rect);
  _clips.push_back(_clips.empty() ? world : world.Intersection(_clips.back()));
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& pose, Color color) {
  if (!sprite) return;
  const Sprite::Shape& shape = sprite.GetShape();
  const Affine toWorld = _transform * pose;
  // The margin as a share of the bounds: 0.1 round a sprite 2 units wide gives 0.05, so uv runs
  // from -0.05 to 1.05. Position and uv grow by the same share, which keeps the picture's scale.
  const Vec2 margin = Ratio({shape.margin, shape.margin}, shape.bounds.Size());
  const Rect grown{kWhole.min - margin, kWhole.max + margin};
  AddQuad(shape, toWorld, Inside(shape.bounds, grown), grown, color, DetailFor(shape, Magnification(toWorld)));
}

void DrawList::AddStretched(const Sprite& sprite, const Rect& rect, Color color, const Rect& part) {
  if (!sprite) return;
  const Vec2 stretch = Ratio(rect.Size(), sprite.Size());
  // The geometric mean of both directions: stretched 4 times across and not at all up, a sprite
  // counts as magnified by 2.
  const float magnification = Magnification(_transform) * std::sqrt(std::abs(stretch.x * stretch.y));
  AddQuad(sprite.GetShape(), _transform, Inside(rect, part), part, color, DetailFor(sprite.GetShape(), magnification));
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
  const Border rim = sprite.GetBorder();
  if (rim == Border{}) return AddStretched(sprite, rect, color);

  const Vec2 size = sprite.Size();
  const auto x = Cuts(rect.min.x, rect.max.x, rim.left * borderScale, rim.right * borderScale);
  const auto y = Cuts(rect.min.y, rect.max.y, rim.bottom * borderScale, rim.top * borderScale);
  // The cuts in uv are not scaled or squeezed with those in the rectangle: a corner always shows
  // its whole border, drawn smaller if need be.
  const auto u = Cuts(0, 1, rim.left / size.x, rim.right / size.x);
  const auto v = Cuts(0, 1, rim.bottom / size.y, rim.top / size.y);
  // Judged by the corners, which keep their proportions, and not by the stretched middle. One
  // detail for all nine pieces also lets them share a batch.
  const Detail detail = DetailFor(sprite.GetShape(), Magnification(_transform) * borderScale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddQuad(sprite.GetShape(), _transform, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
              {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, color, detail);
    }
  }
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, Color color) {
  if (!sprite) return;
  // Counted in tiles, from the corner of the one at the origin.
  const Rect tile = sprite.Bounds();
  // For a tile from -0.5 to 0.5 and a rectangle from 0 to 2, the span is 0.5 to 2.5: half of tile
  // 0, the whole of tile 1 and half of tile 2.
  const Rect span{Ratio(rect.min - tile.min, tile.Size()), Ratio(rect.max - tile.min, tile.Size())};
  const Vec2 count = span.Size();
  // One more each way, because a span of 2 tiles can touch 3. Written as a negation so that a NaN
  // is refused too; beyond the limit nothing is drawn.
  if (!(count.x > 0 && count.y > 0 && (count.x + 1) * (count.y + 1) <= kMaxTiles)) return;

  const Detail detail = DetailFor(sprite.GetShape(), Magnification(_transform));
  for (auto row = static_cast<int>(std::floor(span.min.y)); row < span.max.y; ++row) {
    for (auto column = static_cast<int>(std::floor(span.min.x)); column < span.max.x; ++column) {
      const Vec2 corner(column, row);
      const Rect piece = span.Intersection({corner, corner + Vec2(1, 1)});
      // `piece` counts from the tile at the origin, so it may lie far outside 0..1 for the
      // position, while the uv needs what is left after taking off the tile's corner.
      AddQuad(sprite.GetShape(), _transform, Inside(tile, piece), {piece.min - corner, piece.max - corner}, color,
              detail);
    }
  }
}

void DrawList::AddRect(const Rect& rect, Color color) {
  AddQuad(Sprite().GetShape(), _transform, rect, kWhole, color, Detail::Normal);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
  AddTriangles(Sprite(), vertices, indices);
}

void DrawList::AddTriangles(const Sprite& sprite, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices) {
  float area = 0;
  float uvArea = 0;
  // Leaves out a last one or two indices that make no triangle.
  indices = indices.first(indices.size() / 3 * 3);
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vertex& a = vertices[indices[i]];
    const Vertex& b = vertices[indices[i + 1]];
    const Vertex& c = vertices[indices[i + 2]];
    // The cross product is twice a triangle's area. Both sums are doubled alike, so their ratio
    // below holds, and the absolute value makes either winding count.
    area += std::abs(Cross(b.position - a.position, c.position - a.position));
    uvArea += std::abs(Cross(b.uv - a.uv, c.uv - a.uv));
  }
  area *= std::abs(_transform.Determinant());
  // Written so that a NaN area is refused along with an empty one.
  if (!(area > 0) || _tint.a <= 0) return;

  const Sprite::Shape& shape = sprite.GetShape();
  const auto first = static_cast<std::uint32_t>(_points.size());
  for (const Vertex& vertex : vertices) {
    _points.push_back({_transform.Apply(vertex.position), Inside(shape.uv, vertex.uv), Premultiplied(vertex.color)});
  }
  // The area that the used part of the sprite has at its own size. A mesh that covers 4 times as
  // much is magnified by sqrt(4) = 2. Without any uv area there is no scale to judge, hence the
  // normal detail.
  const float ownArea = uvArea * sprite.Size().x * sprite.Size().y;
  const Detail detail = ownArea > 0 ? DetailFor(shape, std::sqrt(area / ownArea)) : Detail::Normal;
  ExtendBatch(shape, {.detail = detail}, indices.size());
  // The caller's indices count from its own first vertex, so they are moved past the points
  // already in the list.
  for (const std::uint16_t index : indices) _indices.push_back(first + index);
}

void DrawList::AddQuad(const Sprite::Shape& shape, const Affine& toWorld, const Rect& rect, const Rect& uv, Color color,
                       Detail detail) {
  const float alpha = color.a * _tint.a;
  // Compared with zero and not below it, since a mirrored transform has a negative determinant and
  // must still draw.
  if (alpha <= 0 || toWorld.Determinant() * rect.Size().x * rect.Size().y == 0) return;
  // Leaves out quads that cannot be seen. One that straddles the edge is kept whole, and its batch
  // carries the clip.
  if (!toWorld.BoundsOf(rect).Overlaps(_clips.empty() ? _visible : _clips.back())) return;

  const auto first = static_cast<std::uint32_t>(_points.size());
  const Pixel pixel = Premultiplied(color);
  const Rect texels = Inside(shape.uv, uv);
  // Round the quad from the bottom left. The six indices below rely on this order to split it
  // along the diagonal from the first corner to the third.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const auto pick = [&](const Rect& box) {
      return Vec2(corner.x > 0 ? box.max.x : box.min.x, corner.y > 0 ? box.max.y : box.min.y);
    };
    _points.push_back({toWorld.Apply(pick(rect)), pick(texels), pixel});
  }
  // Worth a batch of its own only for a background, where it saves a software renderer a third of its work.
  const bool aligned = shape.opaque && LastQuadIsAligned(*shape.picture, detail);
  // An opaque sprite under a fading tint is no longer opaque. An additive one has its alpha set to
  // 0 and so fails the test too.
  ExtendBatch(shape, {.detail = detail, .opaque = shape.opaque && pixel.a == 255, .aligned = aligned}, 6);
  _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Detail DrawList::DetailFor(const Sprite::Shape& shape, float magnification) const {
  if (!shape.picture || !shape.picture->HasDetails()) return Detail::Normal;
  const float screenScale = _pixelsPerUnit / kPixelsPerUnit;
  const float scale = screenScale * magnification;
  if (scale < kHalfBelow) return Detail::Half;
  const bool large = shape.picture->Width() * shape.picture->Height() > kLargePageTexels;
  // At a screen scale of 1, zooming a large page by 1.5 leaves it at the normal detail, while a
  // small one gets the double. A window that itself needs 1.5 pixels to a design pixel gives both
  // the double.
  return (large ? std::min(scale, screenScale) : scale) > kDoubleAbove ? Detail::Double : Detail::Normal;
}

bool DrawList::LastQuadIsAligned(const Picture& picture, Detail detail) const {
  const Vec2 texels(AtDetail(picture.Width(), detail), AtDetail(picture.Height(), detail));
  const auto shift = [&](const Point& point) {
    return (point.position - _visible.min) * _pixelsPerUnit - point.uv * texels;
  };
  // The offset from texels to screen pixels, taken at the last corner and rounded. The other three
  // corners must have the same one: at one texel to a pixel it is constant, while a scaled quad
  // changes it from corner to corner. `Wobble` is ruled out because `Sway` moves the points later.
  const Vec2 whole(std::round(shift(_points.back()).x), std::round(shift(_points.back()).y));
  return !Uses(Shader::Wobble) && std::all_of(_points.end() - 4, _points.end(), [&](const Point& point) {
    return Distance(shift(point), whole) < kAlignedWithin;
  });
}

void DrawList::ExtendBatch(const Sprite::Shape& shape, Batch look, std::size_t indexCount) {
  // These three are carried out in the points themselves: additive through alpha, wobble through
  // `Sway`. Without a material pointer, their batches can join those of other renderers. An
  // outline keeps its pointer, by which `Outline` finds its batches.
  const bool isPlain = Uses(Shader::Plain) || Uses(Shader::Additive) || Uses(Shader::Wobble);
  look.material = isPlain ? nullptr : _material;
  look.masking = _masking;
  look.opaque = look.opaque && look.material == nullptr && _masking.stencil < 0;
  if (!_clips.empty()) look.clip = _clips.back();

  const auto continues = [&](const Batch& last) {
    return last.picture == shape.picture && last.detail == look.detail && last.material == look.material &&
           last.opaque == look.opaque && last.aligned == look.aligned && last.masking == look.masking &&
           last.clip == look.clip;
  };
  if (_batches.empty() || !continues(_batches.back())) {
    look.picture = shape.picture;
    // The caller appends its indices right after this call, so the batch starts at the present
    // end.
    look.firstIndex = static_cast<std::uint32_t>(_indices.size());
    _batches.push_back(std::move(look));
  }
  _batches.back().indexCount += indexCount;
}

Pixel DrawList::Premultiplied(Color color) const {
  Pixel pixel = ToPixel(color * _tint);
  // Premultiplied colour without alpha adds its light and hides nothing.
  if (Uses(Shader::Additive)) pixel.a = 0;
  return pixel;
}

void DrawList::Sway(float time) {
  const std::span<Point> own = std::span(_points).subspan(_firstPoint);
  // The lowest point stays in place and the others move sideways by their height above it: with a
  // lean of 0.1, a point 2 units up moves by 0.2.
  const float foot = std::ranges::min(own, {}, [](const Point& point) { return point.position.y; }).position.y;
  const float lean = std::sin(time * _material->GetFloat("_Speed")) * _material->GetFloat("_Strength");
  for (Point& point : own) point.position.x += (point.position.y - foot) * lean;
}

// Draws the renderer's shape behind it, shifted all round. Unlike a shader, this cannot run into the sprite's
// neighbours on its page, and gives a whole skeleton one outline.
void DrawList::Outline() {
  auto first = _batches.end();
  while (first != _batches.begin() && first[-1].material == _material) --first;
  const float width = _material->GetFloat("_OutlineSize") * kOutlineWidth;
  Color color = _material->GetColor("_OutlineColor");
  color.a *= _material->GetFloat("_OutlineAlpha");

  // Taken before copies are added. Copy n of a point then lies n * `count` places after the
  // original, which the indices below rely on.
  const std::size_t count = _points.size() - _firstPoint;
  for (int copy = 0; copy < kOutlineCopies; ++copy) {
    // Twelve copies, 30 degrees apart.
    const Vec2 shift = Vec2(width, 0).Rotated(360.0f * copy / kOutlineCopies);
    for (std::size_t i = 0; i < count; ++i) {
      // Copied out, because the push below may move the points in memory.
      const Point point = _points[_firstPoint + i];
      // The copies overlap, so each must fade much faster than the shape for the rim to fade with it.
      const float alpha = std::pow(color.a * point.color.a / 255, 4.0f);
      // For a half-transparent point and an opaque outline colour, alpha is 0.5^4 = 0.0625.
      _points.push_back({point.position + shift, point.uv, ToPixel(color.WithAlpha(alpha))});
    }
  }

  // Copies of the renderer's batches, so that a rim keeps their picture, mask and clip. Only its
  // look and its range of indices change.
  std::vector<Batch> rims(first, _batches.end());
  for (Batch& rim : rims) {
    const auto start = static_cast<std::uint32_t>(_indices.size());
    for (int copy = 1; copy <= kOutlineCopies; ++copy) {
      for (std::uint32_t i = 0; i < rim.indexCount; ++i)
        _indices.push_back(_indices[rim.firstIndex + i] + copy * count);
    }
    rim.silhouette = true;
    rim.firstIndex = start;
    rim.indexCount *= kOutlineCopies;
  }
  // Batches are painted in order, so going in before the first puts the rims behind the whole
  // shape, though their indices lie at the end.
  _batches.insert(first, rims.begin(), rims.end());
}

}  // namespace platform
