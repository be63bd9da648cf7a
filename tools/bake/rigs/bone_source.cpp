/*
 * Takes a bone's line apart word by word: parent and position first, then the named options, and
 * at last the sprite, whose brackets may stand for several attachments. The first name of each
 * attachment is its key, by which MergeAttachments lets one replace another. Side then turns a
 * bone with a star in its names into its left or right one.
 */
#include "tools/bake/rigs/bone_source.h"

#include <algorithm>

#include "platform/skeleton/words.h"

namespace bake {
namespace {

using platform::Color;
using platform::ContentError;
using platform::Origin;
using platform::Words;

constexpr auto kNowhere = std::string::npos;

// "open|1..3" gives open, 1, 2 and 3. A piece whose ends are not both numbers is kept as written.
std::vector<std::string> Alternatives(std::string_view text) {
  std::vector<std::string> alternatives;
  for (const std::string& piece : platform::Split(text, '|')) {
    const std::size_t dots = piece.find("..");
    const auto first = platform::ParseInt(piece.substr(0, dots));
    const auto last = dots == kNowhere ? std::nullopt : platform::ParseInt(piece.substr(dots + 2));
    if (!first || !last) {
      alternatives.push_back(piece);
      continue;
    }
    for (int number = *first; number <= *last; ++number) alternatives.push_back(std::to_string(number));
  }
  return alternatives;
}

AttachmentSource MakeAttachment(std::string sprite, const BoneContext& context, Origin origin) {
  // Erasing the mark changes `sprite` itself, so the lines below see the name without it. With the
  // atlas "sea", "hat?" becomes the optional "sea/hat", named "hat".
  AttachmentSource attachment{.optional = std::erase(sprite, '?') > 0, .owner = context.owner, .origin = origin};
  attachment.sprite = sprite.find('/') == kNowhere ? context.atlas + "/" + sprite : sprite;
  attachment.names = {attachment.sprite.substr(attachment.sprite.rfind('/') + 1)};
  return attachment;
}

void ReadOptions(Words& words, BoneSource& bone) {
  bone.turn = words.TakeNumberOption("turn").value_or(0);
  // The common scale multiplies both axes: sx=2 with scale=1.5 gives 3 and 1.5.
  bone.scale = platform::Vec2{words.TakeNumberOption("sx").value_or(1), words.TakeNumberOption("sy").value_or(1)} *
               words.TakeNumberOption("scale").value_or(1);
  const auto color = Color::Parse(words.TakeOption("color").value_or("#ffffff"));
  if (!color) words.Fail("expected color=#rrggbb");
  // A given alpha replaces the one in the colour; it does not multiply it.
  bone.color = color->WithAlpha(words.TakeNumberOption("alpha").value_or(color->a));
  bone.bend = words.TakeOption("bend").value_or(bone.bend);
  bone.over = words.TakeOption("over").value_or("");
  bone.under = words.TakeOption("under").value_or("");
  bone.flip = words.TakeFlag("flip");
  bone.hidden = words.TakeFlag("hidden");
}

}  // namespace

BoneSource BoneSource::Parse(std::string name, const platform::Data& line, const BoneContext& context) {
  if (name.find_first_of(". ") != kNowhere) line.Fail("a bone's name can hold no dot or space");
  Words words(line);
  BoneSource bone{.name = std::move(name), .inPlace = context.inPlace, .origin = line.Where()};
  bone.parent = words.Take("the parent");
  bone.at.x = words.TakeNumber("x after the parent");
  bone.at.y = words.TakeNumber("y after x");
  // Takes out every option first, so that any word left over must be the sprite.
  ReadOptions(words, bone);
  // Moves the sprite back by the bone's position, so a drawing made in place stays put: a bone at
  // 40, 25 gives -40, -25. The flag is tested first so that it is taken even when the rig is not
  // in place; otherwise ExpectEnd would trip over it.
  if (!words.TakeFlag("pivoted") && context.inPlace) bone.spriteAt = -bone.at;
  if (!words.IsEmpty()) bone.attachments = ParseAttachments(words.Take("a sprite"), context, bone.origin);
  words.ExpectEnd();
  return bone;
}

BoneSource BoneSource::Side(bool right) const {
  BoneSource side = *this;
  // Parent and layering names take the side too, so a chain of starred bones stays on one side.
  for (std::string* bone : {&side.name, &side.parent, &side.over, &side.under}) *bone = WithSide(*bone, right);
  if (!right) return side;
  // Mirrors across the vertical axis: x 12 becomes -12, the turn runs the other way, and a bone
  // already flipped is flipped back.
  side.at.x = -at.x;
  side.turn = -turn;
  side.flip = !flip;
  side.mirrored = true;
  return side;
}

std::vector<AttachmentSource> ParseAttachments(std::string_view text, const BoneContext& context, Origin origin) {
  std::size_t open = text.find('(');
  // "$(skin)" is a variable, not a choice.
  while (open != kNowhere && open > 0 && text[open - 1] == '$') open = text.find('(', open + 1);
  // Without a choice, the whole text is one sprite.
  if (open == kNowhere) return {MakeAttachment(std::string(text), context, origin)};
  const std::size_t close = text.rfind(')');
  if (close == kNowhere || close < open) throw ContentError(origin, "a bracket is not closed (no spaces in a sprite)");

  std::vector<AttachmentSource> attachments;
  // "eyes_(open|shut)" gives eyes_open and eyes_shut, named "open" and "shut" first and by their
  // sprites second.
  for (const std::string& choice : Alternatives(text.substr(open + 1, close - open - 1))) {
    const std::size_t equals = choice.find('=');
    // In "left=pad_red" only "pad_red" goes into the sprite; "left" becomes the first name.
    const std::string middle = equals == kNowhere ? choice : choice.substr(equals + 1);
    const std::string sprite = platform::Format("{0}{1}{2}", text.substr(0, open), middle, text.substr(close + 1));
    std::vector<std::string>& names = attachments.emplace_back(MakeAttachment(sprite, context, origin)).names;
    // The name ends at the equals sign or the question mark, whichever comes first; with neither,
    // both are npos and the whole choice is taken. The mark stays in the sprite, where
    // MakeAttachment reads it.
    names.insert(names.begin(), choice.substr(0, std::min(equals, choice.find('?'))));
  }
  return attachments;
}

void MergeAttachments(std::vector<AttachmentSource>& into, const std::vector<AttachmentSource>& more) {
  for (const AttachmentSource& attachment : more) {
    // `names` is never empty here if it came from ParseAttachments. A replacement keeps the old
    // one's position in the list.
    const auto same = std::find_if(into.begin(), into.end(),
                                   [&](const auto& other) { return other.names.front() == attachment.names.front(); });
    if (same == into.end()) {
      into.push_back(attachment);
    } else {
      *same = attachment;
    }
  }
}

std::string WithSide(std::string name, bool right) {
  std::replace(name.begin(), name.end(), '*', right ? 'r' : 'l');
  return name;
}

}  // namespace bake
