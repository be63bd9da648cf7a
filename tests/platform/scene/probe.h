// A component that tells what happens to it.
#pragma once

#include <functional>

#include "platform/scene/fields.h"
#include "tests/support/game_test.h"

namespace tests {

// Emits a trace record from each lifecycle hook, with its object's name, so that tests can compare
// the order as plain text. Its described fields cover a number, an enum, a handle and a list of
// structs, which lets scene text and copying be tested on one component. SceneTest registers the
// type, creates probes and reads the hooks back.
class Probe : public Component {
 public:
  enum class Mood { None = -1, Calm, Cross };

  struct Link {
    Ref<Object> to;
    float weight = 0;

    void Describe(Fields& fields) {
      fields("to", to);
      fields("weight", weight);
    }
  };

  void Describe(Fields& fields) override {
    fields("count", count);
    fields("mood", mood);
    fields("peer", peer);
    fields("links", links);
  }

  int count = 0;
  Mood mood = Mood::None;
  Ref<Probe> peer;
  std::vector<Link> links;
  std::function<void()> onFrame;

 protected:
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnFirstFrame() override { Tell("first"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
  void OnFrame() override {
    if (onFrame) onFrame();
  }

 private:
  void Tell(std::string_view hook) const { Trace::Emit("hook", {{"what", Format("{0} {1}", Name(), hook)}}); }
};

class SceneTest : public GameTest {
 protected:
  SceneTest() { types.Add<Probe>(); }

  // The hooks since the last call.
  std::vector<std::string> Hooks() {
    std::vector<std::string> hooks = Seen("hook", "what");
    // Drops records of all kinds, so anything else a test wants from the trace must be read before
    // this call.
    records.clear();
    return hooks;
  }

  static Ref<Probe> NewProbe() { return Object::Create("probe")->Add<Probe>(); }
};

}  // namespace tests
