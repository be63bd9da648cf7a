#include "platform/net/http.h"

#include <algorithm>
#include <list>
#include <thread>

#include "platform/core/service.h"
#include "platform/core/trace.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/net/transport.h"

namespace platform {
namespace {

// A request, and who waits for it: a callback or an HttpCall.
struct Exchange {
  Callback<const HttpReply&> onReply;
  std::weak_ptr<std::optional<HttpReply>> call;
  std::optional<HttpReply> reply;
  std::unique_ptr<Transport::Transfer> transfer;
};

// The reply to a request that is not to reach the network.
std::optional<HttpReply> AnswerInProcess(const HttpRequest& request) {
  if (!IsWebUrl(request.url)) return HttpReply::Failure("Not an http or https address");
  if (!Device::IsReachable()) return HttpReply::Failure("The network is not reachable");
  if (request.standIn) return request.standIn(request);
  if (!Settings::AreGiven()) return HttpReply::Failure("The game stays offline without a settings file");
  return std::nullopt;
}

class Exchanges {
 public:
  Exchange& Begin(const HttpRequest& request) {
    Trace::Emit("http", {{"method", request.method}, {"url", request.url}, {"body", request.body}});
    Exchange& exchange = _open.emplace_back();
    exchange.reply = AnswerInProcess(request);
    if (!exchange.reply) {
      if (!_transport) _transport.emplace();
      exchange.transfer = std::make_unique<Transport::Transfer>(*_transport, request);
    }
    return exchange;
  }

  void Step() {
    if (IsInFlight()) _transport->Step();
    for (const Exchange& exchange : TakeFinished()) {
      if (const auto call = exchange.call.lock()) *call = exchange.reply;
      exchange.onReply(*exchange.reply);
    }
  }

  bool IsInFlight() const {
    return std::any_of(_open.begin(), _open.end(),
                       [](const Exchange& exchange) { return exchange.transfer != nullptr; });
  }

 private:
  // Taken out before any callback runs, since a callback may send more.
  std::list<Exchange> TakeFinished() {
    std::list<Exchange> finished;
    for (auto next = _open.begin(); next != _open.end();) {
      const auto exchange = next++;
      if (exchange->transfer) exchange->reply = exchange->transfer->TakeReply();
      if (exchange->reply) finished.splice(finished.end(), _open, exchange);
    }
    return finished;
  }

  std::optional<Transport> _transport;  // made for the first real request; outlives the transfers
  std::list<Exchange> _open;
};

}  // namespace

HttpReply HttpReply::Answer(int status, std::string body) {
  const bool isSuccess = status / 100 == 2;
  return {status, std::move(body), isSuccess ? "" : Format("HTTP {0}", status)};
}

HttpReply HttpReply::Failure(std::string error) { return {.error = std::move(error)}; }

HttpRequest HttpRequest::Get(std::string url) { return {"GET", std::move(url)}; }
HttpRequest HttpRequest::Head(std::string url) { return {"HEAD", std::move(url)}; }

HttpRequest HttpRequest::Post(std::string url, const Form& form) {
  return Post(std::move(url), form.Encoded(), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
  return {"POST", std::move(url), std::move(body), std::move(contentType)};
}

void Http::Send(const HttpRequest& request, Callback<const HttpReply&> onReply) {
  Service<Exchanges>().Begin(request).onReply = std::move(onReply);
}

HttpCall Http::Start(const HttpRequest& request) {
  HttpCall call;
  Service<Exchanges>().Begin(request).call = call._reply;
  return call;
}

HttpReply Http::Fetch(const HttpRequest& request) {
  const HttpCall call = Start(request);
  for (Step(); !call.IsDone(); Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return call.Reply();
}

void Http::Step() { Service<Exchanges>().Step(); }
bool Http::IsInFlight() { return Service<Exchanges>().IsInFlight(); }

}  // namespace platform
