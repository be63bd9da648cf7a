/*
 * Stores and restores baked sprites: an entry as a line of words, a page as a zstd frame of raw
 * pixels. `Read` is built on `ReadInBands`, which chooses the file and the band size and lets
 * `UnpackInBands` stream the pixels through one buffer. Damage found while unpacking is thrown,
 * and `ReadInBands` turns it into a log line and `false`.
 */
#include "platform/render/atlas_page.h"

#include <zstd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/log.h"

namespace platform {
namespace {

constexpr int kPackingEffort = 9;

// Unpacks `file` into `band`, over and over, handing over each band once it is full and the last one as far as it goes.
// Throws when the file holds more or fewer pixels than `total`.
void UnpackInBands(const Data& file, std::size_t total, std::span<Pixel> band,
                   const std::function<void(std::span<const Pixel>)>& take) {
  const std::string bytes = Assets::ReadBytes(file);
  const std::unique_ptr<ZSTD_DStream, std::size_t (*)(ZSTD_DStream*)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
  ZSTD_inBuffer in{bytes.data(), bytes.size(), 0};
  std::size_t done = 0;
  std::size_t left = 1;  // what the unpacker still expects; none once the frame has ended
  while (done < total) {
    // 10000 pixels through a band of 4096 arrive as 4096, 4096 and 1808.
    const std::span<Pixel> next = band.first(std::min(band.size(), total - done));
    ZSTD_outBuffer out{next.data(), next.size_bytes(), 0};
    while (out.pos < out.size && left != 0) {
      left = ZSTD_decompressStream(stream.get(), &out, &in);
      // Input used up in mid-frame can never fill the band, so without this exit the loop would
      // not end.
      if (ZSTD_isError(left) != 0 || (left != 0 && in.pos == in.size && out.pos < out.size)) break;
    }
    if (out.pos != out.size) throw std::runtime_error(Assets::PathOf(file) + " is damaged");
    take(next);
    done += next.size();
  }
  // The frame may end only after the last pixel: its checksum, or more pixels than there should be.
  while (left != 0 && ZSTD_isError(left) == 0) {
    // With no room for output the unpacker can still read a checksum but cannot get past further
    // pixels. It then stops advancing, which ends the loop with `left` above zero.
    ZSTD_outBuffer none{nullptr, 0, 0};
    const std::size_t before = in.pos;
    left = ZSTD_decompressStream(stream.get(), &none, &in);
    if (in.pos == before) break;
  }
  if (left != 0 || in.pos != in.size) throw std::runtime_error(Assets::PathOf(file) + " is damaged");
}

}  // namespace

// `FromText` reads the words back by position, so both must keep one order: page, six numbers,
// four borders, two flags as 0 or 1. The page's name must hold no space, or it would be split.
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
  constexpr int kBandRows = 64;
  const int width = AtDetail(Width(), detail);
  return ReadInBands(detail, kBandRows, [&](int firstRow, std::span<const Pixel> band) {
    std::ranges::copy(band, pixels.begin() + static_cast<std::ptrdiff_t>(firstRow) * width);
  });
}

bool AtlasPage::ReadInBands(Detail detail, int rows, const Band& take) const {
  try {
    const bool half = detail == Detail::Half;
    const int width = AtDetail(Width(), half ? Detail::Normal : detail);
    const int height = AtDetail(Height(), half ? Detail::Normal : detail);
    // Halving makes one row of two, so a caller's 64 rows take 128 of the normal file.
    const int bandRows = half ? 2 * rows : rows;
    std::vector<Pixel> band(static_cast<std::size_t>(width) * bandRows);
    std::vector<Pixel> halved(half ? band.size() / 4 : 0);
    int first = 0;
    const auto give = [&](std::span<const Pixel> pixels) {
      if (half) {
        const std::span<Pixel> out = std::span(halved).first(pixels.size() / 4);
        Halve(pixels, width, out);
        // `first` counts rows of the file: the band that starts at file row 128 is handed over as
        // row 64.
        take(first / 2, out);
      } else {
        take(first, pixels);
      }
      first += static_cast<int>(pixels.size()) / width;
    };
    UnpackInBands(_entry[detail == Detail::Double ? "double" : "normal"], static_cast<std::size_t>(width) * height,
                  band, give);
    return true;
  } catch (const std::runtime_error& error) {
    // Bands handed over before the damage was found stay with the caller, so after `false` the
    // target may be partly filled.
    Log::Error("A picture cannot be read: {0}", error.what());
    return false;
  }
}

std::string AtlasPage::Pack(std::span<const Pixel> pixels) {
  // Room for the worst case, so that one call is enough; cut to the real size below.
  std::string bytes(ZSTD_compressBound(pixels.size_bytes()), '\0');
  const std::size_t size =
      ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), pixels.size_bytes(), kPackingEffort);
  if (ZSTD_isError(size) != 0) throw std::runtime_error(ZSTD_getErrorName(size));
  bytes.resize(size);
  return bytes;
}

}  // namespace platform
