#include "platform/render/gl/context.h"

#include <malloc.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::gl {
namespace {

// With no display SDL quietly settles for a driver that shows nothing. That is only right when it was asked for.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  return unseen && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

// An unloaded driver takes its globals with it, and what they held would be reported as leaked.
void KeepLibrariesLoadedForLeakChecks() {
#ifdef __SANITIZE_ADDRESS__
  std::vector<std::string> names;
  const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

// The driver keeps each texture in a block of its own. Left to itself the allocator raises its threshold for mapping
// such blocks after the first is freed, and then carves them from a heap that cannot shrink round what is still in use:
// the memory of each scene's pages stays with the process after the scene is left. A fixed threshold maps every one
// of them, so that freeing a page gives its memory back.
constexpr int kOwnMappingBytes = 1 << 20;

void GiveBackFreedTextures() { mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes); }

// The software driver would keep the shaders it compiles in a cache in the home folder, and the game writes nowhere but
// its data folder. Compiling the game's few shaders afresh costs about 10 ms at start. A variable the user set stays.
void KeepShadersOutOfTheHomeFolder() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 0); }

}  // namespace

Context::Context(Kind kind, const char* title, int width, int height) {
  GiveBackFreedTextures();
  KeepShadersOutOfTheHomeFolder();
#ifdef __SANITIZE_ADDRESS__
  // The graphics driver and the desktop's libraries never free what they set up here.
  const __lsan::ScopedDisabler notOurLeaks;
#endif
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
  }
  if (FellBackToNoDisplay()) {
    Close();
    throw std::runtime_error("There is no display to open a window on.");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (kind == Kind::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (_window != nullptr) _context = SDL_GL_CreateContext(_window);
  if (_context == nullptr) Fail("OpenGL ES 3 is not available: ");
}

void Context::Fail(const char* what) {
  const std::string message = std::string(what) + SDL_GetError();
  Close();
  throw std::runtime_error(message);
}

void Context::Close() {
  KeepLibrariesLoadedForLeakChecks();
  if (_context != nullptr) SDL_GL_DeleteContext(_context);
  if (_window != nullptr) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform::gl
