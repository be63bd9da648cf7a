/*
 * Stands in for the web service: Answer picks a reply by the end of the request's URL and wraps it
 * in the `success` and `data` object that Response::From reads. IsInUse tells ServerManager
 * whether to route requests here.
 */
#include "module/server/local_service.h"

#include "module/server/endpoints.h"
#include "module/server/stored_replies.h"
#include "platform/core/format.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/store/data_folder.h"

namespace Tarvo::Module::Server::LocalService {
namespace {

constexpr int kInsufficientStorage = 507;

HttpReply Accepted(Json data) {
  return HttpReply::Answer(HttpReply::kOk, Json::Object({{"success", "true"}, {"data", std::move(data)}}).Text());
}

HttpReply AnswerAsBuiltIn(const Endpoint& endpoint) {
  Json data = ParseReply(BuiltInReply(endpoint.segment))["data"];
  // Replaces the built-in time, since ServerManager::CurrentTimeMS counts on from this value.
  data.Set("time", Device::UnixMillis());
  return Accepted(std::move(data));
}

HttpReply KeepReview(std::string_view form) {
  const Json review = Json::Object({{"time", Device::UnixMillis()},
                                    {"rate_count", ParseInt(Form::Field(form, "rate_count")).value_or(0)},
                                    {"text", Form::Field(form, "text")}});
  // A missing file counts as no earlier reviews, but a failed read gives no value. Nothing is then
  // written, so the reviews already there are not overwritten, and the answer is 507.
  const auto earlier = DataFolder::Has(kReviewsFile) ? DataFolder::Read(kReviewsFile) : "";
  const bool kept = earlier && DataFolder::Write(kReviewsFile, *earlier + review.Text() + '\n');
  return kept ? Accepted(Format("kept in {0}", kReviewsFile)) : HttpReply::Answer(kInsufficientStorage);
}

}  // namespace

bool IsInUse() {
  const auto isSet = [](std::string_view key) { return !Settings::Get(key).AsString().empty(); };
  // `dev_service` counts in debug builds alone: a release build with just that setting is still
  // answered here.
  return !isSet("service") && !(Device::IsDebugBuild() && isSet("dev_service"));
}

HttpReply Answer(const HttpRequest& request) {
  if (request.url.ends_with(kInit.path)) return AnswerAsBuiltIn(kInit);
  if (request.url.ends_with(kFirstMoreApps.path)) return AnswerAsBuiltIn(kFirstMoreApps);
  if (request.url.ends_with(kReview.path)) return KeepReview(request.body);
  return Accepted("not recorded");
}

}  // namespace Tarvo::Module::Server::LocalService
