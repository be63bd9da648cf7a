/*
 * Checks the object tree through world positions, copies and error messages. Objects are built
 * from scene text, changed through handles, and then measured or looked up again. The copy test
 * covers both sides of a reference: a target inside the original is replaced by its counterpart,
 * and one outside stays as it was.
 */
#include "tests/platform/scene/probe.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(SceneTest, ANewParentKeepsTheWorldPose) {
  const char* const kParents[] = {
      "{at: [3, -1], scale: 0.5, rotation: 40}",
      "{at: [1, 2], scale: [-2, 2], rotation: -25}",
      "{at: [-4, 0, 2], turn: 180, rotation: 10}",
  };
  const Ref<Object> thing = Add("/Thing: {at: [1, 1, 1], scale: [1.5, 0.5], rotation: 30}");
  // A point away from the origin shows errors in rotation, scale and mirroring that the object's
  // position alone would hide.
  const Vec3 corner = thing->ToWorld({1, 2});
  for (const char* parent : kParents) {
    // The thing moves straight from one parent to the next, so the mirrored and turned parents
    // must also be undone correctly.
    thing->SetParent(Add(Format("/Parent: {0}", parent)));
    EXPECT_LT(Distance(thing->ToWorld({1, 2}), corner), 1e-4f) << parent;
  }
  thing->SetParent(nullptr);
  EXPECT_LT(Distance(thing->ToWorld({1, 2}), corner), 1e-4f);
}

TEST_F(SceneTest, AScaleOfZeroLosesNothing) {
  const Ref<Object> parent = Add("/Parent: {scale: 0, at: [1, 0], /Child: {at: [2, 0]}}");
  const Ref<Object> child = parent->Child(0);
  // Under a scale of 0 no local position can reach (5, 5). The child keeps its local (2, 0), and
  // with the parent at 1 and scale 1 that gives (3, 0).
  child->SetPosition({5, 5});
  parent->SetScale(1);
  EXPECT_EQ(child->Position(), Vec3(3, 0));
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndOutAsBefore) {
  Add(R"(
    /Outside:
    /Original:
      Probe: {count: 3, mood: Cross, peer: "Inner#2", links: [[Inner, 0.5], {to: /Outside}]}
      /Inner: {active: false, Probe: 1, Probe#2: 2})");
  // Changed after loading, so the copy must take the live value 4 and not the 3 from the text.
  Find<Probe>("Original")->count = 4;
  const Ref<Probe> copy = InstantiateAt(Find<Probe>("Original"), {2, 3});
  EXPECT_EQ(copy->count, 4);
  EXPECT_EQ(copy->mood, Probe::Mood::Cross);
  EXPECT_EQ(copy->Position(), Vec3(2, 3));
  EXPECT_TRUE(copy->peer == copy->Child(0)->GetAll<Probe>().at(1));
  EXPECT_TRUE(copy->links.at(0).to == copy->Child(0));
  EXPECT_TRUE(copy->links.at(1).to == Find("Outside"));
  // The plain search skips the inactive Inner and its two probes; Search::All counts them too.
  EXPECT_EQ(copy->GetAllInChildren<Probe>().size(), 1);
  EXPECT_EQ(copy->GetAllInChildren<Probe>(Search::All).size(), 3);
}

TEST_F(SceneTest, MistakesInContentNameTheirLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"Porbe:", "test.yaml:2: Porbe: unknown component"},
      {"Probe: {cuont: 1}", "test.yaml:2: cuont: unknown field"},
      {"Probe: {count: many}", "test.yaml:2: count: expected a whole number"},
      {"Probe: {mood: Glum}", "test.yaml:2: mood: Mood has no value"},
      {"Probe: {peer: Nobody}", "test.yaml:2: peer: there is no \"Nobody\""},
      {"Probe: {peer: \"prefab:nothing\"}", "test.yaml:2: peer: there is no"},
      {"at: 3", "test.yaml:2: at: expected [x, y]"},
  };
  for (const auto& [line, error] : kCases) {
    Add(Format("/A:\n  {0}", line));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
  }
}

}  // namespace
}  // namespace tests
