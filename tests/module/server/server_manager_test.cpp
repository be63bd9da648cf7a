/*
 * Runs the server client against a loopback service and checks the forms it posts, the replies it
 * accepts and what it falls back on. A readable first reply is written to the data folder as it
 * came; when a later request fails, that file answers, and if the file is unreadable too, a
 * built-in reply does. Ask ties these steps together: it sends, waits until everything has settled
 * and hands back the single reply. Failures are logged as errors, which the tests take and count.
 */
#include "module/server/server_manager.h"

#include <filesystem>

#include "module/native/links.h"
#include "module/server/endpoints.h"
#include "module/server/sample_scene.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/store/data_folder.h"
#include "tests/support/service_test_base.h"

namespace tests {
namespace {

using namespace Tarvo::Module::Server;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kStoredInit = "server_data_init.json";
constexpr const char* kGoodInit = R"({"success":"true","data":{"time":1767268800123,"privacy_url":"from the server"}})";

class ServerTest : public ServiceTest {
 protected:
  static ServerManager& Client() { return ServerManager::Instance(); }

  // Makes a request and checks that its callback runs exactly once.
  template <class T, class... Params, class... Args>
  T Ask(void (ServerManager::*request)(Params...), Args... arguments) {
    // The callback writes into this local list, so Settle has to finish before the function
    // returns. The count check does not stop the test, but at(0) throws if no reply came at all.
    std::vector<T> replies;
    (Client().*request)(arguments..., owner.Then([&](const T& reply) { replies.push_back(reply); }));
    Settle();
    EXPECT_EQ(replies.size(), 1);
    return replies.at(0);
  }

  InitResponse AskInit() { return Ask<InitResponse>(&ServerManager::InitRequest); }

  MoreAppResponse AskPage(const std::string& lastKey) {
    return Ask<MoreAppResponse, int, const std::string&, ServerManager::Reply<MoreAppResponse>>(
        &ServerManager::MoreAppRequest, 20, lastKey);
  }
};

TEST_F(ServerTest, PostsEachFormWithItsFieldsInOrderAndEncoded) {
  launch.options.language = "chinesesimplified";
  Restart();
  Client().VersionCode = 7;
  const std::string base = Format(
      "package_name=com.tarvo.wardling&os=android&language=chinesesimplified&version={0}&code=7", Device::Version());
  // The advertising log calls have their own names for the common fields, package and country, and
  // carry neither version nor code.
  const std::string log = "package=com.tarvo.wardling&os=android&country=chinesesimplified";
  // The review text shows the encoding byte by byte: & becomes %26, = becomes %3D, the space %20
  // and not +, a real + %2B, the Korean letter its three UTF-8 bytes, and the line break %0A.
  const struct {
    std::function<void()> send;
    std::string path, body;
  } cases[] = {
      {[] { Client().InitRequest(); }, "/rpc/mobile/pimlo/main/init/v2/", base},
      {[] { Client().MoreAppRequest(20); }, "/rpc/mobile/pimlo/main/more_app/v2/", base + "&count=20&last_key=0"},
      {[] { Client().ReviewRequest(2, "a&b=c +별\n"); }, "/rpc/mobile/pimlo/main/review",
       base + "&rate_count=2&text=a%26b%3Dc%20%2B%EB%B3%84%0A"},
      {[] { Client().LogShowRequest(1, 2, 3, 4, "a.b"); }, "/rpc/mobile/advertise/show",
       log + "&home=1&list=2&banner=3&popup=4&popup_package=a.b"},
      {[] { Client().LogClickRequest(0, 1, 0, 0, "a.b"); }, "/rpc/mobile/advertise/click",
       log + "&home=0&list=1&banner=0&popup=0&click_package=a.b"},
      {[] { Client().LogEventRequest("fair", "show"); }, "/rpc/mobile/advertise/event",
       log + "&event_name=fair&type=show"},
  };
  for (const auto& [send, path, body] : cases) {
    server.Answer(path, "{}");
    send();
    Settle();
    const auto request = server.Requests().back();
    EXPECT_EQ(request.method + ' ' + request.path, "POST " + path);
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, body);
  }
}

TEST_F(ServerTest, ADebugBuildUsesTheDevelopmentServiceAndTheTestPackage) {
  launch.options.debug = true;
  // Names ending in .invalid are reserved and never resolve, so a reply can only have come through
  // dev_service.
  RestartWith(Json::Object({{"service", "example.invalid"}, {"dev_service", server.Url("/")}}));
  server.Answer(kInit.path, kGoodInit);
  EXPECT_TRUE(AskInit());
  EXPECT_THAT(server.Requests().at(0).body, StartsWith("package_name=test.tarvo.app&"));
  // A bare host name in the settings is completed with the http scheme and port 2021.
  EXPECT_EQ(ServerManager::REAL_SERVER(), "http://example.invalid:2021");
}

TEST_F(ServerTest, KeepsAReplyAndCarriesItsClockOn) {
  server.Answer(kInit.path, kGoodInit);
  AskInit();
  const std::int64_t before = Client().CurrentTimeMS();
  Seconds(2);
  // The clock starts from the time in the reply and may be up to 100 ms ahead of it, but never
  // behind.
  EXPECT_NEAR(before - 1767268800123, 50, 50);
  EXPECT_NEAR(Client().CurrentTimeMS() - before, 2000, 1);
  EXPECT_EQ(DataFolder::Read(kStoredInit), kGoodInit);
  EXPECT_FALSE(Client().isUseLocalData);

  server.Answer(kInit.path, R"({"success":"false"})");
  EXPECT_EQ(AskInit().success, "false");
  // A reply that reports no success is still a readable one, so it replaces the stored file.
  EXPECT_EQ(DataFolder::Read(kStoredInit), R"({"success":"false"})");
}

TEST_F(ServerTest, GivesUpOnASilentServiceAfterFiveSecondsAndUsesTheStoredReply) {
  DataFolder::Write(kStoredInit, kGoodInit);
  server.StaySilent(kInit.path);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(AskInit().data.privacy_url, "from the server");
  // The wait is measured in real time, with 100 ms of slack below the five seconds; the next check
  // bounds the game's own clock as well.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4900));
  EXPECT_LT(Time::Now(), 6);
  EXPECT_TRUE(Client().isUseLocalData);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Timeout")));
}

TEST_F(ServerTest, SeedsAnUnreadableStoredReplyFromTheBuiltInOne) {
  // Korean gets its own page and French stands for the languages that get the English one. No
  // answer is set up, so the request itself fails with 404.
  for (const auto& [language, page] : {std::pair{"korean", "/ko/"}, {"french", "/en/"}}) {
    launch.options.language = language;
    Restart();
    // The stored text is cut off in the middle, so it cannot serve as the fallback and is
    // overwritten by the built-in reply.
    DataFolder::Write(kStoredInit, "{\"success\":");
    const InitResponse reply = AskInit();
    EXPECT_EQ(reply.success, "true");
    EXPECT_TRUE(reply.data.init.use_admob);
    EXPECT_THAT(reply.data.privacy_url, HasSubstr(page));
    EXPECT_THAT(DataFolder::Read(kStoredInit).value_or(""), HasSubstr(page));
    EXPECT_THAT(TakeErrors(), ElementsAre("<color=red>Error :</color> HTTP 404"));
  }
}

TEST_F(ServerTest, AnUnknownAppAndAFailedReviewGiveNoReply) {
  server.Answer(kInit.path, R"({"data":"the request app is not found."})", 400);
  // This refusal is an answer and not an outage, so no stored or built-in reply steps in and the
  // local data flag stays off.
  EXPECT_FALSE(AskInit());
  EXPECT_FALSE(Client().initResponse());
  EXPECT_FALSE(Client().isUseLocalData);

  // A failed review does set the flag, but the caller still gets an empty reply.
  EXPECT_FALSE(Ask<ReviewResponse>(&ServerManager::ReviewRequest, 1, "text"));
  EXPECT_TRUE(Client().isUseLocalData);
  EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(ServerTest, OnlyTheFirstPageOfAppsIsStoredOrReplaced) {
  server.Handle(kFirstMoreApps.path, [](const LoopbackServer::Request& request) {
    // The handler offers two pages: key 0 is answered with 20, and any other key with an empty
    // one.
    const bool isFirst = Form::Field(request.body, "last_key") == "0";
    return LoopbackServer::Reply{isFirst ? R"({"data":{"last_key":"20"}})" : R"({"data":{"last_key":""}})"};
  });
  const auto demo = Object::Create("Demo")->Add<SampleScene>();
  demo->SetEnabled(false);
  demo->StartRoutine(demo->CMoreAppAutoLastKeyRequestTest(20));
  Settle();
  EXPECT_THAT(Seen("log", "text"), Contains("@: 2"));

  server.Answer(kFirstMoreApps.path, "", 500);
  // Had the second page been stored over the first, this would give an empty key instead of 20.
  // For later pages there is no fallback, so the next request comes back empty.
  EXPECT_EQ(AskPage("0").data.last_key, "20");
  EXPECT_FALSE(AskPage("20"));
  EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(ServerTest, SurvivesHostileReplies) {
  const std::string outside = std::filesystem::path(dataFolder.path).filename().string() + "-outside";
  // Joined to the data folder as it stands, this address would climb one level up and end beside
  // the folder; the last check makes sure that no file appears there.
  const std::string climbing = server.Url("/a.png?/../../" + outside);
  const std::string addresses =
      Format(R"({"data":{"privacy_url":"file:///etc/passwd","apps":[{"img_url":"{0}"},{"img_url":"file:///a.png"}]}})",
             climbing);
  // Any complete JSON object within the limits counts as readable, even if fields are absent, null
  // or of the wrong type, and it replaces the stored reply. Everything else, including 100,000
  // nested arrays or a body above the size limit, leaves the stored reply in place and logs one
  // error.
  const struct {
    const char* name;
    std::string body;
    bool readable;
  } cases[] = {
      {"empty", "", false},
      {"not JSON", "<html>", false},
      {"cut short", R"({"success":"true","data":{)", false},
      {"not an object", "[1]", false},
      {"deep", "{\"data\":" + std::string(100'000, '['), false},
      {"huge", R"({"success":")" + std::string(Http::kMaxReplyBytes, 'x') + "\"}", false},
      {"absent records", "{}", true},
      {"null records", R"({"data":{"init":null,"apps":[null],"youtube":null}})", true},
      {"wrong types", R"({"success":[],"data":{"time":"soon","init":7,"apps":{"a":1},"popup":[3,"x"]}})", true},
      {"extreme numbers", R"({"data":{"time":9223372036854775807,"personalInfoGet":1e99}})", true},
      {"hostile addresses", addresses, true},
  };
  server.Answer("/a.png", Texture(2, 2).EncodePng());
  for (const auto& [name, body, readable] : cases) {
    SCOPED_TRACE(name);
    Restart();
    DataFolder::Write(kStoredInit, kGoodInit);
    server.Answer(kInit.path, body);
    const InitResponse reply = AskInit();
    EXPECT_EQ(reply.data.privacy_url == "from the server", !readable);
    EXPECT_EQ(DataFolder::Read(kStoredInit), readable ? body : kGoodInit);
    EXPECT_EQ(TakeErrors().size(), readable ? 0 : 1);
    EXPECT_FALSE(reply.data.init.use_admob);
    // With the largest 64-bit time in the reply, adding even a millisecond would overflow; the
    // clock has to stay at or above that value and not wrap to a negative one.
    EXPECT_GE(Client().CurrentTimeMS(), reply.data.time);

    Tarvo::Module::Native::OpenLink(reply.data.privacy_url);
    for (const App& app : reply.data.apps) {
      // Of the addresses offered, only the one with http yields a sprite; the file address must
      // give an empty one, though the callback still runs.
      EXPECT_EQ(static_cast<bool>(Ask<Sprite>(&ServerManager::DownloadSprite, app.img_url)), app.img_url == climbing);
    }
  }
  EXPECT_THAT(Seen("log", "text"), testing::Not(Contains(StartsWith("Opening"))));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dataFolder.path).parent_path() / outside));
}

TEST_F(ServerTest, WithoutSettingsAnswersInProcessAndKeepsReviews) {
  // With no settings there is no service to ask, and the answers made in the process do not count
  // as local data.
  RestartWithoutSettings();
  const InitResponse reply = AskInit();
  EXPECT_EQ(reply.success, "true");
  EXPECT_EQ(reply.data.init.use_admob.banner + reply.data.init.use_admob.interstitial + reply.data.init.use_popup, 0);
  EXPECT_NEAR(Client().CurrentTimeMS() - Device::UnixMillis(), 0, 50);
  EXPECT_FALSE(Client().isUseLocalData);

  for (const char* text : {"more dogs & cats", "별"}) {
    EXPECT_EQ(Ask<ReviewResponse>(&ServerManager::ReviewRequest, 3, text).success, "true");
  }
  // Each review ends with a line break, so splitting two of them gives a third, empty part. The
  // text is kept as typed, with no form encoding.
  EXPECT_THAT(Split(DataFolder::Read("reviews.jsonl").value_or(""), '\n'),
              ElementsAre(HasSubstr(R"("rate_count":3,"text":"more dogs & cats")"), HasSubstr("별"), IsEmpty()));
}

TEST_F(ServerTest, TheDemoSceneLogsTheBuiltInReplyWithoutANetwork) {
  driver->Run("network off");
  Open("ServerSampleScene");
  Settle();
  EXPECT_THAT(Seen("log", "text"), Contains("true"));
  // The failed request is the single error: falling back to the built-in reply adds none.
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace tests
