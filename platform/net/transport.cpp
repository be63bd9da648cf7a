#include "platform/net/transport.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

}  // namespace

Transport::Transfer::Transfer(Transport& transport, const HttpRequest& request)
    : _multi(transport._multi), _easy(curl_easy_init()) {
  curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
  curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
  // A name lookup that hangs is left behind rather than waited for, which would stall the frame.
  curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
  if (request.method == "HEAD") curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
  if (request.method == "POST") SetBody(request);
  if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) _result = CURLE_FAILED_INIT;
}

Transport::Transfer::~Transfer() {
  curl_multi_remove_handle(_multi, _easy);
  curl_easy_cleanup(_easy);
  curl_slist_free_all(_headers);
}

void Transport::Transfer::SetBody(const HttpRequest& request) {
  _headers = curl_slist_append(_headers, ("Content-Type: " + request.contentType).c_str());
  curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
  curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
}

std::size_t Transport::Transfer::Receive(const char* bytes, std::size_t size, std::size_t count, void* transfer) {
  std::string& received = static_cast<Transfer*>(transfer)->_received;
  if (received.size() + size * count > Http::kMaxReplyBytes) return 0;
  received.append(bytes, size * count);
  return size * count;
}

std::optional<HttpReply> Transport::Transfer::TakeReply() {
  if (!_result) return std::nullopt;
  if (*_result == CURLE_WRITE_ERROR) return HttpReply::Failure("The reply is too large");
  if (*_result != CURLE_OK) return HttpReply::Failure(curl_easy_strerror(*_result));
  long status = 0;
  curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
  return HttpReply::Answer(static_cast<int>(status), std::move(_received));
}

Transport::Transport() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
}

Transport::~Transport() {
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

void Transport::Step() {
  int count = 0;
  curl_multi_perform(_multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<Transfer*>(transfer)->_result = message->data.result;
  }
}

}  // namespace platform
