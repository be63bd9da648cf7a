#pragma once

#include <curl/curl.h>

#include <optional>

#include "platform/net/http.h"

namespace platform {

// The real network, private to Http. It moves all its transfers on without ever waiting.
class Transport {
 public:
  // One request on the wire; destroying it, which must happen before its transport goes, abandons it.
  class Transfer {
   public:
    Transfer(Transport& transport, const HttpRequest& request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    std::optional<HttpReply> TakeReply();

   private:
    friend class Transport;

    static std::size_t Receive(const char* bytes, std::size_t size, std::size_t count, void* transfer);
    void SetBody(const HttpRequest& request);

    CURLM* _multi;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    std::string _received;
    std::optional<CURLcode> _result;
  };

  Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;
  ~Transport();

  void Step();

 private:
  CURLM* _multi = nullptr;
};

}  // namespace platform
