/*
 * Holds straight-alpha pixels behind a shared handle and moves them in and out of PNG, JPEG and
 * premultiplied RGBA. Decode first reads the size from the file's header itself, and runs the
 * SDL_image decoder only when that succeeds. Files and surfaces run from the top down and the
 * pixels here from the bottom up, so these conversions go through RowFromTop. Copies of a handle
 * share one Data, whose revision counts the calls to Edit.
 */
#include "platform/render/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Extent {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The bytes 01 02 give 258. The cast to an unsigned byte stops values from 0x80 up from spreading
// their sign over the result. Bytes past the end are left out, so callers check the length first.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

// The decoder does not notice the end of its input: on a file that is cut short it may read its last bytes for ever.
bool ReachesItsLastChunk(std::string_view png) {
  constexpr std::size_t kSignature = 8;
  constexpr std::size_t kChunkFrame = 12;  // length, type and checksum
  // The stored length counts the data alone: a first chunk at 8 with 13 bytes of data puts the
  // next at 8 + 12 + 13 = 33.
  for (std::size_t at = kSignature; at + kChunkFrame <= png.size(); at += kChunkFrame + BigEndian(png, at, 4)) {
    if (png.substr(at + 4, 4) == "IEND") return true;
  }
  return false;
}

std::optional<Extent> PngExtent(std::string_view bytes) {
  constexpr std::string_view kHead("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  // The head covers the signature and the first chunk's length and type, so the width starts at
  // byte 16 and the height at 20.
  if (!bytes.starts_with(kHead) || !ReachesItsLastChunk(bytes)) return std::nullopt;
  return Extent{BigEndian(bytes, kHead.size(), 4), BigEndian(bytes, kHead.size() + 4, 4)};
}

// Walks the segments up to the frame header. Anything irregular is refused, since a decoder might read it otherwise.
std::optional<Extent> JpegExtent(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  // The stored length counts its own two bytes but not the marker's: a segment at 2 with length 16
  // is followed by one at 20. Nine bytes reach to the end of the width in a frame header, where
  // the height comes first.
  for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= 0xffc0 && marker <= 0xffc2) return Extent{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    const bool isTable = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
    const bool isRemark = (marker >= 0xffe0 && marker <= 0xffef) || marker == 0xfffe;
    if (!isTable && !isRemark) break;
  }
  return std::nullopt;
}

// Returns the number of items, not of bytes, as SDL expects of a write.
std::size_t AppendTo(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
  return count;
}

}  // namespace

class Texture::Data final : public Picture {
 public:
  Data(int width, int height, Pixel fill)
      : Picture(width, height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  bool HasDetails() const override { return false; }
  unsigned Revision() const override { return revision; }
  bool Read(Detail /*detail*/, std::span<Pixel> out) const override {
    std::ranges::transform(pixels, out.begin(), [](Pixel pixel) {
      // Clear and opaque pixels need no multiplying.
      if (pixel.a == 0) return Pixel{};
      return pixel.a == 255 ? pixel : Premultiply(pixel);
    });
    return true;
  }

  // In a texture 4 high, row 0 from the top is y = 3.
  Pixel* RowFromTop(int row) { return &pixels[static_cast<std::size_t>(Height() - 1 - row) * Width()]; }

  std::vector<Pixel> pixels;
  unsigned revision = 0;
};

Texture::Texture(int width, int height, Pixel fill) {
  if (std::min(width, height) > 0 && std::max(width, height) <= kMaxSide) {
    _data = std::make_shared<Data>(width, height, fill);
  }
}

Texture Texture::Decode(std::string_view bytes) {
  const std::optional<Extent> png = PngExtent(bytes);
  const std::optional<Extent> extent = png ? png : JpegExtent(bytes);
  if (!extent || std::max(extent->width, extent->height) > kMaxSide) return {};

  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return {};
  const Surface decoded(png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!decoded) return {};
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return {};

  Texture texture(rgba->w, rgba->h);
  for (std::ptrdiff_t row = 0; row < texture.Height(); ++row) {
    // Copied row by row, because a surface's pitch may be more than its width in bytes.
    std::memcpy(texture._data->RowFromTop(static_cast<int>(row)),
                static_cast<const char*>(rgba->pixels) + row * rgba->pitch, rgba->w * sizeof(Pixel));
  }
  return texture;
}

Texture Texture::FromPremultiplied(std::span<const std::uint8_t> bytes, int width, int height) {
  Texture texture(width, height);
  // A size out of range gives an empty texture, which needs 0 bytes, so it passes here, skips the
  // loop and is returned empty.
  if (bytes.size() < texture.Pixels().size_bytes()) return {};
  const std::uint8_t* in = bytes.data();
  for (int row = 0; row < texture.Height(); ++row) {
    Pixel* out = texture._data->RowFromTop(row);
    for (int x = 0; x < width; ++x, in += sizeof(Pixel)) out[x] = Unpremultiply({in[0], in[1], in[2], in[3]});
  }
  return texture;
}

int Texture::Width() const { return _data ? _data->Width() : 0; }
int Texture::Height() const { return _data ? _data->Height() : 0; }
std::span<const Pixel> Texture::Pixels() const { return _data ? _data->pixels : std::span<const Pixel>(); }
std::shared_ptr<const Picture> Texture::AsPicture() const { return _data; }

Pixel Texture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return {};
  return _data->pixels[x + static_cast<std::size_t>(y) * Width()];
}

std::span<Pixel> Texture::Edit() {
  if (!_data) return {};
  // Counted when the span is asked for, not when it is written to, so writing through a span kept
  // from earlier leaves the revision as it was.
  ++_data->revision;
  return _data->pixels;
}

Texture Texture::Clone() const {
  Texture copy(Width(), Height());
  std::ranges::copy(Pixels(), copy.Edit().begin());
  return copy;
}

std::string Texture::EncodePng() const {
  if (!_data) return {};
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface) return {};
  for (std::ptrdiff_t row = 0; row < Height(); ++row) {
    std::memcpy(static_cast<char*>(surface->pixels) + row * surface->pitch, _data->RowFromTop(static_cast<int>(row)),
                Width() * sizeof(Pixel));
  }
  std::string bytes;
  SDL_RWops stream{};
  // SDL hands the file piece by piece to AppendTo, which finds the string through data1. The final
  // 0 in the save call keeps SDL_image from closing this stream, which lives on the stack.
  stream.write = AppendTo;
  stream.hidden.unknown.data1 = &bytes;
  return IMG_SavePNG_RW(surface.get(), &stream, 0) == 0 ? bytes : std::string();
}

bool Texture::SavePng(const std::string& path) const {
  const std::string bytes = EncodePng();
  if (bytes.empty()) return false;
  std::ofstream file(path, std::ios::binary);
  // Flushed here so that a failed write shows in the result. A file that did not open gives false
  // too.
  return static_cast<bool>(file << bytes << std::flush);
}

}  // namespace platform
