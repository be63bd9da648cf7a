#pragma once

#include <pango/pangocairo.h>

#include <memory>

#include "platform/text/text_layout.h"

namespace platform {

struct ReleaseGObject {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using GHandle = std::unique_ptr<T, ReleaseGObject>;

// The installed fonts; a service, private to this folder.
class Fonts {
 public:
  Fonts();

  GHandle<PangoLayout> NewLayout(const TextStyle& style) const;

 private:
  GHandle<PangoFontMap> _map;
  GHandle<PangoContext> _context;
};

}  // namespace platform
