#pragma once

#include "module/native/plugin/overlay.h"
#include "platform/render/sprite.h"

namespace Tarvo::Module::Native {

// The intro: a little shield tumbles in, gets a plaster and cheers up, and the game's name hops into place. It ends by
// itself or at a tap.
class Intro : public Overlay {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  void Tumble();
  void Land();
  void StickPlaster();
  void Cheer();
  void SpellName();

  Ref<Object> _shield, _plaster, _rays, _sparkles, _letters;
  Sprite _happyFace;
};

}  // namespace Tarvo::Module::Native
