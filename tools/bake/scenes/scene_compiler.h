// Turns scene and prefab sources into the plain trees that the game builds: prefabs, overrides and repeats are resolved
// here. Whether components, fields and references exist is for wardling-check-content, which knows the game's types.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/bake.h"

namespace bake {

class SceneCompiler {
 public:
  // Takes the prefabs of one *.prefabs.yaml.
  void AddPrefabs(const Data& document);

  // Those that the game can make by themselves: not the partial ones, nor those with a parameter that has no default.
  std::vector<const Data*> WholePrefabs() const;

  Data CompilePrefab(const Data& prefab) const;
  Data CompileScene(const Data& objects) const;

 private:
  void Apply(const Data& source, Data& object, int depth) const;
  void ApplyPrefab(const Data& name, const Data& arguments, Data& object, int depth) const;
  void ApplyChild(const Data& source, Data& parent, int depth) const;

  std::map<std::string, Data, std::less<>> _prefabs;
};

void BakeScenes(Bake& bake);

}  // namespace bake
