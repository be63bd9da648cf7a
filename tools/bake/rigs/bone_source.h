// One line under a rig's `bones`, taken apart. Lengths are pixels with y down, as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/data.h"

namespace bake {

struct AttachmentSource {
  std::vector<std::string> names;
  // With its atlas; it may still hold a skin's variables.
  std::string sprite;
  // A skin may lack the sprite.
  bool optional = false;
  // The only `$skin` that shows it; empty for all.
  std::string owner;
  platform::Origin origin;
};

// What a rig says about all of its own lines.
struct BoneContext {
  std::string atlas;
  bool inPlace = false;
  std::string owner;
};

struct BoneSource {
  // Throws a ContentError.
  static BoneSource Parse(std::string name, const platform::Data& line, const BoneContext& context);

  // For a name with a star in it: the bone as written with "l" there, and its mirror image with "r".
  BoneSource Side(bool right) const;

  std::string name;
  std::string parent;
  platform::Vec2 at;
  // Whether `at` is measured in the whole drawing and not yet from the parent.
  bool inPlace = false;
  platform::Vec2 spriteAt;
  float turn = 0;
  platform::Vec2 scale{1, 1};
  platform::Color color;
  std::string bend = "out";
  bool flip = false;
  bool mirrored = false;
  bool hidden = false;
  std::string over;
  std::string under;
  std::vector<AttachmentSource> attachments;
  platform::Origin origin;
};

// "cup", "eyes_(open|shut)", "medal_(0..9)", "(left=pad_red|right=pad_blue)". A lone sprite gets no name but its own.
std::vector<AttachmentSource> ParseAttachments(std::string_view text, const BoneContext& context,
                                               platform::Origin origin);

// An attachment that has the first name of one in `into` takes its place; the others are added.
void MergeAttachments(std::vector<AttachmentSource>& into, const std::vector<AttachmentSource>& more);

std::string WithSide(std::string name, bool right);

}  // namespace bake
