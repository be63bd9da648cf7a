/*
 * Gathers the entries of all *.rig.yaml files, joins each rig with those it extends, and publishes
 * the flattened results. The steps must stay in this order: a rig may extend one from a file read
 * later, so nothing is resolved until the entries are all added. Resolving fills one shared cache
 * and runs before the parallel part, which only reads sources that are already finished.
 */
#include "tools/bake/rigs/rig_compiler.h"

#include <map>
#include <optional>
#include <set>

#include "platform/render/atlas_page.h"
#include "platform/skeleton/rig.h"
#include "tools/bake/bake.h"
#include "tools/bake/rigs/repeats.h"
#include "tools/bake/rigs/rig_source.h"

namespace bake {
namespace {

// All rigs as written; each is joined with its bases once.
class RigLibrary {
 public:
  void Add(const Data& entry) {
    if (!entry.IsMap()) entry.Fail("expected a rig");
    for (Repeat& rig : RepeatEntry(entry, entry["each"] ? Repeats(entry["each"]) : std::vector<Variables>{})) {
      if (!_written.emplace(rig.key, std::move(rig.value)).second) {
        entry.Fail(Format("there is another rig \"{0}\"", rig.key));
      }
    }
  }

  const std::map<std::string, Data>& Written() const { return _written; }

  // Joins depth first: the bases in their written order, then the rig's own lines. `heirs` is
  // passed by value, so it holds just the path down to this rig. Two bases may therefore share an
  // ancestor, while `a` extending `b` extending `a` fails at the second `a`.
  const RigSource& Resolve(const std::string& name, Origin origin, std::set<std::string> heirs = {}) {
    if (const auto done = _resolved.find(name); done != _resolved.end()) return done->second;
    const auto written = _written.find(name);
    if (written == _written.end()) throw ContentError(origin, Format("there is no rig \"{0}\"", name));
    if (!heirs.insert(name).second) throw ContentError(origin, Format("{0} extends itself", name));

    RigSource source;
    const Data& bases = written->second["extends"];
    for (const Data& base : bases.IsScalar() ? std::vector<Data>{bases} : bases.Items()) {
      source.Inherit(Resolve(base.AsText(), base.Where(), heirs));
    }
    source.Read(name, written->second);
    // A std::map does not move its elements, so this reference, and the pointer that a Job keeps,
    // survive later insertions.
    return _resolved.emplace(name, std::move(source)).first->second;
  }

 private:
  std::map<std::string, Data> _written;
  std::map<std::string, RigSource> _resolved;
};

struct Job {
  std::string name;
  Origin origin;
  const RigSource* source;
};

void Compile(Bake& bake, const Job& job) {
  const Data flat = job.source->Flatten(
      [&](const std::string& sprite) { return bake.Find(platform::kSpriteKind, sprite) != nullptr; });
  platform::Rig(job.name, flat, platform::Rig::Sprites::kSkip).Check();
  bake.Publish("rig", job.name, bake.AddData(flat), job.origin);
}

}  // namespace

void BakeRigs(Bake& bake) {
  RigLibrary library;
  for (const Data& file : bake.ReadAll(".rig.yaml")) {
    if (file && !file.IsMap()) bake.Report(file.Where(), "expected rigs by name");
    for (const Data& entry : file) bake.Try([&] { library.Add(entry); });
  }
  std::vector<Job> jobs;
  for (const auto& written : library.Written()) {
    const Origin origin = written.second.Where();
    bake.Try([&] { jobs.push_back({written.first, origin, &library.Resolve(written.first, origin)}); });
  }
  bake.InParallel(jobs.size(), [&](size_t index) { Compile(bake, jobs[index]); });
}

}  // namespace bake
