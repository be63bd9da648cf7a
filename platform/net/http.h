#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/callback.h"
#include "platform/net/url.h"

namespace platform {

// How a request ended. `status` is 0 when no reply came; `error` is empty exactly for a 2xx reply.
struct HttpReply {
  static constexpr int kOk = 200;

  int status = 0;
  std::string body;
  std::string error;

  bool Ok() const { return error.empty(); }

  static HttpReply Answer(int status, std::string body = {});
  static HttpReply Failure(std::string error);
};

struct HttpRequest {
  static constexpr float kDefaultTimeout = 5;

  static HttpRequest Get(std::string url);
  static HttpRequest Head(std::string url);
  static HttpRequest Post(std::string url, const Form& form);
  static HttpRequest Post(std::string url, std::string body, std::string contentType);

  std::string method;
  std::string url;
  std::string body;
  std::string contentType;
  float timeout = kDefaultTimeout;  // real seconds for the whole exchange; 0 is no limit
  // When set, this gives the reply and the network is not used.
  HttpReply (*standIn)(const HttpRequest&) = nullptr;
};

// A request under way, for a routine to wait on. The request goes on when this is dropped.
class HttpCall {
 public:
  bool IsDone() const { return _reply->has_value(); }
  // Only once it is done.
  const HttpReply& Reply() const { return _reply->value(); }

 private:
  friend class Http;

  std::shared_ptr<std::optional<HttpReply>> _reply = std::make_shared<std::optional<HttpReply>>();
};

// Web requests that never block a frame; every one ends exactly once, in a later frame. Only http and https are
// spoken, also after a redirect, and certificates are checked. Without a settings file no socket is ever opened: a
// request that has no stand-in fails.
class Http {
 public:
  static constexpr std::size_t kMaxReplyBytes = std::size_t{8} << 20;

  static void Send(const HttpRequest& request, Callback<const HttpReply&> onReply);
  [[nodiscard]] static HttpCall Start(const HttpRequest& request);
  // Blocks until the reply is there: for tools, and for the time before the first frame.
  static HttpReply Fetch(const HttpRequest& request);

  // The engine's step: moves the transfers on and hands out the replies.
  static void Step();
  // True while a request is on the real network, which takes real time however fast frames run.
  static bool IsInFlight();
};

}  // namespace platform
