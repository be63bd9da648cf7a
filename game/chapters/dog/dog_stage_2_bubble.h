#pragma once

#include "game/chapters/scrape/scrape_stage_1_dust.h"

namespace Game::Wardling::Scripts::_05_Dog {

// Foam that rubbing brings out: unseen at first, it fades in at its last contact and stays. Of any other type it wears
// away as a drop or a germ does. It needs a skeleton; the stage calls OnCollision at each drag that touches it.
//
//   Dog_Stage_2_Bubble: {type: Appear, maxHp: 30}
class Dog_Stage_2_Bubble : public _04_Scrape::Rubbed {
 public:
  enum class Type { Appear, Drop, Germ };

  Callback<Ref<Dog_Stage_2_Bubble>> OnDie;  // called once

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  Kind GetKind() const override { return KindOf(_type); }
  void WearOwn() override;
  void ReportDie() override { OnDie(this); }

 private:
  _04_Scrape::RubbedType<Type> _type;
};

}  // namespace Game::Wardling::Scripts::_05_Dog
