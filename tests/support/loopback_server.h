// A real HTTP server on a free loopback port, for as long as this object lives. A path without an answer gives 404.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

class LoopbackServer {
 public:
  struct Request {
    std::string method, path, target, contentType, body;  // the target is the path with its query, as it was sent
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::string location;  // for a redirect
  };

  using Handler = std::function<Reply(const Request&)>;

  LoopbackServer();
  ~LoopbackServer();

  std::string Url(std::string_view path = "") const;

  // Each replaces the path's earlier answer. A handler runs on a thread of the server.
  void Answer(std::string_view path, std::string body, int status = 200);
  void Handle(std::string_view path, Handler handler);
  void StaySilent(std::string_view path);

  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace tests
