#pragma once

#include "module/module.h"
#include "platform/net/http.h"

// The web service of a game that has none: it answers in-process and sends nothing anywhere.
namespace Tarvo::Module::Server::LocalService {

inline constexpr const char* kReviewsFile = "reviews.jsonl";

// True unless the settings name a service.
bool IsInUse();

// Start-up and more-apps get the built-in replies, a review is kept in the data folder, and logs are dropped.
HttpReply Answer(const HttpRequest& request);

}  // namespace Tarvo::Module::Server::LocalService
