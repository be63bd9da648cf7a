/*
 * Acts out the delivery of packs that are already present, so nothing is transferred. Retrieve
 * settles the outcome at once, and Progress then works out from the frame counter how far the
 * request should seem to be. All requests share one state: the wait for Wi-Fi, the frame in which
 * it ended and the names removed. Callbacks go through Answers.
 */
#include "platform/device/pack_delivery.h"

#include <algorithm>
#include <set>

#include "platform/core/time.h"
#include "platform/device/answers.h"
#include "platform/device/settings.h"

namespace platform {
namespace {

constexpr float kDeliveryFrames = 30;

const Json& Fault(std::string_view name) { return Settings::Get("packs")[name]; }
// The setting's number is cast as it is, so it must be one of PackError's: 2 means
// BundleUnavailable.
PackError InjectedError(std::string_view name) { return static_cast<PackError>(Fault(name).AsInt()); }

PackError DeliveryError(const Pack& pack) {
  const PackError injected = InjectedError("error");
  // An injected error takes precedence over a missing pack.
  return injected == PackError::NoError && !pack ? PackError::BundleUnavailable : injected;
}

struct DeliveryState {
  // A string of any value starts the wait, but only "accept" lets ConfirmCellularData end it.
  bool waitingForWifi = Fault("cellular").IsString();
  long resumeFrame = 0;
  std::set<std::string, std::less<>> removed;
};

}  // namespace

bool PackRequest::IsWaitingForWifi() const { return Service<DeliveryState>().waitingForWifi; }

float PackRequest::Progress() const {
  if (IsWaitingForWifi()) return 0;
  // Counts from the later of the two frames, so waiting earns no progress. Started in frame 10 and
  // resumed in 100, a request is at 15 / 30 = 0.5 in frame 115.
  const long frames = Time::Frame() - std::max(_startFrame, Service<DeliveryState>().resumeFrame);
  return std::min(static_cast<float>(frames) / kDeliveryFrames, 1.0f);
}

PackRequest PackDelivery::Retrieve(std::string_view name) {
  const Pack pack = Pack::Open(name);
  PackRequest request;
  request._startFrame = Time::Frame();
  request._error = DeliveryError(pack);
  if (request._error == PackError::NoError) {
    request._pack = pack;
    // Undoes an earlier Remove at once, without waiting for Progress to reach 1.
    Service<DeliveryState>().removed.erase(pack.Name());
  }
  return request;
}

bool PackDelivery::IsDownloaded(std::string_view name) {
  return Pack::Open(name) && !Service<DeliveryState>().removed.contains(name);
}

void PackDelivery::ConfirmCellularData(Callback<PackError, bool> onAnswer) {
  DeliveryState& state = Service<DeliveryState>();
  // Must be read before the wait is cleared below, or an accepted answer would report
  // NetworkUnrestricted.
  const PackError error = state.waitingForWifi ? PackError::NoError : PackError::NetworkUnrestricted;
  const bool accepted = Fault("cellular").AsString() == "accept";
  if (accepted) {
    state.waitingForWifi = false;
    state.resumeFrame = Time::Frame();
  }
  Answers::Post(std::move(onAnswer), error, accepted);
}

void PackDelivery::Remove(std::string_view name, Callback<PackError> onRemoved) {
  const PackError error = InjectedError("remove_error");
  // Only the name is noted: the content stays, and Pack::Open still finds it.
  if (error == PackError::NoError) Service<DeliveryState>().removed.emplace(name);
  Answers::Post(std::move(onRemoved), error);
}

void PackDelivery::GetDownloadSize(std::string_view name, Callback<PackError, std::int64_t> onSize) {
  const Pack pack = Pack::Open(name);
  Answers::Post(std::move(onSize), DeliveryError(pack), pack.SizeInBytes());
}

}  // namespace platform
