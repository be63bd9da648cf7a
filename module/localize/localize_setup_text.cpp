/*
 * Sets the font and then the text, once. Unless `builtIn` is set, the pack's text table must be
 * loaded before the object is created.
 */
#include "module/localize/localize_setup_text.h"

#include "module/localize/localize_resource_manager.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::Localize {

void LocalizeSetupText::Describe(Fields& fields) {
  fields("key", key);
  fields("builtIn", builtIn);
}

void LocalizeSetupText::OnCreate() {
  const Ref<Label> label = Get<Label>();
  // An object without a label is left alone.
  if (!label) return;
  LocalizeResourceManager::ApplyFont(*label);
  label->SetText(builtIn ? LocalizeResourceManager::GetDefaultStringByKey(key)
                         : LocalizeResourceManager::Instance().GetStringByKey(key));
}

}  // namespace Tarvo::Module::Localize
