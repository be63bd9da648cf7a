// The base of tests that look at what is drawn. It starts with a default camera on black.
#pragma once

#include <cstdlib>
#include <ostream>

#include "platform/render/camera.h"
#include "platform/render/screenshot.h"
#include "tests/support/game_test.h"

namespace platform {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << Format("rgba({0}, {1}, {2}, {3})", +pixel.r, +pixel.g, +pixel.b, +pixel.a);
}

}  // namespace platform

namespace tests {

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};

// Graphics drivers round differently.
MATCHER_P3(IsNearRgb, r, g, b, "") {
  return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

class PictureTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Add(R"(/Camera: {Camera: {background: "#000000"}})");
  }

  void Shoot() { shot = TakeScreenshot(); }

  // What the last shot shows at a point of the world.
  Pixel At(float x, float y) const {
    const Vec2 screen = Camera::Main()->WorldToScreen({x, y});
    return shot.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  Texture shot;
};

}  // namespace tests
