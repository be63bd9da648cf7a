/*
 * Turns SVG files into published atlas pages and sprites. BakePictures loads all palettes and SVG
 * files first, since one file may borrow from others, and then bakes them in parallel. For each
 * file, MakeSheet draws the sprites and writes pages and a layout into a folder that bake.Make
 * keys by Fingerprint. BakeFile reads that folder back and publishes what it holds.
 */
#include "tools/bake/pictures/pictures.h"

#include <atomic>
#include <future>

#include "tools/bake/bake.h"
#include "tools/bake/files.h"
#include "tools/bake/pictures/sheet_layout.h"

namespace bake {
namespace pictures {
namespace {

// Part of every fingerprint, so a new value gives all sheets new keys. Change it whenever the
// drawing or the layout changes.
constexpr std::string_view kVersion = "pictures 1";
constexpr const char* kLayoutFile = "layout";
constexpr int kThreadsForOneFile = 4;

// Files are baked side by side, but usually only one has changed. Unlike `Bake::InParallel` this passes a failure on,
// which keeps a half-made result out of the cache.
void Share(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto worker = [&] {
    for (std::size_t i = next++; i < count; i = next++) work(i);
  };
  // Must be declared after `next` and `worker`: when get() throws, the futures' destructors wait
  // for the other threads, which still use both.
  std::array<std::future<void>, kThreadsForOneFile> workers;
  for (auto& running : workers) running = std::async(std::launch::async, worker);
  for (auto& running : workers) running.get();
}

// Must cover all that MakeSheet's output depends on. Names and origins are left out, because
// BakeFile takes them from the sprites and not from the folder.
std::string Fingerprint(const std::vector<SpriteSource>& sprites) {
  std::string text(kVersion);
  for (const SpriteSource& sprite : sprites) {
    const Box box = sprite.box.value_or(Box{});
    const auto [left, top, right, bottom] = sprite.border;
    text += Format("\n{0}|{1} {2} {3} {4}|{5} {6} {7} {8}|", sprite.row, box.x, box.y, box.width, box.height, left, top,
                   right, bottom);
    text += sprite.markup;
  }
  return text;
}

std::string PageFile(std::size_t page, std::string_view detail) { return Format("{0}-{1}.page", page, detail); }

void WritePage(const SheetLayout& layout, std::size_t page, const fs::path& folder) {
  const Bitmap doubled = layout.PaintPage(page);
  Bitmap normal(doubled.width / 2, doubled.height / 2);
  platform::Halve(doubled.pixels, doubled.width, normal.pixels);
  WriteFile(folder / PageFile(page, "double"), platform::AtlasPage::Pack(doubled.pixels));
  WriteFile(folder / PageFile(page, "normal"), platform::AtlasPage::Pack(normal.pixels));
}

void MakeSheet(const std::vector<SpriteSource>& sprites, const fs::path& folder) {
  std::vector<Raster> rasters(sprites.size());
  // Each job writes only its own element, so no lock is needed and the order stays that of
  // `sprites`. All jobs end before the layout needs the rasters.
  Share(sprites.size(), [&](std::size_t i) { rasters[i] = Rasterize(sprites[i]); });
  const SheetLayout layout(sprites, rasters);
  Share(layout.Pages().size(), [&](std::size_t page) { WritePage(layout, page, folder); });

  Data entries = Data::List();
  // Entry i must belong to sprites[i], as BakeFile pairs them by index.
  for (const platform::SpriteEntry& entry : layout.Entries()) entries.Append(entry.ToText());
  Data pages = Data::List();
  for (const PagePacker::Page& page : layout.Pages())
    pages.Append(Data::Map({{"width", page.width}, {"height", page.height}}));
  WriteFile(folder / kLayoutFile, Data::Map({{"sprites", entries}, {"pages", pages}}).Encode());
}

// `pagePrefix` sets this file's pages apart from all others.
void BakeFile(Bake& bake, const std::vector<SpriteSource>& sprites, const std::string& pagePrefix) {
  // `sprites` must not be empty: the pages take their origin from its front().
  const fs::path folder = bake.Make({Fingerprint(sprites), [&](const fs::path& into) { MakeSheet(sprites, into); }});
  const Data layout = Data::Decode(ReadFile(folder / kLayoutFile));
  for (std::size_t i = 0; i < layout["pages"].Size(); ++i) {
    Data page = layout["pages"].At(i);
    for (const char* detail : {"normal", "double"}) page.Set(detail, bake.AddFile(folder / PageFile(i, detail)));
    bake.Publish(platform::kPageKind, pagePrefix + std::to_string(i), page, sprites.front().origin);
  }
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    platform::SpriteEntry entry = platform::SpriteEntry::FromText(layout["sprites"].At(i).AsText());
    // The prefix is added after the cache, so a stored sheet does not depend on the file's index:
    // with prefix "3.", page "0" becomes "3.0", the name published above.
    entry.page.insert(0, pagePrefix);
    bake.Publish(platform::kSpriteKind, sprites[i].name, entry.ToText(), sprites[i].origin);
  }
}

}  // namespace
}  // namespace pictures

void BakePictures(Bake& bake) {
  pictures::ArtLibrary library;
  for (const Data& file : bake.ReadAll(".palettes.yaml")) bake.Try([&] { library.AddPalettes(file); });

  std::vector<const pictures::SvgFile*> files;
  for (const fs::path& path : bake.Sources(".svg")) {
    // A std::list does not move its elements, so these pointers stay valid as it grows.
    bake.Try([&] { files.push_back(&library.files.emplace_back(path.string(), ReadFile(path))); });
  }
  for (const pictures::SvgFile* file : files) {
    const std::string atlas = file->AtlasName();
    // Files may share an atlas; the first to name it publishes it, before the parallel part
    // begins.
    if (!atlas.empty() && bake.Find(platform::kAtlasKind, atlas) == nullptr) {
      bake.Publish(platform::kAtlasKind, atlas, atlas, file->OriginOf(file->Root()));
    }
  }
  bake.InParallel(files.size(), [&](std::size_t i) {
    const std::vector<pictures::SpriteSource> sprites = ReadSprites(*files[i], library);
    if (!sprites.empty()) pictures::BakeFile(bake, sprites, Format("{0}.", i));
  });
}

}  // namespace bake
