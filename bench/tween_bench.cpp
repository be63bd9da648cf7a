// What 1,250 live tweens cost in a frame. The budget is 0.1 ms.
#include <benchmark/benchmark.h>

#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component_types.h"
#include "platform/scene/object.h"
#include "platform/tween/tween_player.h"

namespace {

using namespace platform;

constexpr int kObjects = 250;  // with five tweens each

void StepTweens(benchmark::State& state) {
  const ComponentTypes types;
  const Engine engine(Options{}, types);
  const auto stage = Object::Create("Stage");
  // Under a scaled parent a world position and a local one differ, so MoveX and LocalMoveY do not
  // come down to the same sum.
  stage->SetScale(1.2f);
  for (int i = 0; i < kObjects; ++i) {
    const auto prop = stage->AddChild("Prop");
    // From 0.5 s for the first object to 2.99 s for the last, so the tweens do not all turn round
    // in the same frame.
    const float seconds = 0.5f + 0.01f * static_cast<float>(i);
    Tween::MoveX(prop, 5, seconds).Yoyo();
    Tween::LocalMoveY(prop, 3, seconds).Ease(Ease::OutBack).Yoyo();
    Tween::Scale(prop, 1.5f, seconds).Ease(Ease::InOutSine).Yoyo();
    // Endless, so that it is still live however many steps the benchmark takes.
    Tween::Spin(prop, 360, seconds).Linear().Loops(Tween::kEndless);
    Tween::Fade(prop->Add<SpriteRenderer>(), 0, seconds).Yoyo();
  }
  // Steps the player directly, which keeps the engine's other work in a frame out of the figure.
  for ([[maybe_unused]] auto frame : state) Service<TweenPlayer>().Step(1.f / Time::kFrameRate);
}

BENCHMARK(StepTweens)->Unit(benchmark::kMillisecond);

}  // namespace
