/*
 * Compiles short YAML scenes against a fixed set of prefabs and checks either the compiled data or
 * the line and text of the error. Compile takes a new SceneCompiler each time and hands it the
 * prefabs before the scene that refers to them.
 */
#include "tools/bake/scenes/scene_compiler.h"

#include <gmock/gmock.h>

#include "tools/bake/files.h"

namespace bake {
namespace {

// A parameter with a null default, such as name, has to be given, while size falls back to 1. The
// prefab loop contains itself, which is an error only once a scene uses it.
constexpr const char* kPrefabs = R"(
crab:
  params: {size: 1, name: ~}
  scale: $size
  Shell: {colour: red, owner: $name}
  /Claw_$i: {each: {i: 0..1}, Pinch: $item}
  /Hat:
loop: {/Inner: {prefab: loop}}
)";

Data Compile(const std::string& scene) {
  SceneCompiler compiler;
  compiler.AddPrefabs(ParseYaml(kPrefabs, "prefabs.yaml"));
  return compiler.CompileScene(ParseYaml(scene, "scene.yaml"));
}

TEST(SceneCompilerTest, RepeatsPrefabsAndOverridesThem) {
  const Data scene = Compile(R"(
    /$child_crab:
      each: [tom, bell]
      prefab: crab
      with: {name: $child}
      without: [/Hat]
      Shell: {colour: blue}
      /Claw_1: {active: false}
      /Unwanted: {if: false})");
  // Claw_1 keeps the Pinch of the prefab and gains active: false, while Hat and Unwanted are gone.
  // Nothing defines $item, so it stays as plain text.
  const Data expected = ParseYaml(R"(
    bell_crab:
      name: bell_crab
      scale: 1
      components: {Shell: {fields: [{colour: blue, owner: bell}]}}
      children:
        Claw_0: {name: Claw_0, components: {Pinch: {fields: [$item]}}}
        Claw_1: {name: Claw_1, components: {Pinch: {fields: [$item]}}, active: false})",
                                  "expected.yaml");
  EXPECT_EQ(scene["children"].Size(), 2);
  EXPECT_EQ(scene["children"]["bell_crab"].Fingerprint(), expected["bell_crab"].Fingerprint());
}

TEST(SceneCompilerTest, MistakesNameTheirLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"/A: [", "scene.yaml:2:"},
      {"/First:", "scene.yaml:2: \"/First\" stands here twice"},
      {"/A: {position: [1, 2]}", "scene.yaml:2: position: unknown property"},
      {"/A: {prefab: lobster}", "scene.yaml:2: prefab: there is no prefab"},
      {"/A: {prefab: crab}", "scene.yaml:2: prefab: crab needs `with: {name: ...}`"},
      {"/A: {prefab: crab, with: {nmae: x}}", "scene.yaml:2: nmae: crab has no such parameter"},
      {"/A: {prefab: crab, with: {name: x}, /Leg/Toe: }", "scene.yaml:2: /Leg/Toe: there is no \"Leg\""},
      {"/A: {prefab: loop}", "a prefab contains itself"},
  };
  for (const auto& mistake : kCases) {
    EXPECT_THAT([&] { Compile(Format("/First:\n{0}", mistake.first)); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace bake
