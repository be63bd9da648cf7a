/*
 * Turns names and textures into sprites, which are handles to one shared, constant Shape. A named
 * sprite is looked up in Assets, built by SpriteLibrary together with its atlas page, and handed
 * out again from there. The accessors go through GetShape, so they work on an empty sprite too.
 * ToTexture goes the other way and cuts the pixels back out of the picture. The codecs at the end
 * read sprite and atlas names from scene files.
 */
#include "platform/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/render/atlas.h"
#include "platform/render/atlas_page.h"

namespace platform {
namespace {

// The baked sprites that have been asked for, so that one name always gives equal sprites on a shared page.
class SpriteLibrary {
 public:
  const Sprite& Get(std::string_view name, const Data& entry) {
    // Sprites compare by their Shape pointer, so equality depends on this cache. A sprite that
    // could not be made stays empty and is tried again at the next call.
    Sprite& sprite = _sprites[&entry];
    if (!sprite) sprite = Make(name, SpriteEntry::FromText(entry.AsText()));
    return sprite;
  }

 private:
  Sprite Make(std::string_view name, const SpriteEntry& entry) {
    const Data* pageEntry = Assets::Find(kPageKind, entry.page);
    if (pageEntry == nullptr) return {};
    std::shared_ptr<const Picture>& page = _pages[pageEntry];
    if (!page) page = std::make_shared<AtlasPage>(*pageEntry);

    // The entry is in pixels, with its corner measured from the pivot: left -50 and width 100 give
    // bounds from -0.5 to 0.5. On a page 1024 wide, x 256 gives u 0.25.
    const Vec2 size(entry.width, entry.height);
    const Vec2 corner(entry.left, entry.bottom);
    const Vec2 place(entry.x, entry.y);
    const Vec2 texel(1.0f / page->Width(), 1.0f / page->Height());
    // The entry lists its border as left, top, right, bottom, while Border holds left, bottom,
    // right, top.
    const auto [left, top, right, bottom] = entry.border;
    return Sprite(Sprite::Shape{
        .name = std::string(name),
        .picture = page,
        .bounds = {corner / kPixelsPerUnit, (corner + size) / kPixelsPerUnit},
        .uv = {place * texel, (place + size) * texel},
        .border = {left / kPixelsPerUnit, bottom / kPixelsPerUnit, right / kPixelsPerUnit, top / kPixelsPerUnit},
        .margin = entry.trimmed ? 1 / kPixelsPerUnit : 0,
        .opaque = entry.opaque});
  }

  std::unordered_map<const Data*, Sprite> _sprites;
  std::unordered_map<const Data*, std::shared_ptr<const Picture>> _pages;
};

}  // namespace

Sprite::Sprite(Shape shape) : _shape(std::make_shared<const Shape>(std::move(shape))) {}

Sprite::Sprite(const Texture& texture, float pixelsPerUnit, Vec2 pivot) {
  if (!texture) return;
  const Vec2 size = Vec2(texture.Width(), texture.Height()) / pixelsPerUnit;
  // Shares the texture's pixels, so later edits show. A 200 by 100 texture with the default scale
  // and pivot gets bounds from (-1, -0.5) to (1, 0.5).
  _shape = std::make_shared<const Shape>(
      Shape{.picture = texture.AsPicture(), .bounds = {-size * pivot, size - size * pivot}, .uv = {{0, 0}, {1, 1}}});
}

Sprite Sprite::Named(std::string_view name) {
  if (const Data* entry = Assets::Find(kSpriteKind, name)) return Service<SpriteLibrary>().Get(name, *entry);
  Log::Missing("sprite", name);
  return {};
}

bool Sprite::Exists(std::string_view name) { return Assets::Find(kSpriteKind, name) != nullptr; }

const Sprite::Shape& Sprite::GetShape() const {
  static const Shape kNone;
  return _shape ? *_shape : kNone;
}

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
std::string_view Sprite::ShortName() const { return std::string_view(Name()).substr(Name().rfind('/') + 1); }

Vec2 Sprite::Pivot() const {
  if (!_shape) return {};
  return {-Bounds().min.x / Size().x, -Bounds().min.y / Size().y};
}

Texture Sprite::ToTexture() const {
  if (!_shape) return {};
  const Picture& picture = *_shape->picture;
  std::vector<Pixel> whole(static_cast<std::size_t>(picture.Width()) * picture.Height());
  if (!picture.Read(Detail::Normal, whole)) return {};

  const Vec2 texels(picture.Width(), picture.Height());
  const Vec2 corner = Uv().min * texels;
  const Vec2 size = Uv().Size() * texels;
  Texture texture(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
  Pixel* out = texture.Edit().data();
  for (int y = 0; y < texture.Height(); ++y) {
    // Rounded, since a float share times the picture's size may fall just short of a whole texel.
    const Pixel* row = &whole[(std::lround(corner.y) + y) * picture.Width() + std::lround(corner.x)];
    out = std::transform(row, row + texture.Width(), out, Unpremultiply);
  }
  return texture;
}

void FieldCodec<Sprite>::Read(Sprite& field, const Data& data, const References& /*references*/) {
  field = {};
  if (!data || data.AsText().empty()) return;
  // Checked first, so that a bad name fails here instead of being logged and left empty.
  if (!Sprite::Exists(data.AsText())) data.Fail(Format("there is no sprite \"{0}\"", data.AsText()));
  field = Sprite::Named(data.AsText());
}

void FieldCodec<Atlas>::Read(Atlas& field, const Data& data, const References& /*references*/) {
  field = data ? Atlas(data.AsText()) : Atlas();
  if (field && Assets::Find(kAtlasKind, field.Name()) == nullptr) {
    data.Fail(Format("there is no atlas \"{0}\"", field.Name()));
  }
}

}  // namespace platform
