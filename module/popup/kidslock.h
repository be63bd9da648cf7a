// Asks, in words, for three coloured circles to be tapped in an order. A miss shakes it; the third closes it.
#pragma once

#include <array>
#include <vector>

#include "module/core/custom_ui_button.h"
#include "module/popup/closable_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::Popup {

class Kidslock : public ClosablePopup {
 public:
  static constexpr Color ACTIVE_COLOR{1, 1, 1, 1};
  static constexpr Color INACTIVE_COLOR{0.75f, 0.75f, 0.75f, 1};

  Ref<Image> backgroundImage;
  Ref<Label> titleText;
  Ref<Core::CustomUIButton> circle1Button, circle2Button, circle3Button;  // yellow, green, blue
  Ref<Widget> buttonsRect;

  // `contents` has the gaps {0}, {1} and {2} for the colours' names.
  void SetQuestion(std::string contents, std::string yellow, std::string green, std::string blue);
  void ResetQuestion();
  void AddListenerSuccess(PopupCallback successCallback) { _successCallback = std::move(successCallback); }
  void SetCircle1Sprite(const Sprite& sprite) { circle1Button->Get<Image>()->SetSprite(sprite); }
  void SetCircle2Sprite(const Sprite& sprite) { circle2Button->Get<Image>()->SetSprite(sprite); }
  void SetCircle3Sprite(const Sprite& sprite) { circle3Button->Get<Image>()->SetSprite(sprite); }
  void OnTouchColorButton(const Ref<Core::CustomUIButton>& btn, int index);
  static bool IsEqualList(const std::vector<int>& a, const std::vector<int>& b) { return a == b; }

  void ResetPadding() override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  static constexpr int kCircles = 3;

  std::array<Ref<Core::CustomUIButton>, kCircles> Circles() const {
    return {circle1Button, circle2Button, circle3Button};
  }
  void Shake();
  void CountMiss();

  std::vector<int> _correctList;  // empty until a question is asked
  std::vector<int> _touchList;
  int _wrongCount = 0;
  PopupCallback _successCallback;
  std::string _contents, _yellow, _green, _blue;
  Tween _shake;
};

}  // namespace Tarvo::Module::Popup
