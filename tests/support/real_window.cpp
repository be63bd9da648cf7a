/*
 * Runs programs as separate processes and shows them on a virtual X display whose pixels the test
 * can read. VirtualDisplay starts Xvfb through Process, waits for its display number and maps its
 * screen file into memory. Game builds the command line that puts a program on that display, and
 * Shot and Shows read the mapped pixels.
 */
#include "tests/support/real_window.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/core/format.h"
#include "tools/bake/files.h"

namespace tests {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The condition is tested at least once, even with no patience, and once more after the last
// sleep.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(30ms);
  }
  return true;
}

std::string CopyOfTheGame(const std::string& folder, const std::string& content) {
  const std::string game = folder + "/wardling";
  // Throws if the folder already holds a copy, so each copy needs a folder of its own.
  fs::copy_file(BuildPath("wardling"), game);
  fs::create_directory_symlink(BuildPath(content), folder + "/content");
  return game;
}

Process::Process(std::vector<std::string> command, bool takesInput) {
  // One element more than the command: the last stays null, which ends the argument list.
  std::vector<char*> words(command.size() + 1);
  std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });
  int pipeEnds[2] = {-1, -1};
  // Close-on-exec keeps the write end out of the program. If it inherited that end, it would never
  // see its input finish. The copy made on standard input does not carry the flag and stays open.
  if (takesInput && pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (takesInput) posix_spawn_file_actions_adddup2(&files, pipeEnds[0], STDIN_FILENO);
  const int failed = posix_spawnp(&_id, words[0], &files, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (takesInput) close(pipeEnds[0]);
  if (failed != 0) {
    if (takesInput) close(pipeEnds[1]);
    throw std::runtime_error("cannot run " + command[0]);
  }
  // Stays -1 when no input was asked for, which tells Stop that there is nothing to close.
  _input = pipeEnds[1];
}

void Process::Send(std::string_view text) const {
  while (!text.empty()) {
    // A pipe may take only part of the text, so the loop sends the rest.
    const ssize_t written = write(_input, text.data(), text.size());
    if (written <= 0) throw std::runtime_error("the program took no more input");
    text.remove_prefix(static_cast<size_t>(written));
  }
}

// Ends the input, asks the program to terminate and waits for it. The result is the raw wait
// status: 15 for death by SIGTERM, 256 for exit code 1. It is 0 if nothing was running, as on a
// second call.
int Process::Stop() {
  int status = 0;
  if (_input >= 0) close(std::exchange(_input, -1));
  // An id of 0 must not reach kill, which would signal the test's own process group.
  if (_id != 0 && kill(_id, SIGTERM) == 0) waitpid(_id, &status, 0);
  _id = 0;
  return status;
}

VirtualDisplay::VirtualDisplay(const std::string& folder, int width, int height) : _width(width), _height(height) {
  const std::string number = folder + "/display";
  // The shell opens descriptor 3 on the number file, where Xvfb writes the display it chose. exec
  // makes Xvfb take over the shell's process id, so signals reach it directly. The paths are
  // passed as $0 and $1, so spaces in them do no harm.
  _server.emplace(std::vector<std::string>{
      "sh", "-c",
      Format(R"(exec Xvfb -displayfd 3 -noreset -nocursor -screen 0 {0}x{1}x24 -fbdir "$0" 3>"$1")", _width, _height),
      folder, number});
  // The shell creates the file before Xvfb writes to it, so only the line's end proves that the
  // number is complete.
  if (!Eventually([&] { return fs::exists(number) && bake::ReadFile(number).ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start");
  }
  _variable = "DISPLAY=:" + Split(bake::ReadFile(number), '\n').front();

  const int file = open((folder + "/Xvfb_screen0").c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (file < 0 || fstat(file, &status) != 0) throw std::runtime_error("Xvfb keeps no screen file");
  _mappingSize = static_cast<size_t>(status.st_size);
  // A shared mapping shows later drawing without reading the file again, and it outlives the
  // descriptor closed below.
  _mapping = mmap(nullptr, _mappingSize, PROT_READ, MAP_SHARED, file, 0);
  close(file);
  if (_mapping == MAP_FAILED || _mappingSize < sizeof(Bgrx) * _width * _height) {
    throw std::runtime_error("the screen file cannot be read");
  }
}

VirtualDisplay::~VirtualDisplay() {
  if (_mapping != nullptr && _mapping != MAP_FAILED) munmap(const_cast<void*>(_mapping), _mappingSize);
}

std::vector<std::string> VirtualDisplay::Game(const std::string& program, const std::string& dataFolder,
                                              const std::vector<std::string>& options,
                                              const std::vector<std::string>& environment) const {
  std::vector<std::string> command{"env", _variable, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
  // These follow the fixed settings, so a variable given again here wins.
  command.insert(command.end(), environment.begin(), environment.end());
  command.insert(command.end(), {program, "--data", dataFolder});
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

void VirtualDisplay::Xdotool(const std::string& words) const {
  // Splits at spaces without any shell, so quotes do not group words.
  bake::Run(Split("env " + _variable + " xdotool " + words, ' '));
}

std::span<const VirtualDisplay::Bgrx> VirtualDisplay::Pixels() const {
  // The pixels are the last width times height entries of the file; whatever precedes them is
  // skipped. With 100 entries and a 4 by 2 screen, they are entries 92 to 99.
  const auto* end = static_cast<const Bgrx*>(_mapping) + _mappingSize / sizeof(Bgrx);
  return {end - static_cast<ptrdiff_t>(_width) * _height, end};
}

Texture VirtualDisplay::Shot() const {
  Texture shot(_width, _height);
  const std::span<Pixel> out = shot.Edit();
  const std::span<const Bgrx> pixels = Pixels();
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const Bgrx pixel = pixels[y * _width + x];
      // The screen starts with its top row and a Texture with its bottom one: at height 480, row 0
      // goes to row 479.
      out[(_height - 1 - y) * _width + x] = {pixel.r, pixel.g, pixel.b, 255};
    }
  }
  return shot;
}

// Compares the shot with the top left part of the screen, so it must not be larger than the
// screen.
bool VirtualDisplay::Shows(const Texture& shot) const {
  constexpr int kRounding = 12;
  const std::span<const Bgrx> pixels = Pixels();
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      const Bgrx seen = pixels[y * _width + x];
      const Pixel drawn = shot.At(x, shot.Height() - 1 - y);
      // The limit is on the sum of the three channels: 4 off in each passes, 13 off in one fails.
      if (std::abs(seen.b - drawn.b) + std::abs(seen.g - drawn.g) + std::abs(seen.r - drawn.r) > kRounding) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace tests
