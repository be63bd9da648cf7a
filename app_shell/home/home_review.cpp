// The request for a rating: good ones go to the store, and for the others we ask what could be better.
#include <limits>
#include <utility>

#include "app_shell/home/home_scene.h"
#include "app_shell/home/stored_time.h"
#include "module/native/links.h"
#include "module/popup/popup_manager.h"
#include "module/popup/toast.h"
#include "module/server/server_manager.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/device/device.h"

namespace Tarvo::Module::CommonScene {
namespace {

using Popup::PopupManager;
using Server::ServerManager;

constexpr const char* kRunCountKey = "review_count";
// Together with the next constant this asks at counts 3, 6, 9, 12 and 15, and not after that.
constexpr int kAskEveryRuns = 3;
constexpr int kLastRunToAsk = 15;
constexpr int kLeastGoodStars = 4;
constexpr int kReviewTrack = 0;  // that of the settings popup, which so waits hidden

// Kept as a service and not in HomeScene, so that coming back to the home screen in the same run
// neither counts nor asks again.
struct ReviewState {
  bool _sReviewChecked = false;
};

void ShowToast(std::string_view key) {
  const Ref<Popup::Toast> toast = PopupManager::Instance().CreateToast();
  toast->Build();
  toast->Show(PackText(key));
}

}  // namespace

void HomeScene::InitReviewInduce() {
  hiddenBlock->SetActive(false);
  // Once a rating has been sent, or while local data stands in for the service, the count does not
  // advance either.
  if (Store::GetInt(REVIEW_SENT_KEY) == 1 || ServerManager::Instance().isUseLocalData) return;
  // Sets the flag and tests its old value in one step.
  if (std::exchange(Service<ReviewState>()._sReviewChecked, true)) return;

  const int count = Store::GetInt(kRunCountKey, 1);
  if (count <= kLastRunToAsk && count % kAskEveryRuns == 0) ShowReviewStarPopup({});
  // Stops at the largest int, as one more would overflow.
  if (count < std::numeric_limits<int>::max()) Store::SetInt(kRunCountKey, count + 1);
}

void HomeScene::ShowReviewStarPopup(const Action& onSend) {
  PopupManager::Instance().Extension().CreateReviewStarOrNull(PackText("app_score"),
                                                              Then(&HomeScene::OnStarChosen, onSend), kReviewTrack);
}

// The index counts from 0, so index 3 means four stars and opens the store. Index 2 leads to the
// text input instead, or to a toast if the last written review went out less than
// REVIEW_INTERVAL_SEC ago.
void HomeScene::OnStarChosen(const Action& onSend, int index) {
  PopupManager& popups = PopupManager::Instance();
  const int stars = index + 1;
  if (stars >= kLeastGoodStars) {
    // Choosing enough stars counts as sent; whether a rating follows in the store is not known
    // here.
    Store::SetInt(REVIEW_SENT_KEY, 1);
    Native::OpenLink(StartUpData().init.store_link);
    popups.DestroyPopup();
  } else if (GetPassedTimeSecFromLastSend() >= REVIEW_INTERVAL_SEC) {
    popups.Extension().CreateReviewInputOrNull(PackText("get_view"), PackText("send"), PackText("write"),
                                               Then(&HomeScene::SendReview, stars, onSend), kReviewTrack);
  } else {
    ShowToast("review_interval");
    popups.DestroyPopup();
  }
}

void HomeScene::SendReview(int stars, const Action& onSend, const Ref<Popup::PopupBase>& input) {
  // An empty text just closes the popup: no request is made and onSend does not run.
  if (!input->inputedText.empty()) {
    // The manager owns this callback: the reply counts even when the scene has been left.
    ServerManager& server = ServerManager::Instance();
    // Copies onSend, because the reply comes after this call has returned. OnReviewReply is
    // static, so it needs no scene.
    server.ReviewRequest(stars, input->inputedText, server.Then([onSend](const Server::ReviewResponse& reply) {
      OnReviewReply(reply);
      onSend();
    }));
  }
  PopupManager::Instance().DestroyPopup();
}

void HomeScene::OnReviewReply(const Server::ReviewResponse& reply) {
  if (reply) Log::Info("{0} {1}", reply.success, reply.data);
  // The success field is text, not a bool. A failed reply stores nothing, so the player can try
  // again without waiting.
  if (reply.success != "true") return ShowToast("review_error");
  ShowToast("thank_review");
  Store::SetInt(REVIEW_SENT_KEY, 1);
  Store::SetString(REVIEW_TIME_KEY, ToText(Device::UnixSeconds()));
}

std::int64_t HomeScene::GetPassedTimeSecFromLastSend() {
  // In seconds, unlike the notice's time. With no review stored the result is the whole Unix time,
  // which passes the interval check.
  return Device::UnixSeconds() - StoredTime(REVIEW_TIME_KEY).value_or(0);
}

}  // namespace Tarvo::Module::CommonScene
