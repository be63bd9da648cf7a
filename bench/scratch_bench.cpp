// A frame in which a fast stroke crosses 130 pixels of a 400 x 400 picture with the default brush.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/components.h"
#include "game/common/scratch.h"
#include "tools/drive/driver.h"

namespace {

using namespace platform;
using Game::Wardling::Scripts::Common::Scratch;

void ScratchStroke(benchmark::State& state) {
  const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  drive::Driver driver({.contentFolder = build / "test-content"}, app::AllComponentTypes(), [](const TraceRecord&) {});
  Object::Create("Camera")->Add<Camera>();
  const Ref<Scratch> scratch = Object::Create("Scratch")->Add<Scratch>();
  scratch->AddChild("Sketch")->Add<SpriteRenderer>();
  scratch->sketchTexture = Sprite(Texture(400, 400, {255, 240, 200, 220}));
  scratch->brushTexture = Sprite::Named("render/disc");
  scratch->SketchInit();
  // Allocated once out here, so that the timed part does not pay for the buffer.
  std::vector<Pixel> uploaded(scratch->sketchTexture2.Pixels().size());

  while (state.KeepRunning()) {
    // The picture is renewed and the finger set down again with the clock stopped. Otherwise the
    // later strokes would run over a path that is already scratched.
    state.PauseTiming();
    driver.Up();
    scratch->SketchInit();
    scratch->SketchStart();
    scratch->isTouchReady = true;
    driver.Down({575, 360});
    state.ResumeTiming();

    driver.Move({706, 360});
    // Reading the pixels belongs to the timed part, so work that painting puts off until they are
    // needed is counted too.
    scratch->sketchTexture2.AsPicture()->Read(Detail::Normal, uploaded);
  }
  // A stroke that misses the picture would be fast and mean nothing, so it is reported as an
  // error.
  if (scratch->EraseProgress() == 0) state.SkipWithError("the stroke painted nothing");
}

BENCHMARK(ScratchStroke)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
