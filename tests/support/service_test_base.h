// The base of tests in which the game speaks real HTTP: its settings name a loopback server as the web service.
#pragma once

#include "platform/net/json.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"

namespace tests {

class ServiceTest : public GameTest {
 protected:
  void SetUp() override { RestartWith(); }

  // With these settings besides "service".
  void RestartWith(Json settings = Json::Object());
  void RestartWithoutSettings();

  // Runs frames until nothing is on the network and what came has been handed on.
  void Settle();

  LoopbackServer server;
  Owner owner;  // for the test's callbacks

 private:
  TemporaryFolder _settingsFolder;
};

}  // namespace tests
