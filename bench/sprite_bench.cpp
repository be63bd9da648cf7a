// One background and 300 turning sprites through the scene tree, against the same picture in a bare SDL loop.
// The two take turns within one run, and the counter "ratio" is ours over the bare loop's.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/components.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/window/window.h"

namespace {

using namespace platform;

constexpr int kSprites = 300;
constexpr int kFramesInATurn = 20;
constexpr float kDegreesAFrame = 2;
constexpr Vec2 kScreen{1280, 720};

class Spinner : public Component {
  void OnFrame() override { SetRotation(Rotation() + kDegreesAFrame); }
};

// In world units.
std::vector<Vec2> Places() {
  RandomStream random;
  std::vector<Vec2> places(kSprites);
  for (Vec2& place : places) place = {random.Range(-5.7f, 5.7f), random.Range(-2.9f, 2.9f)};
  return places;
}

class SceneLoop {
 public:
  explicit SceneLoop(Engine& engine) : _engine(engine) {
    Object::Create("Camera")->Add<Camera>();
    Object::Create("Meadow")->Add<SpriteRenderer>()->SetSprite(Sprite::Named("render/meadow"));
    for (const Vec2 place : Places()) {
      const Ref<SpriteRenderer> ball = Object::Create("Ball")->Add<Spinner>()->Add<SpriteRenderer>();
      ball->SetSprite(Sprite::Named("render/ball"));
      ball->SetPosition(place);
    }
  }

  void Frame() {
    // The bare loop has a window of its own and may have left another context current, so the
    // scene takes its own back before drawing.
    SDL_GL_MakeCurrent(_handle, _context);
    // The step is a fixed sixtieth of a second, however long the frame took, so the work does not
    // depend on the speed of the machine.
    _engine.Step(1.0f / 60, [this] { _window.Present(); });
    Pixel waitedFor;
    // Waits for the GPU, so that the time includes the drawing; the bare loop ends its frame in
    // the same way.
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &waitedFor);
  }

 private:
  Engine& _engine;
  // Members are built in the order of their declaration: the window has to come first, because the
  // two below ask for the window and context that are current right after it opens.
  Window _window{"", LaunchOptions()};
  SDL_Window* _handle = SDL_GL_GetCurrentWindow();
  SDL_GLContext _context = SDL_GL_GetCurrentContext();
};

class BareLoop {
 public:
  BareLoop() {
    for (int i = 0; i < kSprites; ++i) {
      // Two triangles that share the diagonal from corner 0 to corner 2. Sprite 1 starts at vertex
      // 4 and gets 4, 5, 6, 4, 6, 7. The indices never change, so they are built once.
      for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(4 * i + corner);
    }
  }

  void Frame() {
    _degrees += kDegreesAFrame;
    // Clearing keeps the memory, so after the first frame the vertices are refilled without a new
    // allocation.
    _vertices.clear();
    for (const Vec2 place : _places) {
      for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Taking a half off the corner and multiplying by 128 gives -64 to 64 pixels around the
        // centre. The corner is turned there and then moved, so the sprite spins in place.
        const Vec2 point = place * kPixelsPerUnit + ((uv - Vec2(0.5f, 0.5f)) * 128).Rotated(_degrees);
        // Screen y runs down and world y runs up, hence the minus: the point (100, 50) lands at
        // (740, 310).
        _vertices.push_back({{kScreen.x / 2 + point.x, kScreen.y / 2 - point.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
      }
    }
    // Centred on the screen at (640, 360) and larger than it, with 140 pixels over at the left and
    // right and 120 at the top and bottom.
    const SDL_Rect background{-140, -120, 1560, 960};
    // The corners above put the texture's first row at the bottom of a ball, and the flip does the
    // same for the background. It goes first, so the balls lie over it.
    SDL_RenderCopyEx(_renderer.get(), _meadow, nullptr, &background, 0, nullptr, SDL_FLIP_VERTICAL);
    // All the balls go out in one call, 1,200 vertices and 1,800 indices.
    SDL_RenderGeometry(_renderer.get(), _ball, _vertices.data(), 4 * kSprites, _indices.data(), 6 * kSprites);
    SDL_RenderPresent(_renderer.get());
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel waitedFor;
    SDL_RenderReadPixels(_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &waitedFor, sizeof waitedFor);
  }

 private:
  static SDL_Window* OpenWindow() {
    // SDL's GL attributes are global, so those set for the game's window would otherwise shape
    // this one too.
    SDL_GL_ResetAttributes();
    return SDL_CreateWindow("", 0, 0, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), 0);
  }

  SDL_Texture* Load(std::string_view sprite, SDL_BlendMode blend) const {
    const Texture pixels = Sprite::Named(sprite).ToTexture();
    SDL_Texture* texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width(), pixels.Height());
    // The pitch is in bytes, at four to a pixel.
    SDL_UpdateTexture(texture, nullptr, pixels.Pixels().data(), pixels.Width() * 4);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
  }

  // The window stands before the renderer so that it is built first and destroyed last.
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{OpenWindow(), SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> _renderer{
      SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer};
  // Plain pointers are enough, since SDL frees a renderer's textures along with the renderer. They
  // must stay below it, as Load needs it.
  SDL_Texture* _meadow = Load("render/meadow", SDL_BLENDMODE_NONE);
  SDL_Texture* _ball = Load("render/ball", SDL_BLENDMODE_BLEND);
  std::vector<Vec2> _places = Places();
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  float _degrees = 0;
};

void TimeFrames(auto& loop, std::vector<double>& milliseconds) {
  for (int frame = 0; frame < kFramesInATurn; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    loop.Frame();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // Of an even count this is the upper of the two middle values. The list must not be empty.
  return values[values.size() / 2];
}

void TurningSprites(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const ComponentTypes types = app::AllComponentTypes();
  const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  // The engine has to be there before SceneLoop, which creates its objects in it and keeps a
  // reference.
  Engine engine({.contentFolder = build / "test-content"}, types);
  SceneLoop scene(engine);
  BareLoop bare;

  std::vector<double> sceneTimes;
  std::vector<double> bareTimes;
  while (state.KeepRunning()) {
    TimeFrames(scene, sceneTimes);
    TimeFrames(bare, bareTimes);
  }
  state.counters["scene_ms"] = Median(sceneTimes);
  state.counters["bare_ms"] = Median(bareTimes);
  // A ratio of medians, so a few frames held up by the system hardly move it.
  state.counters["ratio"] = Median(sceneTimes) / Median(bareTimes);
}

// Fifteen rounds of 20 frames give each loop 300 times to take its median from.
BENCHMARK(TurningSprites)->Iterations(15)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
