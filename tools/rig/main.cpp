// wardling-rig: shows a rig's animations, or effects, as strips of frames without starting the game.
#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/assets/assets.h"
#include "platform/core/time.h"
#include "platform/engine/engine.h"
#include "platform/scene/component_types.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/rig.h"
#include "platform/skeleton/skeleton.h"
#include "tools/rig/strip_sheet.h"

namespace rig_tool {
namespace {

using namespace platform;

constexpr const char* kUsage =
    R"(usage: wardling-rig RIG OUT.png [--skins A,B|all] [--frames N] [--cell PIXELS] [--bones] [ANIMATION...]
       wardling-rig 'effects/*' OUT.png [--frames N] [--cell PIXELS] [--paper COLOUR]
An animation or effect may hold * and ?. Without any: the rig's own animations.)";

constexpr Color kBoneMark{1, 0, 0.4f, 0.8f};
// Seconds of an effect that a strip shows, and the units that its cells do.
constexpr float kEffectTime = 1.2f;
// Measures 4.4 by 4.4 units, so an effect's cells are square.
constexpr Rect kEffectView{{-2.2f, -2}, {2.2f, 2.4f}};

// No skins means the rig's first one, and no animations means its own. The style's view is left
// open here, because Run can fill it in only once the strips are known. Effects use neither skins,
// animations nor bones.
struct Request {
  std::string subject;
  std::string output;
  std::vector<std::string> animations;
  std::vector<std::string> skins;
  bool bones = false;
  SheetStyle style{.paper = {0.86f, 0.93f, 0.96f, 1}};
};

// Options and names may be mixed. The names keep their order: the subject, the output, then any
// animations.
Request ParseRequest(const std::vector<std::string>& arguments) {
  Request request;
  std::vector<std::string> names;
  for (auto next = arguments.begin(); next != arguments.end(); ++next) {
    const std::string& word = *next;
    if (word == "--bones") {
      request.bones = true;
    } else if (!word.starts_with("--")) {
      names.push_back(word);
    } else if (++next == arguments.end()) {
      throw std::runtime_error(kUsage);
    } else if (word == "--skins") {
      request.skins = Split(*next, ',');
    } else if (word == "--frames" || word == "--cell") {
      (word == "--cell" ? request.style.cell : request.style.frames) = ParseInt(*next).value_or(0);
    } else if (word == "--paper" && Color::Parse(*next)) {
      request.style.paper = *Color::Parse(*next);
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  // An unreadable --frames or --cell was stored as 0 and is refused here along with real zeros and
  // negatives.
  if (names.size() < 2 || request.style.cell < 1 || request.style.frames < 1) throw std::runtime_error(kUsage);
  request.subject = names[0];
  request.output = names[1];
  request.animations.assign(names.begin() + 2, names.end());
  return request;
}

std::vector<std::string> Matching(const std::string& pattern, std::vector<std::string> names) {
  std::erase_if(names, [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) != 0; });
  if (names.empty()) throw std::runtime_error(Format("nothing is called \"{0}\"", pattern));
  return names;
}

// The last frame is the very end, which is where a one-shot stays.
float ShareAt(int index, int frames) {
  // Of 8 frames, index 0 gives 0 and index 7 gives 1. A single frame shows the start, which also
  // avoids dividing by zero.
  return frames == 1 ? 0 : static_cast<float>(index) / static_cast<float>(frames - 1);
}

Skeleton& AddFrozen(Node& parent, const Rig& rig, const std::string& skin, const std::string& animation, float share) {
  const Ref<Skeleton> skeleton = parent.AddChild("Rig")->Add<Skeleton>();
  skeleton->SetRig(rig.Name());
  skeleton->SetSkin(skin);
  // The share becomes a moment of the animation: 0.5 of a 2 second animation sets the time to 1.
  // An empty name plays nothing.
  if (!animation.empty()) skeleton->Play(animation).SetTime(share * skeleton->Duration(animation));
  return *skeleton;
}

// The skin is named only when the rig has several. Length and cues are added only when the rig
// knows the animation, which it may not for the nameless strip.
std::string Caption(const Rig& rig, const std::string& skin, const std::string& animation) {
  std::string caption = rig.Skins().size() > 1 ? Format("{0}: {1}", skin, animation) : animation;
  if (const Motion* motion = rig.Animation(animation)) {
    // Adds a half and truncates, which rounds to hundredths for times of zero or more: 1.236
    // becomes 123.6, then 124.1, then 1.24.
    const auto rounded = [](float seconds) { return static_cast<float>(static_cast<int>(seconds * 100 + 0.5f)) / 100; };
    caption += Format("   {0} s", rounded(motion->length));
    for (const auto& [time, name] : motion->cues) caption += Format("   {0} at {1}", name, rounded(time));
  }
  return caption;
}

// Makes one strip for each pair of animation and skin, with all skins of an animation next to each
// other. An animation that matches two patterns appears twice.
std::vector<Strip> RigStrips(const Rig& rig, const Request& request) {
  std::vector<std::string> animations;
  for (const std::string& pattern : request.animations) {
    for (const std::string& name : Matching(pattern, rig.AnimationNames())) animations.push_back(name);
  }
  if (animations.empty()) animations = rig.OwnAnimations();
  // A rig without animations still gets one strip, with nothing played on it.
  if (animations.empty()) animations = {""};
  std::vector<std::string> skins = request.skins;
  if (skins.empty()) skins = {rig.Skins().front()};
  // "all" counts only as the first skin in the list.
  if (skins.front() == "all") skins = rig.Skins();

  std::vector<Strip> strips;
  for (const std::string& animation : animations) {
    for (const std::string& skin : skins) {
      // Skin and animation are copied because the strip outlives the loop. The rig and the request
      // are held by reference and must last until the strips have been drawn.
      const auto fill = [&rig, &request, skin, animation](Object& cell, int index) {
        Skeleton& skeleton = AddFrozen(cell, rig, skin, animation, ShareAt(index, request.style.frames));
        for (const Rig::Joint& joint : rig.Bones()) {
          // Bones are read after AddFrozen has set the time, so the marks belong to this frame's
          // pose.
          if (request.bones) AddMark(cell, skeleton.FindBone(joint.name).Matrix().origin, 0.06f, kBoneMark);
        }
      };
      // Matching also serves as a check: an unknown skin throws here, before anything is drawn.
      strips.push_back({Caption(rig, Matching(skin, rig.Skins()).front(), animation), fill});
    }
  }
  return strips;
}

// One view for all strips, so that sizes compare.
Rect ViewOf(const std::vector<Strip>& strips, int frames) {
  constexpr Vec2 kMargin{0.08f, 0.08f};
  const Ref<Object> trial = Object::Create("Trial");
  for (const Strip& strip : strips) {
    // Every frame of every strip is put on the same trial object, and the view then grows around
    // all the skeletons.
    for (int index = 0; index < frames; ++index) strip.fill(*trial, index);
  }
  Rect view;
  for (const Ref<Skeleton>& skeleton : trial->GetAllInChildren<Skeleton>()) {
    view = view.Including(skeleton->LocalBounds().min).Including(skeleton->LocalBounds().max);
  }
  // Takes the trial out of the scene before the pages are photographed.
  trial->SetActive(false);
  return {view.min - kMargin, view.max + kMargin};
}

// Wakes an effect just so long before the picture is taken that it has its frame's age then.
class Fuse : public Component {
 public:
  void Light(const std::string& prefab, float age) {
    // With the picture at 1.2 seconds, an age of 0.3 waits 0.9. The name is captured by value
    // because the callback runs long after this call has returned.
    After(kEffectTime - age, [this, prefab] { Instantiate(Prefab(prefab), this)->SetActive(true); });
  }
};

std::vector<Strip> EffectStrips(const Request& request) {
  std::vector<Strip> strips;
  for (const std::string& name : Matching(request.subject, Assets::Names("prefab"))) {
    const auto fill = [name, frames = request.style.frames](Object& cell, int index) {
      // Closer together at the start, where most happens.
      const float share = ShareAt(index + 1, frames + 1);
      // With 8 frames the shares run from 1/8 to 1. The first gives an age of about 0.08 seconds,
      // the fourth 0.45 and the last the full 1.2.
      cell.Add<Fuse>()->Light(name, kEffectTime * share * (1 + share) / 2);
    };
    strips.push_back({name, fill});
  }
  return strips;
}

// A subject that names a rig is drawn as one; anything else is taken as a pattern for prefabs. The
// view can be measured only after the strips exist, since measuring runs their fill functions.
void Run(Request request) {
  ComponentTypes types;
  AddPlatformComponents(types);
  Engine engine({}, types);
  const std::shared_ptr<const Rig> rig = Rig::Find(request.subject);
  const std::vector<Strip> strips = rig ? RigStrips(*rig, request) : EffectStrips(request);
  request.style.view = rig ? ViewOf(strips, request.style.frames) : kEffectView;
  // Rig poses are already set to their moment and need no steps. Effects must live through the
  // whole effect time, 72 steps at 60 frames a second.
  const int steps = rig ? 0 : static_cast<int>(kEffectTime * Time::kFrameRate);
  const auto settle = [&] {
    for (int step = 0; step < steps; ++step) engine.Step(1.f / Time::kFrameRate);
  };
  for (const std::string& file : SaveStrips(strips, request.style, request.output, settle)) std::puts(file.c_str());
}

}  // namespace
}  // namespace rig_tool

int main(int argc, char** argv) try {
  rig_tool::Run(rig_tool::ParseRequest({argv + 1, argv + argc}));
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 2;
}
