/*
 * Checks the internet probe, which asks a list of addresses in turn, raises an event at the first
 * good answer and otherwise opens a popup that ends the app. Each call of Probe creates a fresh
 * component and counts its events.
 */
#include "module/services/check_internet_connect.h"

#include "module/popup/popup_manager.h"
#include "platform/device/device.h"
#include "tests/support/service_test_base.h"

namespace tests {
namespace {

using Tarvo::Module::Popup::PopupManager;
using Tarvo::Module::Services::CheckInternetConnect;
using testing::ElementsAre;

class ProbeTest : public ServiceTest {
 protected:
  void SetUp() override { RestartWith(Json::Object({{"probes", Json::Array({server.Url("/a"), server.Url("/b")})}})); }

  // How often the event was raised.
  int Probe() {
    int raised = 0;
    Object::Create("Probe")->Add<CheckInternetConnect>()->onInternetConnectChecked.Add(owner.Then([&] { ++raised; }));
    Settle();
    return raised;
  }
};

TEST_F(ProbeTest, StopsAtTheFirstAddressThatAnswers) {
  server.Answer("/a", "", 503);
  server.Answer("/b", "");
  EXPECT_EQ(Probe(), 1);
  server.Answer("/a", "");
  EXPECT_EQ(Probe(), 1);
  // The first probe passes over the 503 from /a and goes on to /b; the second is content with /a
  // and leaves /b alone.
  EXPECT_THAT(Seen("http", "url"), ElementsAre(server.Url("/a"), server.Url("/b"), server.Url("/a")));
  EXPECT_EQ(server.Requests().at(0).method, "HEAD");

  RestartWithoutSettings();
  EXPECT_EQ(Probe(), 1);
}

TEST_F(ProbeTest, WithoutAnAnswerTheOnlyButtonQuits) {
  Add("/Main Camera: {Camera: {}}");
  EXPECT_EQ(Probe(), 0);
  Seconds(1);
  EXPECT_EQ(PopupManager::Instance().ActiveCount(), 1);

  std::vector<std::string> buttons;
  // The whole tree is searched, so the count also proves that nothing beneath the popup can be
  // touched.
  for (const ObjectReport& report : driver->Tree()) {
    if (report.touch) buttons.push_back(report.path);
  }
  ASSERT_EQ(buttons.size(), 1);
  Tap(buttons[0]);
  Seconds(1);
  EXPECT_TRUE(Device::IsQuitting());
}

}  // namespace
}  // namespace tests
