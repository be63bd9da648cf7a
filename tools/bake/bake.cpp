/*
 * Collects the sources, runs the steps' work on several threads, keeps slow results in a cache
 * folder and fills the output folder with files and an index. Failures do not stop the work: they
 * gather in a set that Finish prints, and the index is written only if there are none. Steps use
 * Make for cached work, AddFile and AddData for output files, and Publish and Find to share
 * entries. One mutex guards the index, the claimed file names and the failures.
 */
#include "tools/bake/bake.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "platform/assets/assets.h"
#include "tools/bake/files.h"

namespace bake {
namespace {

// A name that no other thread or process is using. Work is done there and then renamed into place, so that a bake that
// is killed, or two that share a cache, never leave half a result.
fs::path Unfinished(const fs::path& path) { return Format("{0}.{1}.unfinished", path.string(), gettid()); }

void WriteWhole(const fs::path& file, std::string_view bytes) {
  WriteFile(Unfinished(file), bytes);
  fs::rename(Unfinished(file), file);
}

}  // namespace

Bake::Bake(std::vector<fs::path> sourceFolders, fs::path outputFolder, fs::path cacheFolder)
    : _output(std::move(outputFolder)), _cache(std::move(cacheFolder)) {
  for (const fs::path& folder : sourceFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) _sources.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order, so sorting keeps the steps' input the same from run to
  // run.
  std::sort(_sources.begin(), _sources.end());
  fs::create_directories(_output);
  fs::create_directories(_cache);
}

std::vector<fs::path> Bake::Sources(std::string_view suffix) const {
  std::vector<fs::path> matching = _sources;
  std::erase_if(matching, [&](const fs::path& source) { return !source.native().ends_with(suffix); });
  return matching;
}

std::vector<Data> Bake::ReadAll(std::string_view suffix) {
  const std::vector<fs::path> sources = Sources(suffix);
  std::vector<Data> documents(sources.size());
  // Each call writes only its own slot, so no lock is needed. A source that fails to parse leaves
  // its slot null and is dropped below, as is a document that is itself null.
  InParallel(sources.size(), [&](size_t i) { documents[i] = ReadYaml(sources[i]); });
  std::erase_if(documents, [](const Data& document) { return document.IsNull(); });
  return documents;
}

bool Bake::Try(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Fail(error.what());
    return false;
  }
}

void Bake::Report(Origin origin, std::string_view message) { Fail(ContentError(origin, message).what()); }

void Bake::Fail(const std::string& message) {
  const std::lock_guard lock(_mutex);
  // The set drops repeated messages and sorts them, so the report does not depend on which thread
  // was first.
  _failures.insert(message);
}

void Bake::InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  // Declared after the counter, so the threads are joined before it goes away. The join also means
  // that all calls are done when InParallel returns.
  std::vector<std::jthread> workers;
  // hardware_concurrency may be 0, hence the minimum of one. Three items on eight cores start
  // three workers, and a count of 0 starts none.
  while (workers.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
    workers.emplace_back([&] {
      for (size_t index; (index = next++) < count;) Try([&] { work(index); });
    });
  }
}

fs::path Bake::CachePath(const std::string& fingerprint) const { return _cache / Digest(fingerprint); }
bool Bake::IsCached(const std::string& fingerprint) const { return fs::exists(CachePath(fingerprint)); }

fs::path Bake::Make(const Recipe& recipe) {
  fs::path folder = CachePath(recipe.fingerprint);
  if (fs::exists(folder)) return folder;
  const fs::path workshop = Unfinished(folder);
  // A killed bake may have left a folder under the same thread id, and the recipe is promised an
  // empty one.
  fs::remove_all(workshop);
  fs::create_directory(workshop);
  try {
    recipe.make(workshop);
  } catch (...) {
    fs::remove_all(workshop);
    throw;
  }
  std::error_code madeByAnother;
  // If another thread or process has finished the same recipe meanwhile, the rename fails on its
  // filled folder. That result has the same fingerprint and is used, and the line below removes
  // ours.
  fs::rename(workshop, folder, madeByAnother);
  fs::remove_all(workshop);
  return folder;
}

// Output files are named after their content, so one that exists is right.
bool Bake::ClaimOutput(const std::string& name) {
  const std::lock_guard lock(_mutex);
  // The insertion comes first, so a name is recorded even when its file is there from an earlier
  // bake; otherwise Finish would delete it. Only the first caller gets true, so another may go on
  // while the file is still being written.
  return _outputFiles.insert(name).second && !fs::exists(_output / name);
}

Data Bake::AddFile(const fs::path& fileInCache) {
  // The path within the cache contains the digest of the fingerprint, so it stands for the content
  // without reading the file. Taking it relative to the cache keeps names the same wherever the
  // cache is.
  const std::string name = Digest(fileInCache.lexically_relative(_cache).string()) + fileInCache.extension().string();
  if (ClaimOutput(name)) {
    std::error_code onAnotherDisk;
    // A link shares its bytes with the cache, so changing the output file in place would change
    // the cached result too. Links cannot cross file systems, hence the copy.
    fs::create_hard_link(fileInCache, _output / name, onAnotherDisk);
    if (onAnotherDisk) WriteWhole(_output / name, ReadFile(fileInCache));
  }
  return name;
}

Data Bake::AddData(const Data& data) {
  const std::string bytes = data.Encode();
  const std::string name = Digest(bytes) + ".bin";
  if (ClaimOutput(name)) WriteWhole(_output / name, bytes);
  return name;
}

void Bake::Publish(std::string_view kind, std::string_view name, Data entry, Origin origin) {
  entry.SetOrigin(origin);
  std::unique_lock lock(_mutex);
  const auto [present, isNew] = _index[std::string(kind)].emplace(name, std::move(entry));
  const Origin first = present->second.Where();
  // Report takes the same mutex through Fail and would deadlock if it were still held. The first
  // entry stays in the index; the later one is only reported.
  lock.unlock();
  if (!isNew) Report(origin, Format("the {0} \"{1}\" is also at {2}:{3}", kind, name, first.file, first.line));
}

const Data* Bake::Find(std::string_view kind, std::string_view name) const {
  const std::lock_guard lock(_mutex);
  const auto entries = _index.find(kind);
  if (entries == _index.end()) return nullptr;
  const auto entry = entries->second.find(name);
  // The pointer outlives the lock because map nodes do not move and entries are neither replaced
  // nor erased.
  return entry == entries->second.end() ? nullptr : &entry->second;
}

bool Bake::Finish() {
  // Reads the shared state without the lock, so all work must have ended. After a failure it
  // returns before touching the output, which keeps the previous index and the files it names.
  for (const std::string& failure : _failures) std::fprintf(stderr, "%s\n", failure.c_str());
  if (!_failures.empty()) return false;

  Data index = Data::List();
  for (const auto& [kind, entries] : _index) {
    // A row is the kind followed by name and encoded entry in turn, in the sorted order of the
    // maps, so equal entries give equal bytes.
    Data& row = index.Append(Data::List({kind}));
    for (const auto& [name, entry] : entries) {
      row.Append(name);
      row.Append(entry.Encode());
    }
  }
  // The new index is in place before old files are removed, so a bake killed in between leaves
  // surplus files but no index that names deleted ones.
  WriteWhole(_output / platform::Assets::kIndexFile, index.Encode());
  _outputFiles.emplace(platform::Assets::kIndexFile);

  for (const auto& entry : fs::directory_iterator(_output)) {
    const fs::path extension = entry.path().extension();
    // Only names as long as a digest, or unfinished work, count as the bake's own, so other files
    // in the output folder are left alone.
    const bool isOurs = entry.path().stem().native().size() == Digest("").size() || extension == ".unfinished";
    if (isOurs && !_outputFiles.contains(entry.path().filename())) fs::remove(entry.path());
  }
  return true;
}

}  // namespace bake
