/*
 * Registers the chapter's scene and its stage, dust and scroller components in the type table that
 * the caller passes in.
 */
#include "game/chapters/scrape/components.h"

#include "game/chapters/scrape/scrape_scene.h"
#include "game/chapters/scrape/scrape_stage_1.h"
#include "game/chapters/scrape/scrape_stage_1_dust.h"
#include "game/chapters/scrape/scrape_stage_2.h"
#include "game/chapters/scrape/scrape_stage_4.h"
#include "game/chapters/scrape/scrape_stage_background_scroller.h"

namespace Game::Wardling::Scripts::_04_Scrape {

void AddScrapeComponents(ComponentTypes& types) {
  // Rubbed is left out, as it is abstract: scenes name the component built on it.
  types.Add<ScrapeScene, Scrape_Stage_1, Scrape_Stage_1_Dust, Scrape_Stage_2>();
  types.Add<Scrape_Stage_4, Scrape_Stage_BackgroundScroller>();
}

}  // namespace Game::Wardling::Scripts::_04_Scrape
