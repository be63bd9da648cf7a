/*
 * Lays sources over one another until only a plain tree of objects, components and children is
 * left. `Apply` puts one body onto an object and goes back into itself through `ApplyPrefab` and
 * `ApplyChild`; whatever is laid later overrides what is there. All prefabs must be added before
 * anything is compiled, since they may use one another across files and the parallel jobs only
 * read the shared map.
 */
#include "tools/bake/scenes/scene_compiler.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "tools/bake/variables.h"

namespace bake {
namespace {

// Counts steps into prefabs and into children alike, so it also limits how deep an honest tree may
// nest.
constexpr int kMaxDepth = 64;

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Creates a missing key as an empty value, so that calls can be chained down a path that does not
// exist yet.
Data& Entry(Data& map, std::string_view key) {
  Data* present = map.Lookup(key);
  return present ? *present : map.Set(key, {});
}

// A component's values are a list of layers, to be read in order: only two maps can be merged without knowing the
// component's fields.
void ApplyComponent(Data values, Data& object) {
  Data& component = Entry(Entry(object, "components"), values.Key());
  if (component.Where().file.empty()) component.SetOrigin(values.Where());
  // Taken out before the merge, because it belongs to the component itself and must not end up
  // among its fields.
  if (Data enabled = values.Remove("enabled")) component.Set("enabled", std::move(enabled));
  Data& layers = Entry(component, "fields");
  // Two maps in a row become one layer, with the later one merged over the earlier. A map, a list
  // and another map stay three layers, since only the last layer is ever merged into.
  if (layers.Size() > 0 && layers.Items().back().IsMap() && values.IsMap()) {
    Merge(layers.Items().back(), values);
  } else if (values) {
    layers.Append(std::move(values));
  }
}

void TakeAway(const Data& names, Data& object) {
  if (names && !names.IsList()) names.Fail("expected a list");
  for (const Data& name : names) {
    const bool isChild = name.AsText().starts_with('/');
    if (!Entry(object, isChild ? "children" : "components").Remove(name.AsText().substr(isChild ? 1 : 0))) {
      name.Fail(Format("there is no {0} to do without", name.AsText()));
    }
  }
}

}  // namespace

void SceneCompiler::AddPrefabs(const Data& document) {
  for (const Data& prefab : ExpandEach(document)) {
    const auto [present, isNew] = _prefabs.emplace(prefab.Key(), prefab);
    if (!isNew) prefab.Fail(Format("there is one of this name in {0}", present->second.Where().file));
  }
}

// The pointers lead into `_prefabs`, so no prefab may be removed while they are in use.
std::vector<const Data*> SceneCompiler::WholePrefabs() const {
  std::vector<const Data*> whole;
  for (const auto& [name, prefab] : _prefabs) {
    const Data& params = prefab["params"];
    // A parameter written without a value has no default.
    const bool needsArguments = std::any_of(params.begin(), params.end(), std::mem_fn(&Data::IsNull));
    if (!needsArguments && !(prefab["partial"] && prefab["partial"].AsBool())) whole.push_back(&prefab);
  }
  return whole;
}

Data SceneCompiler::CompilePrefab(const Data& prefab) const {
  const std::string& name = prefab.Key();
  // "props/crate" becomes "crate". Without a slash, `rfind` gives npos, which wraps to 0 when 1 is
  // added, and the whole name is kept.
  Data object = Data::Map({{"name", name.substr(name.rfind('/') + 1)}});
  ApplyPrefab(name, {}, object, 0);
  return object;
}

Data SceneCompiler::CompileScene(const Data& objects) const {
  Data scene = Data::Map();
  Apply(objects, scene, 0);
  // The scene itself is not an object, but `Apply` accepts components at any level, so they are
  // refused here.
  for (const Data& component : scene["components"]) component.Fail("a component needs an object; a name begins with /");
  return scene;
}

// The order settles who wins: prefabs in their listed order, then `without`, then the body's own
// keys. A body can thus drop a prefab's component and write a fresh one under the same name.
void SceneCompiler::Apply(const Data& source, Data& object, int depth) const {
  if (depth > kMaxDepth) source.Fail("a prefab contains itself");
  const Data body = ExpandEach(source);
  const Data& bases = body["prefab"];
  if (!bases && body["with"]) body["with"].Fail("there is no prefab to give these to");
  if (bases.IsScalar()) ApplyPrefab(bases, body["with"], object, depth);
  for (const Data& base : bases) ApplyPrefab(base, body["with"], object, depth);
  TakeAway(body["without"], object);

  for (const Data& entry : body) {
    const std::string& key = entry.Key();
    if (key.starts_with('/')) {
      ApplyChild(entry, object, depth);
    } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
      ApplyComponent(entry, object);
    } else if (IsOneOf(key, {"name", "at", "scale", "rotation", "turn", "active"})) {
      object.Set(key, entry);
    } else if (!IsOneOf(key, {"prefab", "with", "without", "if"})) {
      entry.Fail("unknown property; a child's name begins with /");
    }
  }
}

void SceneCompiler::ApplyPrefab(const Data& name, const Data& arguments, Data& object, int depth) const {
  const auto found = _prefabs.find(name.AsText());
  if (found == _prefabs.end()) name.Fail(Format("there is no prefab \"{0}\"", name.AsText()));
  // Works on a copy, because the stored prefab is shared by all its uses. `params` and `partial`
  // have to go, or `Apply` would report them as unknown properties.
  Data prefab = found->second;
  const Data params = prefab.Remove("params");
  prefab.Remove("partial");

  for (const Data& argument : arguments) {
    if (!params.Lookup(argument.Key())) argument.Fail(Format("{0} has no such parameter", name.AsText()));
  }
  Variables variables;
  for (const Data& param : params) {
    const Data* argument = arguments.Lookup(param.Key());
    if (!argument && !param) name.Fail(Format("{0} needs `with: {{1}: ...}`", name.AsText(), param.Key()));
    // A default may use the parameters before it.
    Data value = argument ? *argument : Substitute(param, variables);
    variables[param.Key()] = std::move(value);
  }
  Apply(Substitute(prefab, variables), object, depth + 1);
}

void SceneCompiler::ApplyChild(const Data& source, Data& parent, int depth) const {
  // A child that is not wanted is skipped whole; one of that name from a prefab stays as it was.
  if (const Data& wanted = source["if"]; wanted && !wanted.AsBool()) return;
  // `/door/handle` gives the steps "door" and "handle". The door must exist already, while the
  // handle is created if it is missing.
  const std::vector<std::string> steps = platform::Split(source.Key().substr(1), '/');
  Data* object = &parent;
  for (const std::string& step : steps) {
    Data& children = Entry(*object, "children");
    object = children.Lookup(step);
    if (object) continue;
    // A longer path reaches into a prefab, where a name that is not there is a slip.
    if (&step != &steps.back()) source.Fail(Format("there is no \"{0}\" on this path", step));
    if (step.empty() || step.find('$') != std::string::npos) source.Fail("not a name; is an `each` missing?");
    object = &children.Set(step, Data::Map({{"name", step}}));
  }
  Apply(source, *object, depth + 1);
}

void BakeScenes(Bake& bake) {
  SceneCompiler compiler;
  for (const Data& document : bake.ReadAll(".prefabs.yaml")) bake.Try([&] { compiler.AddPrefabs(document); });

  const std::vector<const Data*> prefabs = compiler.WholePrefabs();
  bake.InParallel(prefabs.size(), [&](size_t i) {
    const Data& prefab = *prefabs[i];
    bake.Publish("prefab", prefab.Key(), bake.AddData(compiler.CompilePrefab(prefab)), prefab.Where());
  });

  // A scene marked `instead` takes the place of the one of the same name in another source folder.
  std::vector<Data> scenes = bake.ReadAll(".scene.yaml");
  const auto isInstead = [](const Data& scene) { return scene["instead"] && scene["instead"].AsBool(); };
  // Names are collected in a pass of their own, because the scene to be replaced may come before
  // its replacement.
  std::set<std::string> replaced;
  for (const Data& scene : scenes) {
    if (isInstead(scene)) replaced.insert(scene.Require("scene").AsText());
  }
  std::erase_if(scenes, [&](const Data& scene) {
    return !isInstead(scene) && replaced.contains(scene.Require("scene").AsText());
  });
  bake.InParallel(scenes.size(), [&](size_t i) {
    // Copied, since the next line removes the original. `scene` and `instead` would be unknown
    // properties to `Apply`.
    const Data name = scenes[i].Require("scene");
    scenes[i].Remove("scene");
    scenes[i].Remove("instead");
    bake.Publish("scene", name.AsText(), bake.AddData(compiler.CompileScene(scenes[i])), name.Where());
  });
}

}  // namespace bake
