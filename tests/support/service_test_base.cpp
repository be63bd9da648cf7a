#include "tests/support/service_test_base.h"

#include "platform/net/http.h"
#include "tools/bake/files.h"

namespace tests {

void ServiceTest::RestartWith(Json settings) {
  if (!settings.Has("service")) settings.Set("service", server.Url());
  launch.options.settingsFile = _settingsFolder.path + "/settings.json";
  bake::WriteFile(launch.options.settingsFile, settings.Text());
  Restart();
}

void ServiceTest::RestartWithoutSettings() {
  launch.options.settingsFile.clear();
  Restart();
}

void ServiceTest::Settle() {
  constexpr int kQuietFrames = 4;  // one request may lead to the next, a frame or two later
  for (int quiet = 0; quiet < kQuietFrames; quiet = Http::IsInFlight() ? 0 : quiet + 1) Frames(1);
}

}  // namespace tests
