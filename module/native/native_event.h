/*
 * Keeps the listeners that wait for the intro to end, and removes them by their owner.
 */
#pragma once

#include "module/module.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Native {

// Holds the listeners of the plugin's messages.
class NativeEvent : public Component {
 public:
  void AddIntroVideoListener(Action listener) { introVideoEvent.Add(std::move(listener)); }
  void RemoveIntroVideoListener(const Owner& owner) { introVideoEvent.RemoveOwnedBy(owner); }

 protected:
  // Protected, so that a derived bridge can raise it and outsiders can just subscribe.
  Event<> introVideoEvent;
};

}  // namespace Tarvo::Module::Native
