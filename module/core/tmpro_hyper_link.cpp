/*
 * Looks up the link under the click and opens it in the native web view; a negative index, for no
 * link there, is ignored.
 */
#include "module/core/tmpro_hyper_link.h"

#include "module/native/native_manager.h"

namespace Tarvo::Module::Core {

void TMProHyperLink::OnPointerClick(const PointerEvent& eventData) {
  const Ref<Label> label = Get<Label>();
  const int link = label->LinkAt(eventData.position);
  if (link >= 0) Native::NativeManager::NativeBridge().OpenWebView(label->Links()[link]);
}

}  // namespace Tarvo::Module::Core
