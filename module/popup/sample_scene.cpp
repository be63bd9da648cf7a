/*
 * Wires test buttons to the popup manager and its factory and logs what comes back. Buttons and
 * actions are paired by position at creation, so the order of the callback lists decides what each
 * button does. Simple tests open bare popups by type, extension tests go through the factory, and
 * the track test leads from the settings to a rating and a review on one track.
 */
#include "module/popup/sample_scene.h"

#include <algorithm>
#include <array>

#include "module/popup/image4_button.h"
#include "module/popup/toast.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace Tarvo::Module::Popup {
namespace {

constexpr int kDemoTrack = 0;
constexpr const char* kConfirm = "확인";
constexpr const char* kLike = "좋아요";
constexpr const char* kPrivacy = "개인정보";
constexpr const char* kConsent = "동의취소";
constexpr std::array kToasts{"여기에 오신 걸 진심으로 정말로 환영합니다아~~", "리뷰 감사합니다.",
                             "친구들과 함께 라면~"};

PopupExtension& Factory() { return PopupManager::Instance().Extension(); }

// Stops at the shorter list: 11 actions on 9 buttons leave the last two actions unused, and
// surplus buttons get no action.
void Wire(const std::vector<Ref<Button>>& buttons, const std::vector<Action>& actions) {
  for (size_t i = 0; i < std::min(buttons.size(), actions.size()); ++i) buttons[i]->onClick.Add(actions[i]);
}

}  // namespace

void SampleScene::OnCreate() {
  Wire(simpleTestButtons, SimpleTestCallbackList());
  Wire(extensionTestButtons, ExtensionTestCallbackList());
  Wire(trackTestButtons, {Then(&SampleScene::OnClickSettingTrack0)});
  _toastButton->onClick.Add(Then(&SampleScene::OnClickToast));
}

void SampleScene::OnFrame() {
  // The count includes popups hidden by their track but no toasts, so a toast leaves the buttons
  // visible.
  if (isAutoHideTestButton) testUICanvas->SetActive(PopupManager::Instance().ActiveCount() == 0);
}

Action SampleScene::Logger(std::string text) const {
  // The text is moved into the action, which may run long after the caller returns. Logging
  // through {0} keeps braces in the text from being read as placeholders.
  return Then([text = std::move(text)] { Log::Info("{0}", text); });
}

// Slots 0 to 7 open the types in the order below, 8 opens the image buttons and 9 closes the top
// popup.
std::vector<Action> SampleScene::SimpleTestCallbackList() {
  std::vector<Action> actions;
  for (const EType type : {EType::SimpleOneButton, EType::Exception, EType::Advertisement, EType::ReviewStar,
                           EType::ReviewInput, EType::Kidslock, EType::Setting, EType::Home}) {
    actions.emplace_back(Then(&SampleScene::OnClickSimple, type));
  }
  actions.emplace_back(Then(&SampleScene::OnClickImage4Button));
  actions.emplace_back(Then(&SampleScene::OnDestroyPopup));
  return actions;
}

// Eleven entries in the order of `extensionTestButtons`; add a new one at the end, or the buttons
// after it shift.
std::vector<Action> SampleScene::ExtensionTestCallbackList() {
  return {
      Then(&SampleScene::OnClickExtensionInternetException),
      Then(&SampleScene::OnClickExtensionRPCException),
      Then(&SampleScene::OnClickExtensionServiceException),
      Then(&SampleScene::OnClickExtensionNotification),
      Then(&SampleScene::OnClickExtensionAdvertisement),
      Then(&SampleScene::OnClickExtensionReviewStar),
      Then(&SampleScene::OnClickExtensionReviewInput),
      Then(&SampleScene::OnClickExtensionKidslock),
      Then(&SampleScene::OnClickExtensionSetting),
      Then(&SampleScene::OnClickExtensionAppExit),
      Then(&SampleScene::OnClickExtensionHome),
  };
}

// Logs without closing, so a popup given this stays open after the press.
PopupCallback SampleScene::Clicked() const {
  return Then([] { Log::Info("clicked button"); });
}

void SampleScene::OnClickExtensionInternetException() {
  Factory().CreateInternetExceptionOrNull("인터넷 연결 실패", kConfirm, Clicked());
}

void SampleScene::OnClickExtensionRPCException() {
  Factory().CreateRPCExceptionOrNull("RPC Error", kConfirm, Clicked());
}

void SampleScene::OnClickExtensionServiceException() {
  Factory().CreateServiceExceptionOrNull("서비스 에러", kConfirm, Clicked());
}

void SampleScene::OnClickExtensionNotification() {
  Factory().CreateNotificationOrNull("공지입니다 \n첫번째 ---- \n두번째 ----", kConfirm, Clicked());
}

void SampleScene::OnClickExtensionAdvertisement() {
  Factory().CreateAdvertisementOrNull(adsTestSpr, "팝업에 노출될 텍스트 내용", "앱 이동", Clicked());
}

// Without a track a rating is only logged; no review popup follows.
void SampleScene::OnClickExtensionReviewStar() { OpenReviewStar(kNoTrack); }

void SampleScene::OnClickExtensionReviewInput() { OpenReviewInput(kNoTrack); }

void SampleScene::OnClickExtensionAppExit() { Factory().CreateAppExitOrNull("앱 나갈꺼야?1", "네", Clicked()); }

void SampleScene::OnClickExtensionHome() {
  Factory().CreateHomeOrNull("앱 나갈꺼야? 정말 나갈건가요?\n<size=20>(게임이 새로 시작돼요!)</size>", "", "응",
                             Clicked());
}

// `created` runs inside `CreatePopup`, so its line is logged before that call returns; the closing
// line is hooked up afterwards. The result is used at once, so `type` must lie strictly between
// None and Length.
Ref<PopupBase> SampleScene::OpenLogged(EType type, int track, bool canRewind) {
  const auto created = Then([type] { Log::Info("OnClick{0} onCreateed", EnumName(type)); });
  Ref<PopupBase> popup = PopupManager::Instance().CreatePopup(type, created, track, canRewind);
  popup->onDestroyed.Add(Logger(Format("OnClick{0} onDestroyed", EnumName(type))));
  return popup;
}

Ref<PopupBase> SampleScene::OnClickSimple(EType type) {
  Ref<PopupBase> popup = OpenLogged(type, kNoTrack, false);
  popup->SetExitButton(Then([] { Log::Info("Click exit button"); }));
  return popup;
}

void SampleScene::OnClickImage4Button() {
  const Ref<Image4Button> popup = OnClickSimple(EType::Image4Button).As<Image4Button>();
  popup->onClickButton.Add(Then([](int index) { Log::Info("Clicked image button {0}", index); }));
}

void SampleScene::OnDestroyPopup() { PopupManager::Instance().DestroyPopup(); }

void SampleScene::OnClickToast() {
  const Ref<Toast> toast = PopupManager::Instance().CreateToast();
  toast->Build();
  toast->Show(kToasts[Random::Range(0, static_cast<int>(kToasts.size()))]);
}

void SampleScene::OpenReviewStar(int track) {
  // canRewind is left false, so closing a later popup of the track skips the rating.
  Factory().CreateReviewStarOrNull("리뷰 남겨 주실꺼죠?", Then(&SampleScene::OnStar, track), track);
}

void SampleScene::OnStar(int track, int index) {
  // The index counts from 0: pressing the third star gives 2 and logs 3.
  Log::Info("start : {0}", index + 1);
  if (track != kNoTrack) OpenReviewInput(track)->onDestroyed.Add(Logger("OnClickSimpleOneButton onDestroyed"));
}

Ref<PopupBase> SampleScene::OpenReviewInput(int track) {
  const auto send = Then([](const Ref<PopupBase>& popup) {
    Log::Info("clicked button");
    Log::Info("send message : {0}", popup->inputedText);
  });
  return Factory().CreateReviewInputOrNull("리뷰 남겨 써주실꺼죠?", "보내기", "내용입력", send, track,
                                           track != kNoTrack);
}

void SampleScene::OnClickExtensionKidslock() {
  const auto pass = Then([] {
    Log::Info("success");
    // The gate closes itself on success. `DestroyPopup` takes the top popup, which is the gate as
    // long as nothing was opened over it.
    PopupManager::Instance().DestroyPopup();
  });
  const Ref<PopupBase> gate =
      Factory().CreateKidslockOrNull("부모님 확인 받으세요\n[{0} → {1} → {2}]", "노랑", "초록", "파랑", pass);
  gate->onDestroyed.Add(Logger("destroy"));
}

void SampleScene::OnClickExtensionSetting() {
  // The numbers are those of the buttons in the settings popup, which start at 2 for like.
  const auto clicked = [this](int button) { return Then([button] { Log::Info("clicked button{0}", button); }); };
  Factory().CreateSettingOrNull(kLike, kPrivacy, kConsent, clicked(2), clicked(3), clicked(4));
}

// The track in full: settings (can rewind), then a rating (cannot), then the review (can). Closing
// the review finds the rating on top, destroys it and shows the settings again. Closing the rating
// instead leads straight to the settings.
void SampleScene::OnClickSettingTrack0() {
  Factory().CreateSettingOrNull(kLike, kPrivacy, kConsent, Then(&SampleScene::OnLikeOnTrack),
                                Then(&SampleScene::OpenPageOnTrack, kPrivacy),
                                Then(&SampleScene::OpenPageOnTrack, kConsent), kDemoTrack, true);
}

void SampleScene::OnLikeOnTrack() {
  Log::Info("clicked {0} button", kLike);
  OpenReviewStar(kDemoTrack);
}

// `button` is kept as a bare pointer until the press, so pass a literal or something that lives as
// long. Closing the page brings the settings back.
void SampleScene::OpenPageOnTrack(const char* button) {
  Log::Info("clicked {0} button", button);
  OpenLogged(EType::SimpleOneButton, kDemoTrack, true);
}

void SampleScene::Describe(Fields& fields) {
  fields("isAutoHideTestButton", isAutoHideTestButton);
  fields("testUICanvas", testUICanvas);
  fields("adsTestSpr", adsTestSpr);
  fields("simpleTestButtons", simpleTestButtons);
  fields("extensionTestButtons", extensionTestButtons);
  fields("trackTestButtons", trackTestButtons);
  fields("toastButton", _toastButton);
}

}  // namespace Tarvo::Module::Popup
