// A rig as written, together with all that it inherits. Everything here throws a ContentError on a mistake.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/rigs/bone_source.h"
#include "tools/bake/variables.h"

namespace bake {

class RigSource {
 public:
  using SpriteExists = std::function<bool(const std::string& sprite)>;

  RigSource();

  void Inherit(const RigSource& base);
  // Adds what the rig itself says, after the inheriting.
  void Read(const std::string& name, const platform::Data& rig);

  // The form that platform::Rig loads.
  platform::Data Flatten(const SpriteExists& exists) const;

 private:
  // What a skin does differently in one slot: "on", "off", or other sprites.
  struct Exception {
    bool off = false;
    std::vector<AttachmentSource> attachments;
    platform::Origin origin;
  };

  struct Skin {
    std::string name;
    Variables variables;
    std::map<std::string, Exception> exceptions;

    const std::string& Value() const { return variables.at("skin").AsText(); }
  };

  void ReadSkins(const platform::Data& skins, const BoneContext& context);
  Skin ReadSkin(const std::string& name, const platform::Data& details, const BoneContext& context) const;
  std::vector<Variables> SkinChoices() const;
  void ReadBones(const platform::Data& bones, BoneContext context);
  void Put(const BoneSource& bone);
  void AddAttachments(const std::string& slot, const platform::Data& line, const BoneContext& context);
  void MeasureFromParents();
  void Reorder();
  void ReadMotions(const platform::Data& motions, bool listed);
  std::vector<BoneSource>::iterator Require(const std::string& bone, platform::Origin origin);

  platform::Data FlattenBone(const BoneSource& bone, const SpriteExists& exists) const;
  static void ApplyException(const Exception& exception, std::vector<AttachmentSource>& attachments);
  static std::string SpriteIn(const Skin& skin, const AttachmentSource& attachment, const SpriteExists& exists);

  std::vector<BoneSource> _bones;
  std::vector<Skin> _skins;
  std::vector<platform::Data> _motions;
  platform::Data _blink, _rest, _always;
};

}  // namespace bake
