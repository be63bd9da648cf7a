/*
 * Declares the one call that adds this chapter's components to a type table.
 */
#pragma once

#include "game/common/game.h"
#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::_04_Scrape {

void AddScrapeComponents(ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::_04_Scrape
