/*
 * Builds up one rig in memory and turns it into the flat map that the bake publishes. Bases are
 * inherited first, then the rig's own text is read over them, replacing bones of the same name
 * where they stand. Reading runs from skins to bones to motions, because the skins' values decide
 * how the later entries are repeated. Flattening leaves the source as it is and works out, for
 * each bone, one sprite per attachment and skin.
 */
#include "tools/bake/rigs/rig_source.h"

#include <algorithm>
#include <utility>

#include "tools/bake/rigs/repeats.h"

namespace bake {
namespace {

using platform::ContentError;
using platform::Data;
using platform::Format;
using platform::Origin;
using platform::Vec2;

constexpr const char* kRoot = "root";

template <class Items>
auto Named(Items& items, std::string_view name) {
  return std::find_if(items.begin(), items.end(), [name](const auto& item) { return item.name == name; });
}

bool IsPair(const std::string& name) { return name.find('*') != std::string::npos; }
Data ListOf(Vec2 vector) { return Data::List({vector.x, vector.y}); }

// A missing section passes, so callers need not test for it first.
void ExpectMap(const Data& data) {
  if (data && !data.IsMap()) data.Fail("expected a map of names");
}

}  // namespace

// The root exists from the start, which is why `Read` can give it a sprite without checking that
// it was found.
RigSource::RigSource() : _bones{{.name = kRoot}} {}

// With several bases the later one wins: its bones replace those of the same name, its skins
// replace the whole list, and its blink entries replace slot by slot. Motions are only appended.
void RigSource::Inherit(const RigSource& base) {
  for (const BoneSource& bone : base._bones) {
    // A bare root is passed over, or it would wipe out the sprite that an earlier base gave to the
    // root.
    if (bone.name != kRoot || !bone.attachments.empty()) Put(bone);
  }
  if (!base._skins.empty()) _skins = base._skins;
  for (Data motion : base._motions) {
    motion.Set("own", false);
    _motions.push_back(std::move(motion));
  }
  for (const Data& slot : base._blink) _blink.Set(slot.Key(), slot);
  if (base._rest) _rest = base._rest;
  if (base._always) _always = base._always;
}

void RigSource::Read(const std::string& name, const Data& rig) {
  rig.AllowOnly({"extends", "atlas", "inPlace", "sprite", "skins", "each", "bones", "blink", "rest", "always", "poses",
                 "animations"});
  const BoneContext context{rig["atlas"] ? rig["atlas"].AsText() : name.substr(0, name.find('/')),
                            rig["inPlace"] && rig["inPlace"].AsBool()};
  if (rig["skins"]) ReadSkins(rig["skins"], context);
  if (const Data& sprite = rig["sprite"]) {
    Named(_bones, kRoot)->attachments = ParseAttachments(sprite.AsText(), context, sprite.Where());
  }
  ReadBones(rig["bones"], context);
  // Checked only now, because a skin may make an exception for a slot that this rig's own bones
  // add.
  for (const Skin& skin : _skins) {
    for (const auto& [slot, exception] : skin.exceptions) Require(slot, exception.origin);
  }

  const std::vector<Variables> choices = SkinChoices();
  ReadMotions(RepeatInside(rig["poses"], choices), false);
  ReadMotions(RepeatInside(rig["animations"], choices), true);
  ExpectMap(rig["blink"]);
  for (const Data& slot : RepeatInside(rig["blink"], choices)) _blink.Set(slot.Key(), slot);
  if (rig.Lookup("rest")) _rest = RepeatInside(rig["rest"], choices);
  if (rig.Lookup("always")) _always = RepeatInside(rig["always"], choices);
}

// The new list is collected apart from `_skins`, so `ReadSkin` still finds the inherited skins
// while it fills. Skins of the same list do not see each other.
void RigSource::ReadSkins(const Data& skins, const BoneContext& context) {
  std::vector<Skin> own;
  if (skins.IsScalar()) own.push_back(ReadSkin(skins.AsText(), {}, context));
  for (const Data& skin : skins) {
    own.push_back(skins.IsMap() ? ReadSkin(skin.Key(), skin, context) : ReadSkin(skin.AsText(), {}, context));
  }
  _skins = std::move(own);
}

// Starts from the inherited skin that `$skin` names, or from the one with its own name. If none
// was inherited, `winter: {$skin: fox}` gives a skin called "winter" whose value is "fox", so
// sprite names are filled in with "fox".
RigSource::Skin RigSource::ReadSkin(const std::string& name, const Data& details, const BoneContext& context) const {
  ExpectMap(details);
  const std::string model = details["$skin"] ? details["$skin"].AsText() : name;
  const auto inherited = Named(_skins, model);
  Skin skin = inherited == _skins.end() ? Skin{.variables = {{"skin", model}}} : *inherited;
  skin.name = name;
  for (const Data& detail : details) {
    const std::string& text = detail.AsText();
    if (detail.Key().starts_with('$')) {
      if (detail.Key() != "$skin") skin.variables[detail.Key().substr(1)] = text;
      continue;
    }
    Exception exception{.off = text == "off", .origin = detail.Where()};
    // "on" leaves an exception without attachments. Its one effect is in `FlattenBone`, where a
    // hidden slot that has attachments then counts as shown.
    if (text != "on" && !exception.off) exception.attachments = ParseAttachments(text, context, detail.Where());
    for (const bool right : {false, true}) skin.exceptions[WithSide(detail.Key(), right)] = exception;
  }
  return skin;
}

std::vector<Variables> RigSource::SkinChoices() const {
  std::vector<Variables> choices;
  for (const Skin& skin : _skins) choices.push_back({{"skin", skin.Value()}});
  return choices;
}

void RigSource::ReadBones(const Data& bones, BoneContext context) {
  ExpectMap(bones);
  for (const Data& line : bones) {
    for (const auto& [name, value, bound] : RepeatEntry(line, SkinChoices())) {
      // An entry repeated for a skin belongs to that skin's value, and `SpriteIn` leaves its
      // attachments blank for the others. The owner must be reset for each copy, or it would leak
      // into the next line.
      context.owner = bound.contains("skin") ? bound.at("skin").AsText() : "";
      // `hat+` adds to the attachments of the slot `hat`, where plain `hat` would replace the
      // whole bone.
      if (name.ends_with('+')) {
        AddAttachments(name.substr(0, name.size() - 1), value, context);
        continue;
      }
      if (name == kRoot) line.Fail("the root is there already; give it a sprite with `sprite:`");
      const BoneSource bone = BoneSource::Parse(name, value, context);
      Put(bone.Side(false));
      if (IsPair(name)) Put(bone.Side(true));
    }
  }
  // Both steps wait for the last line, since a parent or a neighbour may be written further down.
  MeasureFromParents();
  Reorder();
}

// A replaced bone keeps its place in the list, so overriding an inherited bone does not disturb
// the order.
void RigSource::Put(const BoneSource& bone) {
  const auto same = Named(_bones, bone.name);
  if (same == _bones.end()) {
    _bones.push_back(bone);
  } else {
    *same = bone;
  }
}

void RigSource::AddAttachments(const std::string& slot, const Data& line, const BoneContext& context) {
  const std::vector<AttachmentSource> more = ParseAttachments(line.AsText(), context, line.Where());
  for (const bool right : {false, true}) {
    MergeAttachments(Require(WithSide(slot, right), line.Where())->attachments, more);
  }
}

// Turns positions marked `inPlace` into offsets from the parent. For a hand at 50 whose parent is
// an ordinary bone at 10, itself on an `inPlace` bone at 30, the result is 50 - 10 - 30 = 10. The
// walk reads the untouched `_bones`, because `measured` already holds changed positions and
// cleared flags.
void RigSource::MeasureFromParents() {
  std::vector<BoneSource> measured = _bones;
  for (BoneSource& bone : measured) {
    // Clearing the flag first also lets the loop below get past its starting bone. Heirs then
    // inherit the position as an ordinary offset and do not measure it again.
    if (!std::exchange(bone.inPlace, false)) continue;
    // A bone that is its own ancestor is reported when the rig is loaded.
    const BoneSource* above = &bone;
    // The walk ends after subtracting the first `inPlace` ancestor, whose position already
    // includes all above it. The step limit ends it when the parents form a ring.
    for (std::size_t steps = 0; steps < _bones.size() && !above->inPlace && !above->parent.empty(); ++steps) {
      above = &*Require(above->parent, above->origin);
      bone.at -= above->at;
    }
  }
  _bones = std::move(measured);
}

// With `a` and `b` both over `body`, `b` is inserted first and `a` then lands between them: body,
// a, b.
void RigSource::Reorder() {
  // Backwards for `over`, so that bones which are put over the same one keep their written order.
  std::vector<BoneSource> moved;
  std::copy_if(_bones.begin(), _bones.end(), std::back_inserter(moved), [](auto& bone) { return !bone.under.empty(); });
  std::copy_if(_bones.rbegin(), _bones.rend(), std::back_inserter(moved),
               [](auto& bone) { return !bone.over.empty(); });
  for (BoneSource& bone : moved) {
    // The wishes are cleared once carried out, so a rig that inherits the bone does not move it
    // again.
    const std::string over = std::exchange(bone.over, "");
    const std::string under = std::exchange(bone.under, "");
    // Erased before its neighbour is looked up, so a bone put over itself is reported as a missing
    // bone.
    _bones.erase(Named(_bones, bone.name));
    _bones.insert(over.empty() ? Require(under, bone.origin) : Require(over, bone.origin) + 1, bone);
  }
}

void RigSource::ReadMotions(const Data& motions, bool listed) {
  ExpectMap(motions);
  for (const Data& motion : motions) {
    _motions.push_back(Data::Map({{"name", motion.Key()}, {"body", motion}, {"own", true}, {"listed", listed}}));
  }
}

std::vector<BoneSource>::iterator RigSource::Require(const std::string& bone, Origin origin) {
  const auto found = Named(_bones, bone);
  if (found == _bones.end()) throw ContentError(origin, Format("there is no bone \"{0}\"", bone));
  return found;
}

Data RigSource::Flatten(const SpriteExists& exists) const {
  // The per-skin lists need at least one skin. A rig without any is flattened through a copy with
  // a single skin, which also ends the recursion.
  if (_skins.empty()) {
    RigSource dressed = *this;
    dressed._skins.push_back({"default", {{"skin", "default"}}});
    return dressed.Flatten(exists);
  }
  Data skins = Data::List();
  for (const Skin& skin : _skins) skins.Append(skin.name);
  Data bones = Data::Map();
  for (const BoneSource& bone : _bones) bones.Set(bone.name, FlattenBone(bone, exists));
  return Data::Map({{"skins", skins},
                    {"bones", bones},
                    {"motions", Data::List(_motions)},
                    {"blink", _blink},
                    {"rest", _rest},
                    {"always", _always}});
}

Data RigSource::FlattenBone(const BoneSource& bone, const SpriteExists& exists) const {
  // By an attachment's first name, in the order of first mention.
  Data attachments = Data::Map();
  Data shown = Data::List();
  // `index` ties the lists together: entry 1 of `shown` and of each attachment's `sprites` belongs
  // to `_skins[1]`. Attachments are created with a blank for every skin, so one that a skin lacks
  // stays "" there.
  for (std::size_t index = 0; index < _skins.size(); ++index) {
    const Skin& skin = _skins[index];
    const auto exception = skin.exceptions.find(bone.name);
    const bool excepted = exception != skin.exceptions.end();
    std::vector<AttachmentSource> own = bone.attachments;
    if (excepted) ApplyException(exception->second, own);
    for (const AttachmentSource& attachment : own) {
      if (!attachments.Lookup(attachment.names.front())) {
        Data names = Data::List({attachment.names.begin(), attachment.names.end()});
        // The bone's first attachment also answers to the bone's own name.
        if (attachments.Size() == 0) names.Append(bone.name);
        attachments.Set(attachment.names.front(),
                        Data::Map({{"names", names}, {"sprites", Data::List(std::vector<Data>(_skins.size(), ""))}}));
      }
      // The attachment is registered before this point, so a slot that is off in one skin keeps
      // its names and has only a blank sprite.
      if (excepted && exception->second.off) continue;
      attachments.Lookup(attachment.names.front())->Lookup("sprites")->Items()[index] =
          SpriteIn(skin, attachment, exists);
    }
    shown.Append(!own.empty() && (excepted || !bone.hidden));
  }
  Data flat = Data::Map({{"parent", bone.parent},
                         {"at", ListOf(bone.at)},
                         {"turn", bone.turn},
                         {"scale", ListOf(bone.scale)},
                         {"spriteAt", ListOf(bone.spriteAt)},
                         {"flip", bone.flip},
                         {"color", Data::List({bone.color.r, bone.color.g, bone.color.b, bone.color.a})},
                         {"bend", bone.bend},
                         {"mirrored", bone.mirrored},
                         {"attachments", attachments},
                         {"shown", shown}});
  flat.SetOrigin(bone.origin);
  return flat;
}

void RigSource::ApplyException(const Exception& exception, std::vector<AttachmentSource>& attachments) {
  std::vector<AttachmentSource> replacements = exception.attachments;
  // A lone sprite has no name in brackets, and stands in for the slot's first attachment.
  const bool lone = replacements.size() == 1 && replacements.front().names.size() == 1;
  if (lone && !attachments.empty()) replacements.front().names = attachments.front().names;
  if (lone && attachments.empty()) replacements.front().names = {"on"};
  MergeAttachments(attachments, replacements);
}

std::string RigSource::SpriteIn(const Skin& skin, const AttachmentSource& attachment, const SpriteExists& exists) {
  // Compares with the skin's value, not its name, so a skin modelled on another by `$skin` also
  // gets the attachments written for that one.
  if (!attachment.owner.empty() && attachment.owner != skin.Value()) return "";
  std::string sprite = Substitute(std::string_view(attachment.sprite), skin.variables);
  if (exists(sprite)) return sprite;
  if (attachment.optional) return "";
  throw ContentError(attachment.origin, Format("there is no sprite \"{0}\"", sprite));
}

}  // namespace bake
