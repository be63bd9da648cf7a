// Keeps small children from what is meant for grown-ups, with a question that takes a reader to answer.
#pragma once

#include "module/module.h"
#include "platform/core/callback.h"

namespace Tarvo::Module::Popup {

class Parentgate {
 public:
  // `onClose` runs however the gate closes; after a right answer `onSuccess` follows it.
  static void Open(Action onSuccess, Action onClose = {}, int track = 0);
};

}  // namespace Tarvo::Module::Popup
