#pragma once

#include "module/core/singleton.h"
#include "platform/core/event.h"

namespace Tarvo::Module::Resolution {

/// How much of the world the screen shows. `CameraAutoAspect` keeps it up to date.
class ResolutionManager : public Core::PersistentSingleton<ResolutionManager> {
 public:
  static constexpr int PPU = 100;
  static constexpr float MAX_ASPECT = 13.f / 6;
  static constexpr float MIN_ASPECT = 4.f / 3;
  static constexpr float DEFAULT_ASPECT = 16.f / 9;
  static constexpr int DEFAULT_SAFETY_AREA_WIDTH = 1280;
  static constexpr int DEFAULT_SAFETY_AREA_HEIGHT = 720;

  /// Half the width and half the height of the visible play area, in world units.
  Vec2 GameRealSize() const { return _gameRealSize; }
  void SetGameRealSize(Vec2 size) { Change(_gameRealSize, size); }
  /// The size of the visible play area in pixels.
  Vec2 GameRealResolution() const { return _gameRealResolution; }
  void SetGameRealResolution(Vec2 resolution) { Change(_gameRealResolution, resolution); }
  /// What the advertising banner covers of the play area, in world units.
  float BannerHeight() const;

  /// Raised just before a new value is stored: read it later in the frame.
  Event<> OnChangedResolution;
  /// The design area, in pixels.
  Vec2 currentSafetyArea{DEFAULT_SAFETY_AREA_WIDTH, DEFAULT_SAFETY_AREA_HEIGHT};

 private:
  void Change(Vec2& stored, Vec2 value);

  Vec2 _gameRealSize;
  Vec2 _gameRealResolution;
};

}  // namespace Tarvo::Module::Resolution
