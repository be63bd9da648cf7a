#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/picture.h"

namespace platform::gl {

// The pictures that are in the graphics driver's memory. One is loaded when it is first drawn, and dropped when the
// scene changes, when it has long been unused, or to make room.
class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  void BeginFrame();
  // Names a picture that this frame draws, before any is bound, so that making room for another cannot drop it.
  void WillDraw(const Picture& picture, Detail detail);
  // Binds it to the active unit, at the normal detail when there is no room for the double one.
  void Bind(const std::shared_ptr<const Picture>& picture, Detail detail);

 private:
  using Key = std::pair<const Picture*, Detail>;
  struct Entry {
    std::weak_ptr<const Picture> picture;
    GLuint texture = 0;
    unsigned revision = 0;
    std::size_t bytes = 0;
    long lastUsed = 0;
    long lastPainted = 0;
  };
  using Entries = std::map<Key, Entry>;

  // Drawn, or to be drawn, in this picture.
  bool IsShown(const Entry& entry) const { return entry.lastPainted == _painted; }
  std::size_t ShownBytes() const;
  void MakeRoom(std::size_t bytes);
  Entries::iterator Drop(Entries::iterator entry);

  Entries _entries;
  std::size_t _bytes = 0;
  // Counts pictures: the game may step more than once between two.
  long _painted = 0;
  std::string _scene;
};

}  // namespace platform::gl
