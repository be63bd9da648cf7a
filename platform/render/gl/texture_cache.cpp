/*
 * Keeps pictures as textures, keyed by picture and detail, within a byte budget that grows with
 * the screen. A frame starts with BeginFrame, which advances _painted and drops stale entries;
 * WillDraw then stamps loaded entries, and Bind loads what is missing. An entry stamped with the
 * current _painted counts as shown, and MakeRoom leaves it alone. _bytes stays the sum of the
 * entries' sizes, changed by Bind and Drop.
 */
#include "platform/render/gl/texture_cache.h"

#include <algorithm>
#include <vector>

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/gl/target.h"
#include "platform/scene/scenes.h"

namespace platform::gl {
namespace {

constexpr long kKeptFrames = 10L * Time::kFrameRate;
// For a screen of the design's size. A larger one draws at double detail and is allowed as much more.
constexpr float kBudgetBytes = 32 << 20;
constexpr float kDesignPixels = 1280 * 720;

std::size_t Budget() {
  // A screen of 1920 by 1080 has 2.25 times the design's pixels, so it gets 72 MiB. The clamp
  // keeps the budget between 32 and 128 MiB.
  return static_cast<std::size_t>(kBudgetBytes * Clamp(Screen::Size().x * Screen::Size().y / kDesignPixels, 1, 4));
}

std::size_t Texels(const Picture& picture, Detail detail) {
  return static_cast<std::size_t>(AtDetail(picture.Width(), detail)) * AtDetail(picture.Height(), detail);
}

// A band at a time, so that a page is never whole in memory beside its texture. A picture that cannot be read stays
// clear, and has been reported once.
void Upload(const Picture& picture, Detail detail) {
  constexpr int kBandRows = 64;
  const int width = AtDetail(picture.Width(), detail);
  const int height = AtDetail(picture.Height(), detail);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  const auto band = [&](int firstRow, std::span<const Pixel> pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, static_cast<int>(pixels.size()) / width, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
  };
  if (picture.ReadInBands(detail, kBandRows, band)) return;
  // Clearing covers all rows, whatever bands came before the read failed. A height of 150 takes
  // bands of 64, 64 and 22 rows.
  const std::vector<Pixel> clear(static_cast<std::size_t>(width) * kBandRows);
  for (int first = 0; first < height; first += kBandRows) {
    band(first, std::span(clear).first(static_cast<std::size_t>(std::min(kBandRows, height - first)) * width));
  }
}

}  // namespace

TextureCache::~TextureCache() {
  while (!_entries.empty()) Drop(_entries.begin());
}

void TextureCache::BeginFrame() {
  ++_painted;
  const bool newScene = std::exchange(_scene, Scenes::ActiveName()) != Scenes::ActiveName();
  for (auto entry = _entries.begin(); entry != _entries.end();) {
    // The entry of an expired picture has to go: a new picture at the same address would find the
    // old texture under its key.
    const bool stale = entry->second.picture.expired() || Time::Frame() - entry->second.lastUsed > kKeptFrames;
    entry = newScene || stale ? Drop(entry) : std::next(entry);
  }
}

void TextureCache::WillDraw(const Picture& picture, Detail detail) {
  if (const auto found = _entries.find({&picture, detail}); found != _entries.end())
    found->second.lastPainted = _painted;
}

void TextureCache::Bind(const std::shared_ptr<const Picture>& picture, Detail detail) {
  auto found = _entries.find({picture.get(), detail});
  if (found == _entries.end()) {
    const std::size_t bytes = Texels(*picture, detail) * sizeof(Pixel);
    // With 20 MiB shown and a budget of 32, a double page of 16 would not fit even if the rest
    // were dropped, so the normal one is bound. That call skips this test and goes no deeper.
    if (detail == Detail::Double && ShownBytes() + bytes > Budget()) return Bind(picture, Detail::Normal);
    // Room is made before the entry exists: with lastPainted still 0 it would be the first to go.
    MakeRoom(bytes);
    found =
        _entries.emplace(Key{picture.get(), detail}, Entry{picture, NewTexture(), picture->Revision(), bytes}).first;
    _bytes += bytes;
    Upload(*picture, detail);
  }
  Entry& entry = found->second;
  entry.lastUsed = Time::Frame();
  entry.lastPainted = _painted;
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  if (std::exchange(entry.revision, picture->Revision()) != picture->Revision()) Upload(*picture, detail);
}

std::size_t TextureCache::ShownBytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, entry] : _entries) bytes += IsShown(entry) ? entry.bytes : 0;
  return bytes;
}

// What this picture shows is never dropped: the budget gives way instead.
void TextureCache::MakeRoom(std::size_t bytes) {
  while (_bytes + bytes > Budget()) {
    const auto oldest =
        std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.lastPainted; });
    // If the oldest is shown, all are, as no stamp is later than _painted.
    if (oldest == _entries.end() || IsShown(oldest->second)) return;
    Drop(oldest);
  }
}

TextureCache::Entries::iterator TextureCache::Drop(Entries::iterator entry) {
  glDeleteTextures(1, &entry->second.texture);
  _bytes -= entry->second.bytes;
  return _entries.erase(entry);
}

}  // namespace platform::gl
