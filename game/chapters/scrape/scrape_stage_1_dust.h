#pragma once

#include "game/common/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_04_Scrape {

// A template's `type`: the name of a value of `Type`, or a number, counting its values from 0.
template <class Type>
struct RubbedType {
  int number = 0;
};

// Something that a tool rubs: a drop of water or a germ, or a third kind that each component of this sort wears in its
// own way. Its stage calls OnCollision at each drag that touches its collider. A germ's rig has "idle" and "hate", and
// its skeleton's first child is the burst. Scenes never name this class, and no search asks for it: an object may
// carry two of its components, and each is looked up by its own type.
class Rubbed : public Component {
 public:
  float MAX_HP = 30;  // contacts; for a germ, seconds of contact
  Ref<Collider> collider;

  void OnCollision();

  Ref<SpriteRenderer> GetSprite() const { return _sprite; }
  Ref<Skeleton> GetSpine() const { return _spine; }
  bool GetDie() const { return _die; }
  // Dead without an animation or a report.
  void SetDie() { _die = true; }

 protected:
  enum class Kind { Own, Drop, Germ };

  // A type's first value is the component's own kind and its second a drop; any other is a germ.
  template <class Type>
  static Kind KindOf(RubbedType<Type> type) {
    if (type.number == 0) return Kind::Own;
    return type.number == 1 ? Kind::Drop : Kind::Germ;
  }

  static constexpr float kWearSeconds = 0.3f;

  void OnCreate() override;

  virtual Kind GetKind() const = 0;
  virtual void WearOwn() = 0;    // at each contact with the first kind
  virtual void ReportDie() = 0;  // calls the component's OnDie with itself

  // Counts one contact. True when it was the last, and from then on the target is dying.
  bool WearsOut();
  void Vanish();  // reports and hides
  static Ease AnyEase();

 private:
  void WearDrop();
  void WearGerm();
  void Flinch();
  void Burst(const Ref<Object>& particle);

  Ref<SpriteRenderer> _sprite;
  Ref<Skeleton> _spine;
  float hp = 0;
  float _time = 0;
  bool _die = false;
};

// A grain of dirt, a drop of water or a germ. A grain falls a little and fades out.
//
//   Scrape_Stage_1_Dust: {type: Germ, maxHp: 1}
class Scrape_Stage_1_Dust : public Rubbed {
 public:
  enum class Type { Grain, Drop, Germ };

  Callback<Ref<Scrape_Stage_1_Dust>> OnDie;  // called once

  void Describe(Fields& fields) override;

 protected:
  Kind GetKind() const override { return KindOf(_type); }
  void WearOwn() override;
  void ReportDie() override { OnDie(this); }

 private:
  RubbedType<Type> _type;
};

}  // namespace Game::Wardling::Scripts::_04_Scrape

template <class Type>
struct platform::FieldCodec<Game::Wardling::Scripts::_04_Scrape::RubbedType<Type>> {
  static void Read(Game::Wardling::Scripts::_04_Scrape::RubbedType<Type>& field, const Data& data, const References&) {
    const std::optional<Type> named = ParseEnum<Type>(data.AsText());
    field.number = named ? static_cast<int>(*named) : data.AsInt();
  }
};
