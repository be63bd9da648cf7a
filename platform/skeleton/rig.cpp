/*
 * Turns baked rig data into bones, skins, blinks and motions that skeletons share, and keeps
 * loaded rigs by name. The constructor reads bones, blinks and the two standing motions at once;
 * other animations are composed on demand and cached in mutable maps, even through a const rig.
 * Names resolve to indexes into the baked lists, and later definitions hide earlier ones of the
 * same name. A skeleton starts from the rest pose, lays its tracks on it, and has the habits
 * applied last.
 */
#include "platform/skeleton/rig.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/assets/assets.h"
#include "platform/core/service.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/channel_reader.h"
#include "platform/skeleton/motion_reader.h"

namespace platform {
namespace {

struct LoadedRigs {
  std::map<std::string, std::shared_ptr<const Rig>, std::less<>> byName;
  // The scene that was running when they were last looked over.
  std::string scene;
};

// Seconds. Uneven gaps, one of them a double blink, so that it does not look like clockwork.
constexpr double kBlinkCycle = 13.1;
constexpr double kBlinkTimes[] = {2.6, 6.1, 6.45, 9.2, 12.9};
constexpr double kBlinkLength = 0.12;

bool IsBlinking(double clock) {
  // A clock of 19.3 wraps to 6.2, which lies between 6.1 and 6.22, so the eyes are shut. The last
  // blink is over at 13.02, before the cycle ends, so none has to carry over into the next.
  const double time = std::fmod(clock, kBlinkCycle);
  return std::any_of(std::begin(kBlinkTimes), std::end(kBlinkTimes),
                     [time](double start) { return time >= start && time < start + kBlinkLength; });
}

// Baked pixels count y downwards and the world counts it upwards, hence the minus. Turns are
// negated in ReadJoint for the same reason.
Vec2 FromPixels(Vec2 pixels) { return Vec2{pixels.x, -pixels.y} / kPixelsPerUnit; }

Rig::Attachment ReadAttachment(const Data& baked, Rig::Sprites sprites) {
  Rig::Attachment attachment;
  for (const Data& name : baked["names"]) attachment.names.push_back(name.AsText());
  for (const Data& sprite : baked["sprites"]) {
    const bool load = sprites == Rig::Sprites::kLoad && !sprite.AsText().empty();
    // An empty sprite still takes its place, because the position in this list is the skin's
    // index.
    attachment.sprites.push_back(load ? Sprite::Named(sprite.AsText()) : Sprite());
  }
  return attachment;
}

Rig::Joint ReadJoint(const Data& baked, Rig::Sprites sprites) {
  Rig::Joint joint;
  joint.name = baked.Key();
  joint.placement = {FromPixels(baked["at"].AsVec2()), -baked["turn"].AsFloat(), baked["scale"].AsVec2()};
  joint.spriteToBone.xAxis.x = baked["flip"].AsBool() ? -1 : 1;
  // The flip must be set first: the offset goes through it, so a sprite 10 pixels to the right of
  // its bone lands 10 to the left when flipped.
  joint.spriteToBone.origin = joint.spriteToBone.ApplyToVector(FromPixels(baked["spriteAt"].AsVec2()));
  joint.color = baked["color"].AsColor();
  joint.bend = ChannelReader::ReadBend(baked["bend"].AsText(), baked.Where());
  if (baked["mirrored"].AsBool()) joint.bend = Mirrored(joint.bend);
  for (const Data& attachment : baked["attachments"]) joint.attachments.push_back(ReadAttachment(attachment, sprites));
  for (const Data& shown : baked["shown"]) joint.shown.push_back(shown.AsBool());
  return joint;
}

template <class T>
int IndexIn(const std::vector<T>& items, std::string_view name) {
  const auto found = std::find(items.begin(), items.end(), name);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

// The bones have to be in place before the blinks and motions, whose readers are handed this
// unfinished rig to look names up in.
Rig::Rig(std::string name, Data baked, Sprites sprites) : _name(std::move(name)), _baked(std::move(baked)) {
  for (const Data& skin : _baked["skins"]) _skins.push_back(skin.AsText());
  ReadBones(sprites);
  ReadBlinks(_baked["blink"]);
  _rest = MotionReader(*this).Read(_baked["rest"]);
  _always = MotionReader(*this).Read(_baked["always"]);
}

std::shared_ptr<const Rig> Rig::Find(std::string_view name) {
  auto& loaded = Service<LoadedRigs>().byName;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const Data* file = Assets::Find("rig", name);
  if (!file) return nullptr;
  // A rig whose constructor throws is never stored, so the next call reads it again.
  auto rig = std::make_shared<const Rig>(std::string(name), Assets::ReadData(*file), Sprites::kLoad);
  return loaded.emplace(name, std::move(rig)).first->second;
}

// The frame after a scene has replaced another, the old one's objects are gone.
void Rig::ForgetUnused() {
  LoadedRigs& loaded = Service<LoadedRigs>();
  if (loaded.scene == Scenes::ActiveName()) return;
  loaded.scene = Scenes::ActiveName();
  // A count of 1 means that only this map still holds the rig. The sweep runs once for each change
  // of scene name, so a rig let go later stays until the next change.
  std::erase_if(loaded.byName, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Rig::ReadBones(Sprites sprites) {
  const Data& bones = _baked["bones"];
  for (const Data& bone : bones) {
    _boneIndex.emplace(bone.Key(), static_cast<int>(_bones.size()));
    _bones.push_back(ReadJoint(bone, sprites));
  }
  // Parents need a second pass, since bones are listed in drawing order and a parent may come
  // after its child.
  for (std::size_t index = 0; index < _bones.size(); ++index) {
    const std::string& parent = bones.At(index)["parent"].AsText();
    if (parent.empty()) continue;
    _bones[index].parent = BoneIndex(parent);
    if (_bones[index].parent == kNoBone) bones.At(index).Fail(Format("there is no bone \"{0}\"", parent));
  }
  for (int bone = 0; bone < static_cast<int>(_bones.size()); ++bone) AppendWithParents(bone, 0);
}

// Adds a bone after its ancestors, once. If bone 0 hangs on bone 1, the order becomes 1, 0. A
// chain without a loop cannot be longer than the number of bones, so a greater depth proves a
// loop, which would otherwise recurse without end.
void Rig::AppendWithParents(int bone, std::size_t depth) {
  if (bone == kNoBone || std::count(_parentsFirst.begin(), _parentsFirst.end(), bone)) return;
  if (depth > _bones.size()) _baked["bones"].At(bone).Fail("this bone is its own ancestor");
  AppendWithParents(_bones[bone].parent, depth + 1);
  _parentsFirst.push_back(bone);
}

void Rig::ReadBlinks(const Data& slots) {
  const ChannelReader reader(*this);
  for (const Data& slot : slots) {
    if (!slot.IsMap()) slot.Fail("expected {open: shut}");
    for (const Data& pair : slot) {
      // A slot name that stands for a left and right pair gives two blinks, one for each side;
      // other names give one. The attachment names are read unmirrored for both.
      for (const bool mirror : {false, true}) {
        if (mirror && !ChannelReader::IsPair(slot.Key())) continue;
        const int bone = ChannelReader(*this, mirror).ReadBone(slot.Key(), slot.Where());
        _blinks.push_back({bone, reader.ReadAttachment(bone, pair.Key(), pair.Where()),
                           reader.ReadAttachment(bone, pair.AsText(), pair.Where())});
      }
    }
  }
}

int Rig::BoneIndex(std::string_view name) const {
  const auto found = _boneIndex.find(name);
  return found == _boneIndex.end() ? kNoBone : found->second;
}

int Rig::SkinIndex(std::string_view name) const { return IndexIn(_skins, name); }

int Rig::AttachmentIndex(int bone, std::string_view name) const {
  const std::vector<Attachment>& attachments = _bones[bone].attachments;
  for (int index = 0; index < static_cast<int>(attachments.size()); ++index) {
    if (IndexIn(attachments[index].names, name) >= 0) return index;
  }
  return kNoAttachment;
}

// Searches from the end, so the last definition of a name wins. With idle, walk, idle as 0, 1, 2,
// "idle" means 2 from outside and from walk, but inside 2 it means 0, and inside 0 there is none
// left.
int Rig::Definition(std::string_view name, int from) const {
  const std::vector<Data>& definitions = _baked["motions"].Items();
  const bool inherited = from >= 0 && definitions[from]["name"].AsText() == name;
  for (int index = (inherited ? from : static_cast<int>(definitions.size())) - 1; index >= 0; --index) {
    if (definitions[index]["name"].AsText() == name) return index;
  }
  return -1;
}

const Motion& Rig::Composed(int definition, bool mirror) const {
  if (const auto found = _composed.find({definition, mirror}); found != _composed.end()) return found->second;
  const Data& body = _baked["motions"].At(definition)["body"];
  // Reading a body may come back here for the motions it builds on. Meeting a definition that is
  // still being composed means a circle, mirrored or not, so only the definition is compared.
  if (std::count(_composing.begin(), _composing.end(), definition)) body.Fail("this animation uses itself");
  _composing.push_back(definition);
  Motion motion = MotionReader(*this, definition, mirror).Read(body);
  _composing.pop_back();
  // Map entries stay where they are when others are added, so references handed out earlier remain
  // good through nested composing.
  return _composed.emplace(std::pair(definition, mirror), std::move(motion)).first->second;
}

const Motion* Rig::Animation(std::string_view name) const {
  const int definition = Definition(name);
  if (definition < 0) return nullptr;
  // A mistake found earlier has left its trail here.
  _composing.clear();
  const Motion& motion = Composed(definition, false);
  if (motion.length > 0) return &motion;
  // A pose has no length of its own, so it is given one to be played with. The copy lives apart
  // from `_composed`, where motions that build on the pose still find it with length 0. Later
  // calls get the copy already stored.
  return &_heldPoses.emplace(definition, Motion{motion.clip, MotionReader::kDefaultLength, motion.cues}).first->second;
}

std::vector<std::string> Rig::AnimationNames() const {
  std::vector<std::string> names;
  for (const Data& definition : _baked["motions"]) {
    // An own animation and the inherited one it replaces share a name, which is listed once.
    if (IndexIn(names, definition["name"].AsText()) < 0) names.push_back(definition["name"].AsText());
  }
  return names;
}

std::vector<std::string> Rig::OwnAnimations() const {
  std::vector<std::string> names;
  for (const Data& definition : _baked["motions"]) {
    if (definition["own"].AsBool() && definition["listed"].AsBool()) names.push_back(definition["name"].AsText());
  }
  return names;
}

void Rig::Check() const {
  for (const Data& definition : _baked["motions"]) {
    // The result is not needed: composing throws at the first mistake.
    if (definition["own"].AsBool()) Animation(definition["name"].AsText());
  }
}

Pose Rig::RestPose(int skin) const {
  Pose pose;
  for (const Joint& joint : _bones) {
    BonePose& bone = pose.bones.emplace_back();
    bone.SetColor(joint.color);
    // For a skin that shows nothing here, the attachment stays at kNoAttachment. `skin` must be a
    // valid index, as it is not checked.
    if (joint.shown[skin]) bone[Setting::kAttachment] = 0;
  }
  _rest.clip(0, pose);
  return pose;
}

void Rig::ApplyHabits(double clock, Pose& pose) const {
  // A motion without length is held at time 0; fmod by zero would give no number.
  _always.clip(_always.length > 0 ? static_cast<float>(std::fmod(clock, _always.length)) : 0, pose);
  if (!IsBlinking(clock)) return;
  for (const Blink& blink : _blinks) {
    int& attachment = pose.bones[blink.bone][Setting::kAttachment];
    // Only the open attachment is swapped, so eyes that an animation has set to something else are
    // left as they are.
    if (attachment == blink.open) attachment = blink.shut;
  }
}

}  // namespace platform
