// wardling-sprites FILE.svg OUT.png [--only TEXT] [--zoom N]: one SVG's sprites on a sheet, straight from the source.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/bake/files.h"
#include "tools/contact_sheet/contact_sheet.h"

namespace {

namespace fs = std::filesystem;
using bake::pictures::ArtLibrary;

// The folder named "content" above the file, or else the file's own.
fs::path ContentFolderOf(const fs::path& file) {
  for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.filename() == "content") return folder;
  }
  return file.parent_path();
}

// A fault in another file is told, but does not stand in the way.
void AddNeighbours(ArtLibrary& library, const fs::path& file) {
  for (const fs::path& path : fs::recursive_directory_iterator(ContentFolderOf(file))) {
    try {
      if (path.extension() == ".svg" && path != file) library.files.emplace_back(path.string(), bake::ReadFile(path));
      if (path.string().ends_with(".palettes.yaml")) library.AddPalettes(bake::ReadYaml(path));
    } catch (const platform::ContentError& error) {
      std::cerr << error.what() << '\n';
    }
  }
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("Shows the sprites of an SVG file with their names, sizes and pivots.");
  std::string source;
  std::string picture;
  std::string only;
  double zoom = 1;
  app.add_option("svg", source)->required()->check(CLI::ExistingFile);
  app.add_option("png", picture)->required();
  app.add_option("--only", only, "Just the sprites with this in their name");
  app.add_option("--zoom", zoom)->check(CLI::Range(0.1, 2.0));
  CLI11_PARSE(app, argc, argv);

  const fs::path file = fs::canonical(source);
  ArtLibrary library;
  library.files.emplace_back(file.string(), bake::ReadFile(file));
  AddNeighbours(library, file);
  auto sprites = ReadSprites(library.files.front(), library);
  std::erase_if(sprites, [&](const auto& sprite) { return sprite.name.find(only) == std::string::npos; });
  if (sprites.empty()) throw std::runtime_error("there is no sprite to show");
  WriteContactSheet(sprites, zoom, picture);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
