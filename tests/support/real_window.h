// The real program in a real window, on a virtual display that xdotool works.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "tests/support/game_test.h"

namespace tests {

using namespace platform;

// Polls `condition` until it holds, for at most `patience`.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds patience = std::chrono::milliseconds(60'000));

// A copy of the program in `folder`, where it finds the content that the build baked into `content` beside it. Returns
// its path.
std::string CopyOfTheGame(const std::string& folder, const std::string& content);

// A program that runs beside the test. With `takesInput` its standard input is a pipe that `Send` writes to.
class Process {
 public:
  explicit Process(std::vector<std::string> command, bool takesInput = false);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Stop(); }

  void Send(std::string_view text) const;

  // Asks it to end, and gives its wait status.
  int Stop();

 private:
  pid_t _id = 0;
  int _input = -1;
};

class VirtualDisplay {
 public:
  // Starts Xvfb, which keeps its screen of `width` by `height` in a file of `folder`.
  explicit VirtualDisplay(const std::string& folder, int width = 1280, int height = 720);
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  int Width() const { return _width; }
  int Height() const { return _height; }

  // "DISPLAY=:N", for env.
  const std::string& Variable() const { return _variable; }

  // The real program on this display, keeping its progress in `dataFolder`; without sound unless `environment` says
  // otherwise.
  std::vector<std::string> Game(const std::string& program, const std::string& dataFolder,
                                const std::vector<std::string>& options = {},
                                const std::vector<std::string>& environment = {}) const;

  // One xdotool command, and its wait.
  void Xdotool(const std::string& words) const;

  // The screen as it is now, blue first, from the top left.
  struct Bgrx {
    uint8_t b, g, r, x;
  };
  std::span<const Bgrx> Pixels() const;

  // The screen as the driver's pictures are kept, bottom row first.
  Texture Shot() const;

  // Whether the screen shows what the driver drew (within rounding) at every pixel of `shot`'s size.
  bool Shows(const Texture& shot) const;

 private:
  int _width, _height;
  std::optional<Process> _server;
  std::string _variable;
  const void* _mapping = nullptr;
  size_t _mappingSize = 0;
};

}  // namespace tests
