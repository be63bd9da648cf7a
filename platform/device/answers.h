#pragma once

#include <vector>

#include "platform/core/owner.h"
#include "platform/core/service.h"

namespace platform {

// Where the stand-ins for outside services leave their answers, which like real ones never come inside the call.
class Answers : public Owner {
 public:
  template <class... Args>
  static void Post(Callback<Args...> callback, Args... arguments) {
    Answers& answers = Service<Answers>();
    answers._waiting.emplace_back(answers.Then([=] { callback(arguments...); }));
  }

  // The engine's step.
  static void Deliver() {
    for (const Action& answer : std::exchange(Service<Answers>()._waiting, {})) answer();
  }

 private:
  std::vector<Action> _waiting;
};

}  // namespace platform
