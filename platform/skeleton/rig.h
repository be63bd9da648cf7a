#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/data.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/clip.h"

namespace platform {

// What all skeletons of one kind share: bones, attachments, skins and animations, as the bake has flattened them.
// Animations are composed when first asked for, since a rig inherits many that its stage never plays.
class Rig {
 public:
  struct Attachment {
    // It answers to each of them.
    std::vector<std::string> names;
    // One for each skin; empty where it shows nothing.
    std::vector<Sprite> sprites;
  };

  struct Joint {
    std::string name;
    int parent = kNoBone;
    Placement placement;
    Affine spriteToBone;
    Color color;
    Bend bend = Bend::kOut;
    std::vector<Attachment> attachments;
    // For each skin, whether the first attachment shows at rest.
    std::vector<bool> shown;
  };

  // The bake checks rigs before there are sprites to load.
  enum class Sprites { kLoad, kSkip };

  // Throws a ContentError.
  Rig(std::string name, Data baked, Sprites sprites);
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  // Null when there is none. Read once, and kept while a skeleton uses it or until the scene changes, so that a stage
  // may bring one back cheaply.
  static std::shared_ptr<const Rig> Find(std::string_view name);
  // Once the scene has changed, lets go of those that no skeleton uses. The skeletons' step calls it.
  static void ForgetUnused();

  const std::string& Name() const { return _name; }
  // In drawing order.
  const std::vector<Joint>& Bones() const { return _bones; }
  const std::vector<int>& ParentsFirst() const { return _parentsFirst; }
  const std::vector<std::string>& Skins() const { return _skins; }

  // These three give -1 for a name that the rig lacks.
  int BoneIndex(std::string_view name) const;
  int SkinIndex(std::string_view name) const;
  int AttachmentIndex(int bone, std::string_view name) const;

  // Null when there is none. Throws a ContentError for one that is wrongly written.
  const Motion* Animation(std::string_view name) const;
  // Poses and inherited ones too.
  std::vector<std::string> AnimationNames() const;
  // Those written under this rig's own `animations`.
  std::vector<std::string> OwnAnimations() const;
  // Composes all that this rig itself defines, to find the mistakes.
  void Check() const;

  Pose RestPose(int skin) const;
  // Lays on what goes on whatever is played: the `always` motion and blinking.
  void ApplyHabits(double clock, Pose& pose) const;

  // For the readers: the definition that `name` means inside the definition `from` (a rig's own `idle` may build on
  // the inherited `idle`), or -1; and its motion.
  int Definition(std::string_view name, int from = -1) const;
  const Motion& Composed(int definition, bool mirror) const;

 private:
  struct Blink {
    int bone;
    int open;
    int shut;
  };

  void ReadBones(Sprites sprites);
  void AppendWithParents(int bone, std::size_t depth);
  void ReadBlinks(const Data& slots);

  std::string _name;
  Data _baked;
  std::vector<std::string> _skins;
  std::vector<Joint> _bones;
  std::map<std::string, int, std::less<>> _boneIndex;
  std::vector<int> _parentsFirst;
  std::vector<Blink> _blinks;
  Motion _rest;
  Motion _always;
  // By definition and mirroring.
  mutable std::map<std::pair<int, bool>, Motion> _composed;
  mutable std::vector<int> _composing;
  mutable std::map<int, Motion> _heldPoses;
};

}  // namespace platform
