/*
 * Lays the track segments end to end along x, then slides the whole object left once at constant
 * speed. The running tween is kept so that it can be paused, resumed or rescaled.
 */
#include "game/chapters/scrape/scrape_stage_background_scroller.h"

#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_04_Scrape {

void Scrape_Stage_BackgroundScroller::RunStart() {
  for (int i = 0; i < std::ssize(tracks); ++i)
    tracks[i]->SetLocalPosition({kSegmentWidth * static_cast<float>(i), 0, 0});
  StartScrolling();
}

void Scrape_Stage_BackgroundScroller::StartScrolling() {
  // One width less than the full row: 4 tracks give 46.8 units, 234 seconds at speed 0.2.
  const float distance = kSegmentWidth * static_cast<float>(std::ssize(tracks) - 1);
  scrollSequence = Tween::MoveX(this, -distance, distance / scrollSpeed).Linear().SetTimeScale(_tiemScale);
}

void Scrape_Stage_BackgroundScroller::SetTimeScale(float timeScale) {
  // Kept so that a later StartScrolling begins with the same factor.
  _tiemScale = timeScale;
  scrollSequence.SetTimeScale(timeScale);
}

void Scrape_Stage_BackgroundScroller::Pause() { scrollSequence.Pause(); }

void Scrape_Stage_BackgroundScroller::Resume() { scrollSequence.Resume(); }

void Scrape_Stage_BackgroundScroller::Describe(Fields& fields) {
  fields("scrollSpeed", scrollSpeed);
  fields("tracks", tracks);
}

}  // namespace Game::Wardling::Scripts::_04_Scrape
