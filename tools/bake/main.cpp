// wardling-bake: turns the text sources of the content into what the game loads.
#include <cstdio>

#include "tools/bake/bake.h"
#include "tools/bake/languages/language_packs.h"
#include "tools/bake/pictures/pictures.h"
#include "tools/bake/resources/resources.h"
#include "tools/bake/rigs/rig_compiler.h"
#include "tools/bake/scenes/scene_compiler.h"
#include "tools/bake/sounds/sounds.h"

int main(int argc, char** argv) try {
  if (argc < 4) {
    std::fputs("usage: wardling-bake OUTPUT CACHE SOURCE_FOLDER...\n", stderr);
    return 2;
  }
  bake::Bake bake({argv + 3, argv + argc}, argv[1], argv[2]);

  // A step may look up what those before it published.
  bake.Try([&] { BakePictures(bake); });
  bake.Try([&] { BakeRigs(bake); });
  bake.Try([&] { BakeSounds(bake); });
  bake.Try([&] { BakeLanguages(bake); });
  bake.Try([&] { BakeResources(bake); });
  bake.Try([&] { BakeReplies(bake); });
  bake.Try([&] { BakeScenes(bake); });
  return bake.Finish() ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
