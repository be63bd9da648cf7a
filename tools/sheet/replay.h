// Plays a recording back, as often as needed: every run is the same.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/launch.h"
#include "platform/core/math.h"
#include "platform/core/trace.h"

namespace sheet {

// The frames of one stage, or of a scene that has none.
struct Span {
  std::string name;
  long first = 0, last = 0;
};

// While a visitor has one, the game stands at that frame.
struct Moment {
  long frame = 0;
  std::string lastSound;
  std::optional<platform::Vec2> finger;  // window pixels
};

class Replay {
 public:
  // `options` come after the recording's own and win over them: {"--size", "1024x768"}.
  explicit Replay(const std::string& file, const std::vector<std::string>& options = {});

  std::vector<Span> FindStages() const;
  void Visit(const std::vector<long>& risingFrames, const std::function<void(const Moment&)>& visitor) const;

  // Ends early when `afterFrame` gives false.
  void Run(platform::Trace::Listener listener, const std::function<bool(const std::string& command)>& afterFrame) const;

 private:
  app::Launch _launch;
  std::vector<std::string> _commands;
};

}  // namespace sheet
