// Asks for a rating on a row of stars.
#pragma once

#include <vector>

#include "module/core/custom_ui_button.h"
#include "module/popup/closable_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Tarvo::Module::Popup {

class ReviewStar : public ClosablePopup {
 public:
  static constexpr int kNoStar = -1;

  Ref<Image> backgroundImage;
  std::vector<Ref<Core::CustomUIButton>> startButtons;  // left to right
  Ref<Label> titleText;
  Ref<Widget> starsRectTr;
  Event<int> onClickStar;  // when the finger lifts; 0 is one star

  int CurSelectedStarIndex() const { return _curSelectedStarIndex; }
  void SetColorStarSprite(const Sprite& sprite) { _colorStarSprite = sprite; }
  void SetEmptyStarSpirte(const Sprite& sprite);  // also clears the selection
  void AddListenerStar(Callback<int> callback) { onClickStar.Add(std::move(callback)); }
  void UpdateStarImage(int endIndex);

  void SetTitleText(const std::string& contents) override { titleText->SetText(contents); }
  void ResetPadding() override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Select(int index);

  Sprite _colorStarSprite;
  Sprite _emptyStarSprite;
  int _curSelectedStarIndex = 0;
};

}  // namespace Tarvo::Module::Popup
