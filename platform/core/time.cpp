/*
 * Keeps a scaled and an unscaled clock in one per-run service; Advance moves both, and the getters
 * read what it last left.
 */
#include "platform/core/time.h"

#include "platform/core/service.h"

namespace platform {
namespace {

struct Clock {
  long frame = 0;
  float scale = 1;
  float delta = 0, realDelta = 0;
  double now = 0, realNow = 0;
};

}  // namespace

long Time::Frame() { return Service<Clock>().frame; }
float Time::Delta() { return Service<Clock>().delta; }
double Time::Now() { return Service<Clock>().now; }
float Time::Scale() { return Service<Clock>().scale; }
void Time::SetScale(float scale) { Service<Clock>().scale = scale; }
float Time::RealDelta() { return Service<Clock>().realDelta; }
double Time::RealNow() { return Service<Clock>().realNow; }

void Time::Advance(float realSeconds) {
  Clock& clock = Service<Clock>();
  ++clock.frame;
  clock.realDelta = realSeconds;
  // The scale counts only here, so a new one first shows in the next frame: at scale 0.5, a frame
  // of 0.1 adds 0.05 to now and 0.1 to realNow.
  clock.delta = realSeconds * clock.scale;
  clock.realNow += clock.realDelta;
  clock.now += clock.delta;
}

}  // namespace platform
