// All the clips that the content asks for. Those that would sound the same are made once.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/bake.h"
#include "tools/bake/sounds/mixdown.h"

namespace bake::sounds {

class ClipList {
 public:
  // `name` is the clip's in the index: "effects/pop".
  void AddSound(const std::string& name, Data resolved, ClipKind kind, Origin origin);
  void AddRecording(const std::string& name, const fs::path& file);
  void AddTune(const std::string& name, const fs::path& file);

  bool Has(const std::string& name) const { return _names.contains(name); }

  void MakeAndPublish(Bake& bake) const;

 private:
  struct Use {
    std::string name;
    Origin origin;
  };

  struct Clip {
    ClipKind kind = ClipKind::Effect;
    std::function<Mixdown(const Studio&)> render;
    std::vector<Use> uses;
  };

  void Add(const std::string& input, Clip clip, const Use& use);
  static void Make(Bake& bake, const std::string& fingerprint, const Clip& clip);

  std::map<std::string, Clip> _clips;  // by fingerprint
  std::set<std::string> _names;
};

}  // namespace bake::sounds
