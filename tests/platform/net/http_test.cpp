/*
 * Sends real requests to a loopback server and checks redirects, limits, the network switch and
 * what happens to replies nobody waits for. Replies come through callbacks bound to an owner, and
 * they arrive while the test settles, not inside the call that sends. Restarting the game ends the
 * requests that are still open.
 */
#include "platform/net/http.h"

#include "platform/device/settings.h"
#include "tests/support/service_test_base.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpTest : public ServiceTest {
 protected:
  HttpReply Get(const std::string& url) {
    // Collecting replies in a list shows both that none came during Send and that exactly one came
    // afterwards. With no reply at all, at(0) throws and ends the test.
    std::vector<HttpReply> replies;
    Http::Send(HttpRequest::Get(url), owner.Then([&](const HttpReply& reply) { replies.push_back(reply); }));
    EXPECT_THAT(replies, IsEmpty());
    Settle();
    EXPECT_EQ(replies.size(), 1);
    return replies.at(0);
  }

  void Redirect(std::string_view path, const std::string& to) {
    // The target is captured by value, because the handler runs after this method has returned.
    server.Handle(path, [to](const auto&) { return LoopbackServer::Reply{"", 302, to}; });
  }
};

TEST_F(HttpTest, FollowsARedirectAndHandsOverAnErrorsBody) {
  Redirect("/old", server.Url("/new"));
  server.Answer("/new", "here");
  server.Answer("/busy", "later", 503);
  EXPECT_EQ(Get(server.Url("/old")).body, "here");

  const HttpReply busy = Get(server.Url("/busy"));
  EXPECT_FALSE(busy.Ok());
  EXPECT_EQ(busy.body, "later");
  // A redirected request is logged once, under the address that was asked for.
  EXPECT_THAT(Seen("http", "url"), ElementsAre(server.Url("/old"), server.Url("/busy")));
}

TEST_F(HttpTest, RefusesOtherSchemesEndlessRedirectsAndHugeReplies) {
  Redirect("/file", "file:///etc/passwd");
  Redirect("/loop", server.Url("/loop"));
  // One byte over the limit. The reply must fail with an empty body, not with the part that
  // fitted.
  server.Answer("/huge", std::string(Http::kMaxReplyBytes + 1, 'x'));
  for (const std::string& url :
       {std::string("file:///etc/passwd"), server.Url("/file"), server.Url("/loop"), server.Url("/huge")}) {
    const HttpReply reply = Get(url);
    EXPECT_FALSE(reply.Ok()) << url;
    EXPECT_EQ(reply.body.size(), 0) << url;
  }
}

TEST_F(HttpTest, StaysOffTheNetworkWhenItIsOffOrThereAreNoSettings) {
  server.Answer("/", "here");
  driver->Run("network off");
  EXPECT_FALSE(Get(server.Url("/")).Ok());
  RestartWithoutSettings();
  EXPECT_FALSE(Get(server.Url("/")).Ok());
  // Both refusals happen before anything is sent: the server has seen no request, either with the
  // network off or without settings.
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(HttpTest, AReplyWhoseOwnerIsGoneDoesNothing) {
  auto asker = std::make_unique<Owner>();
  Http::Send(HttpRequest::Get(server.Url("/")), asker->Then([] { ADD_FAILURE(); }));
  // Destroying the owner cancels the callback but not the request, which still reaches the server.
  asker.reset();
  Settle();
  EXPECT_EQ(server.Requests().size(), 1);

  // The server holds this request open, so it is still pending when the game restarts. Its
  // callback must not run then, although its owner is alive.
  server.StaySilent("/");
  Http::Send(HttpRequest::Get(server.Url("/")), owner.Then([] { ADD_FAILURE(); }));
  Frames(3);
  Restart();
  Settle();
}

TEST_F(HttpTest, ASettingsFileThatCannotBeUsedStopsTheStart) {
  // The path is read when the game starts, so the restart is what throws.
  launch.options.settingsFile = dataFolder.path + "/absent.json";
  EXPECT_THROW(Restart(), BadSettings);
}

}  // namespace
}  // namespace tests
