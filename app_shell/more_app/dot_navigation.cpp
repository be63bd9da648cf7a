/*
 * Clones a template toggle once per page and switches on the one whose index is given.
 */
#include "app_shell/more_app/dot_navigation.h"

#include <utility>

#include "platform/scene/scenes.h"

namespace MoreApp {

void DotNavigation::Init(int count) {
  dotPrefab->SetActive(false);
  for (int i = 0; i < count; ++i) {
    // Copies are appended, so a second Init without a Clear in between would leave the old dots in
    // the row.
    _toggleList.push_back(Instantiate(dotPrefab, dotPrefab->Parent()));
    _toggleList.back()->SetActive(true);
  }
  On(0);
}

void DotNavigation::On(int idx) {
  for (int i = 0; i < std::ssize(_toggleList); ++i) _toggleList[i]->SetOn(i == idx);
}

void DotNavigation::Clear() {
  for (const Ref<Toggle>& dot : std::exchange(_toggleList, {})) dot->Destroy();
}

}  // namespace MoreApp
