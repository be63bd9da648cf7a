/*
 * Answers HTTP requests from a table of handlers by path and keeps each request it serves. The
 * listener thread starts in the constructor and is joined in the destructor, while tests change
 * the table and read the requests from their own thread.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <cstdlib>
#include <future>

namespace tests {

struct LoopbackServer::State {
  void Serve(const httplib::Request& in, httplib::Response& out) {
    const Request request{in.method, in.path, in.target, in.get_header_value("Content-Type"), in.body};
    // The handler is a copy and runs after the lock is released, so one that blocks does not hold
    // up other requests, Handle or Requests.
    const Handler handler = Record(request);
    const Reply reply = handler ? handler(request) : Reply{"", 404};
    out.status = reply.status;
    out.set_content(reply.body, "application/json");
    if (!reply.location.empty()) out.set_header("Location", reply.location);
  }

  Handler Record(const Request& request) {
    const std::lock_guard lock(mutex);
    requests.push_back(request);
    // An unknown path gets an empty handler here, which Serve turns into a 404. The request is
    // recorded all the same.
    return handlers[request.path];
  }

  httplib::Server server;
  int port = 0;
  std::thread listener;
  std::promise<void> stop;
  // Must be declared after stop, from which it is initialised. Being shared, it can be copied into
  // many handlers.
  std::shared_future<void> stopped = stop.get_future();
  std::mutex mutex;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", 1);  // whatever proxy the machine has, loopback is reached directly
  httplib::Server& server = _state->server;
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) { _state->Serve(in, out); };
  // One request per connection, so no idle connection is kept open for a next one.
  server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  // The port is bound before the thread starts, so Url is valid once the constructor returns.
  _state->port = server.bind_to_any_port("127.0.0.1");
  if (_state->port < 0) throw std::runtime_error("cannot listen on loopback");
  _state->listener = std::thread([&server] { server.listen_after_bind(); });
  // Stopping a server that does not run yet would do nothing.
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Releases the silent handlers first; otherwise join would wait for requests that never finish.
  _state->stop.set_value();
  _state->server.stop();
  _state->listener.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
  return ("http://127.0.0.1:" + std::to_string(_state->port)).append(path);
}

void LoopbackServer::Answer(std::string_view path, std::string body, int status) {
  Handle(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

void LoopbackServer::Handle(std::string_view path, Handler handler) {
  const std::lock_guard lock(_state->mutex);
  _state->handlers[std::string(path)] = std::move(handler);
}

void LoopbackServer::StaySilent(std::string_view path) {
  // Holds each request until the server is destroyed, and only then replies with 503.
  Handle(path, [stopped = _state->stopped](const Request&) {
    stopped.wait();
    return Reply{"", 503};
  });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

}  // namespace tests
