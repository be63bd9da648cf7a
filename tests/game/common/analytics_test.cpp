/*
 * Checks when the analytics manager sends an event and when it stays silent, by calling its single
 * instance and reading back the recorded events.
 */
#include "game/common/analytics_service.h"
#include "game/common/firebase_manager.h"
#include "tests/support/game_test.h"

namespace tests {
namespace {

using namespace Game::Wardling::Scripts;
using testing::ElementsAre;
using testing::IsEmpty;

using Analytics = GameTest;

// Three calls yield one event: the one straight after Init sends nothing, and must not use up the
// event's only sending.
TEST_F(Analytics, AOnceOnlyEventThatCameTooEarlyIsStillSentOnce) {
  FirebaseManager::Instance().Init();
  FirebaseManager::Instance().ContentsTuto("tuto_main_enter");
  EXPECT_THAT(Seen("analytics", "name"), IsEmpty());
  Frames(2);
  FirebaseManager::Instance().ContentsTuto("tuto_main_enter");
  Restart();
  FirebaseManager::Instance().InitAtOnce();
  FirebaseManager::Instance().ContentsTuto("tuto_main_enter");
  EXPECT_THAT(Seen("analytics", "name"), ElementsAre("contents_tuto_main_enter"));
}

TEST_F(Analytics, AFailedCheckLeavesItSilent) {
  Service<AnalyticsService>().status = AnalyticsService::Status::Unavailable;
  FirebaseManager::Instance().InitAtOnce();
  FirebaseManager::Instance().Click("hero");
  EXPECT_EQ(TakeErrors().size(), 1);
  EXPECT_THAT(Seen("analytics", "name"), IsEmpty());
}

// The two seconds before the start do not count, and an end at zero seconds neither sends nor
// stops the clock. The last end sends two events, both with 3 rather than 5.
TEST_F(Analytics, PlayTimeCountsFromItsStart) {
  auto& analytics = FirebaseManager::Instance();
  analytics.InitAtOnce();
  Seconds(2);
  analytics.ContentsPlayTimeEnd();
  analytics.ContentsPlayTimeStart();
  analytics.ContentsPlayTimeEnd();
  EXPECT_THAT(Seen("analytics", "name"), IsEmpty());
  Seconds(3);
  analytics.ContentsPlayTimeEnd();
  EXPECT_THAT(Seen("analytics", "params"),
              testing::AllOf(testing::SizeIs(2), testing::Each(R"({"play_time":3,"value":3})")));
}

}  // namespace
}  // namespace tests
