// A grid of pictures of the running game, each with its time, its last sound and the finger.
#pragma once

#include <memory>
#include <string>

#include "tools/sheet/replay.h"

struct _cairo;

namespace sheet {

class Sheet {
 public:
  Sheet(int columns, int rows) : _columns(columns), _rows(rows) {}

  void Add(const Moment& moment);
  void SaveAndClear(const std::string& file);

 private:
  int _columns, _rows;
  int _count = 0;
  std::shared_ptr<_cairo> _canvas;
};

}  // namespace sheet
