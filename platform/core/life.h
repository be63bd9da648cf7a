// The bookkeeping under checked handles and owned callbacks: a shared flag that says whether something still lives.
#pragma once

#include <utility>

namespace platform {

// Copies share one flag. A default-made one was never alive. Main thread only.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : _flag(other._flag) {
    if (_flag) ++_flag->holders;
  }
  Life(Life&& other) noexcept : _flag(std::exchange(other._flag, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(_flag, other._flag);
    return *this;
  }
  ~Life() {
    if (_flag) Release();
  }

  static Life Begin();
  void End() {
    if (_flag) _flag->alive = false;
  }
  explicit operator bool() const { return _flag && _flag->alive; }

 private:
  struct Flag {
    int holders = 1;
    bool alive = true;
  };

  void Release();

  Flag* _flag = nullptr;
};

}  // namespace platform
