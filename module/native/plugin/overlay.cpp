/*
 * Opens the plugin's views from prefabs and reports their closing. Show either joins a view that
 * is already open or makes a new one, and the close button and the back key both end in Close,
 * which runs the collected callbacks.
 */
#include "module/native/plugin/overlay.h"

#include "platform/input/input.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace Tarvo::Module::Native {
namespace {

constexpr float kPopFromScale = 0.7f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

void Overlay::Show(std::string_view prefabName, Action onClosed) {
  for (const Ref<Overlay>& open : Scenes::Root().GetAllInChildren<Overlay>()) {
    // A view that is being destroyed has already been closed, so a callback added to it would not
    // run.
    if (open->_prefabName != prefabName || open->IsDoomed()) continue;
    open->_onClosed.Add(std::move(onClosed));
    return;
  }
  const Ref<Object> prefab = Prefab(prefabName);
  if (!prefab) {
    onClosed();
    return;
  }
  const Ref<Overlay> overlay = Instantiate(prefab)->Get<Overlay>();
  overlay->_prefabName = prefabName;
  overlay->_onClosed.Add(std::move(onClosed));
}

bool Overlay::IsAnyOpen() { return static_cast<bool>(Scenes::Root().GetInChildren<Overlay>()); }

void Overlay::Describe(Fields& fields) {
  fields("closeButton", _closeButton);
  fields("card", _card);
}

void Overlay::OnCreate() {
  KeepAcrossScenes();
  _closeButton->onClick.Add(Then(&Overlay::Close));
  if (_card) Tween::Scale(_card, 1, kPopSeconds).From(kPopFromScale).Ease(Ease::OutBack);
}

void Overlay::OnFrame() {
  if (Input::BackWentUp()) Close();
}

void Overlay::Close() {
  if (IsDoomed()) return;
  // Destroying comes before the callbacks, so that one of them may show the same prefab again and
  // get a new view instead of joining this one.
  Destroy();
  _onClosed();
}

}  // namespace Tarvo::Module::Native
