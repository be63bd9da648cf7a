/*
 * Sends the start-up request on the first frame and logs its outcome. A separate routine walks the
 * more-apps pages, feeding the `last_key` of each reply into the next request.
 */
#include "module/server/sample_scene.h"

#include <optional>

#include "module/server/server_manager.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/ui/image.h"

namespace Tarvo::Module::Server {

void SampleScene::Describe(Fields& fields) {
  fields("downloadImage", downloadImage);
  fields("reqCount", reqCount);
}

void SampleScene::OnFirstFrame() {
  // Set before the request, so that the request itself is logged too.
  ServerManager::Instance().ShowLog = true;
  ServerManager::Instance().InitRequest(
      Then([](const InitResponse& reply) { Log::Info("{0}", reply ? reply.success : "init response == null"); }));
}

Routine SampleScene::CMoreAppAutoLastKeyRequestTest(int count) {
  Owner asker;  // goes with the routine, so that no reply can outlive `lastKey`
  // No value means a reply is awaited, a text is the next page to ask for, and an empty text ends
  // the loop. A reply without `last_key` reads as empty and ends it too.
  std::optional<std::string> lastKey = ServerManager::kFirstPage;
  while (!lastKey->empty()) {
    ++reqCount;
    ServerManager::Instance().MoreAppRequest(
        count, *lastKey, asker.Then([&](const MoreAppResponse& reply) { lastKey = reply.data.last_key; }));
    lastKey.reset();
    while (!lastKey) co_await Wait::NextFrame();
  }
  Log::Info("@: {0}", reqCount);
}

}  // namespace Tarvo::Module::Server
