#include "platform/render/atlas_page.h"

#include <zstd.h>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/log.h"

namespace platform {
namespace {

constexpr int kPackingEffort = 9;

void Unpack(const Data& file, std::span<Pixel> pixels) {
  const std::string bytes = Assets::ReadBytes(file);
  if (ZSTD_decompress(pixels.data(), pixels.size_bytes(), bytes.data(), bytes.size()) != pixels.size_bytes()) {
    throw std::runtime_error(Assets::PathOf(file) + " is damaged");
  }
}

}  // namespace

std::string SpriteEntry::ToText() const {
  std::ostringstream text;
  text << page;
  for (const int number : {x, y, width, height, left, bottom}) text << ' ' << number;
  for (const int number : border) text << ' ' << number;
  text << ' ' << trimmed << ' ' << opaque;
  return text.str();
}

SpriteEntry SpriteEntry::FromText(const std::string& text) {
  SpriteEntry entry;
  std::istringstream words(text);
  words >> entry.page >> entry.x >> entry.y >> entry.width >> entry.height >> entry.left >> entry.bottom;
  for (int& number : entry.border) words >> number;
  words >> entry.trimmed >> entry.opaque;
  return entry;
}

AtlasPage::AtlasPage(const Data& entry) : Picture(entry["width"].AsInt(), entry["height"].AsInt()), _entry(entry) {}

bool AtlasPage::Read(Detail detail, std::span<Pixel> pixels) const {
  try {
    if (detail == Detail::Half) {
      std::vector<Pixel> whole(pixels.size() * 4);
      Unpack(_entry["normal"], whole);
      Halve(whole, Width(), pixels);
    } else {
      Unpack(_entry[detail == Detail::Double ? "double" : "normal"], pixels);
    }
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error("A picture cannot be read: {0}", error.what());
    return false;
  }
}

std::string AtlasPage::Pack(std::span<const Pixel> pixels) {
  std::string bytes(ZSTD_compressBound(pixels.size_bytes()), '\0');
  const std::size_t size =
      ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), pixels.size_bytes(), kPackingEffort);
  if (ZSTD_isError(size) != 0) throw std::runtime_error(ZSTD_getErrorName(size));
  bytes.resize(size);
  return bytes;
}

}  // namespace platform
