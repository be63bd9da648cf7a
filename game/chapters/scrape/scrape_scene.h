#pragma once

#include "game/common/chapter_scene.h"

namespace Game::Wardling::Scripts::_04_Scrape {

// The chapter of the fall in the park: a scraped elbow and knee, a nosebleed, and the gear that prevents them.
class ScrapeScene : public ChapterScene {
 public:
  ScrapeScene()
      : ChapterScene(
            {EContentsType::Scrape, "bell", {"scrape_treat", "scrape_nosebleed", "scrape_ending", "scrape_prevent"}}) {}
};

}  // namespace Game::Wardling::Scripts::_04_Scrape
