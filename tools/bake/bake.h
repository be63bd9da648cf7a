// What every step of the bake works with: the sources, a cache of slow work, and the index that the game will read.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/data.h"

namespace bake {

namespace fs = std::filesystem;
using platform::ContentError;
using platform::Data;
using platform::Format;
using platform::Origin;

// Slow work whose result depends on nothing but its fingerprint.
struct Recipe {
  std::string fingerprint;  // all of its input, and a version word to change with the code that makes it
  std::function<void(const fs::path& folder)> make;  // fills an empty folder, on any thread; throws on failure
};

// Safe to use from several threads.
class Bake {
 public:
  Bake(std::vector<fs::path> sourceFolders, fs::path outputFolder, fs::path cacheFolder);

  // Every source whose name ends so (".svg", ".rig.yaml"), sorted.
  std::vector<fs::path> Sources(std::string_view suffix) const;

  // Those sources parsed as YAML. One that does not parse is reported and left out.
  std::vector<Data> ReadAll(std::string_view suffix);

  // Runs `work`; what it throws is reported and the bake goes on, to fail at its end. False when it threw.
  bool Try(const std::function<void()>& work);
  void Report(Origin origin, std::string_view message);

  // Calls `work` with 0 to count - 1 on all cores, each call as by Try.
  void InParallel(size_t count, const std::function<void(size_t)>& work);

  // The folder with the recipe's result, which is made only if the cache lacks it.
  fs::path Make(const Recipe& recipe);
  bool IsCached(const std::string& fingerprint) const;

  // Puts a file into the output. The value goes into an entry, where the game hands it to Assets::PathOf or ReadData.
  Data AddFile(const fs::path& fileInCache);
  Data AddData(const Data& data);

  // Enters something into the index; keep entries small. A name that is taken is reported at `origin`.
  void Publish(std::string_view kind, std::string_view name, Data entry, Origin origin);

  // What earlier steps published, or null.
  const Data* Find(std::string_view kind, std::string_view name) const;

  // Writes the index and clears out what is no longer used. False when anything was reported.
  bool Finish();

 private:
  void Fail(const std::string& message);
  fs::path CachePath(const std::string& fingerprint) const;
  bool ClaimOutput(const std::string& name);

  std::vector<fs::path> _sources;
  fs::path _output, _cache;

  mutable std::mutex _mutex;
  std::map<std::string, std::map<std::string, Data, std::less<>>, std::less<>> _index;
  std::set<std::string> _outputFiles, _failures;
};

}  // namespace bake
