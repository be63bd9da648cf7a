#pragma once

#include <string>

namespace Tarvo::Module::Native {

// Opens a link from a reply of the service with the system's opener. The built-in replies link to pages that exist
// nowhere but in the game, and those are shown as a card.
void OpenLink(const std::string& url);

// The card that stands in for the privacy, terms and store pages.
void ShowOwnPage();

}  // namespace Tarvo::Module::Native
