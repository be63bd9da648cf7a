#pragma once

#include <string>
#include <vector>

#include "game/common/game.h"
#include "platform/render/atlas.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {

class GroupTouchGuide;
class TouchDragObject;

// The tray of choices at the right edge. An item that is pulled out to the left hands the finger over to one large
// copy, `selectSticker`, which the stage arms like any draggable object; the stage then says what the drop meant.
class StickerBar : public Component {
 public:
  Ref<TouchDragObject> selectSticker;
  std::string selectStickerResourcesName;  // the pulled item's sprite, without its atlas
  int selectStickerIdx = 0;
  float touchScale = 1.2f;
  float selectStickerScale = 1.2f;
  std::vector<Ref<UserInput>> items;
  std::string pressSoundKey;
  Atlas atlas;

  void ShuffleItemImage();
  // Once it is in, the items can be pulled and `touchGuide`, if there is one, hints at them.
  void In(Ref<GroupTouchGuide> touchGuide = {}, Action callback = {});
  void Out(Action callback = {});

  // The copy flies back, and its item can be pulled again.
  void ComebackSticker(const Ref<UserInput>& selectItem);
  // The item was used up: it is hinted at no more. ReadySticker then offers the others.
  void RemoveSelectSticker();
  void ReadySticker();
  // Ticks the item and crosses out the others, or crosses it out and offers the others. Only a right one calls back.
  void QuizResult(bool right, const Action& callback = {});

  void Init(Ref<GroupTouchGuide> touchGuide);
  void InitSelectSticker();              // parks the copy
  void StickerTouchEnable(bool enable);  // never enables a marked item

  void Describe(Fields& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  void FindItems();
  Tween Slide(float by);
  void OnPress(Ref<UserInput> item);
  void OnDrag(Ref<UserInput> item);
  void OnRelease(Ref<UserInput> item);
  void SelectItem(const Ref<UserInput>& item);
  Tween FlyBack(const Ref<Node>& sticker);
  Tween RestoreItem();
  void MarkAll();
  void CrossOut();
  void OfferTheOthers();
  void Hint(float delay);

  Vec3 _positionBefore;  // of the finger, at the press
  Ref<UserInput> _selectOriginSticker;
  Ref<GroupTouchGuide> _groupTouchGuide;
};

}  // namespace Game::Wardling::Scripts::Common
