// The fixture of the app shell's tests: the game from its logo on, against a service on loopback.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "module/popup/popup_manager.h"
#include "module/server/endpoints.h"
#include "platform/core/screen.h"
#include "platform/device/device.h"
#include "platform/net/url.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/store/store.h"
#include "tests/support/service_test_base.h"

namespace tests {

using namespace Tarvo::Module::Server;
using Tarvo::Module::Popup::PopupBase;
using Tarvo::Module::Popup::PopupManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

class ShellTest : public ServiceTest {
 protected:
  static constexpr const char* kAccepted = R"({"success": "true", "data": "ok"})";

  void SetUp() override {
    ServiceTest::SetUp();
    for (const Endpoint& endpoint : {kReview, kShowLog, kClickLog, kEventLog}) server.Answer(endpoint.path, kAccepted);
    server.Answer("/icon.png", Sprite::Named("cast/icon_mabu").ToTexture().EncodePng());
    server.Answer("/poster.png", Sprite::Named("popup/poster").ToTexture().EncodePng());
    Serve("");
  }

  // A good reply with these members in its "data". In them {0} is the server's address and {1} this app's package.
  std::string Reply(const std::string& members) const {
    return R"({"success": "true", "data": {)" + Format(members, server.Url(), Device::PackageName()) + "}}";
  }
  void Serve(const std::string& members) { server.Answer(kInit.path, Reply(members)); }

  // A new run on the same data folder, as far as it gets without a finger but for the one that skips the intro.
  void Start(Json settings = Json::Object()) {
    records.clear();
    RestartWith(settings.Set("store", "https://store.test/{0}"));
    RunStartUp();
  }
  void RunStartUp() {
    Open("");
    Seconds(0.5f);
    Tap({640, 360});
    Seconds(1);
    Settle();
    Seconds(2);
    Settle();
  }

  static Ref<PopupBase> Top() {
    const auto popups = PopupManager::Instance().GetAllInChildren<PopupBase>();
    return popups.empty() ? nullptr : popups.back();
  }
  static std::string TopName() { return Top() ? Top()->Name() : "none"; }

  void Click(const std::string& path) {
    Seconds(1.1f);
    Tap(path);
    Frames(2);
    Settle();
  }
  void Press(std::string_view partOfTopPopup) { Click(Top()->Find(partOfTopPopup)->Path()); }

  static Texts Shown() {
    Texts texts;
    for (const ObjectReport& object : drive::Driver::Tree()) {
      if (object.text) texts.push_back(*object.text);
    }
    return texts;
  }

  // The bodies that this run has posted there, from the field `first` on.
  Texts Posted(const Endpoint& endpoint, std::string_view first) const {
    Texts bodies;
    for (const TraceRecord& record : records) {
      if (record.kind != "http" || record["url"] != server.Url(endpoint.path)) continue;
      bodies.push_back(record["body"].substr(record["body"].find(first)));
    }
    return bodies;
  }

  // The arguments of each such call.
  Texts PluginCalls(std::string_view call) const {
    Texts calls;
    for (const TraceRecord& record : records) {
      if (record.kind == "plugin" && record["call"] == call) calls.push_back(record["args"]);
    }
    return calls;
  }

  // With WARDLING_SHOTS set to a folder, leaves pictures of the screen there, at 16:9, 4:3 and 13:6.
  void Picture(std::string_view name) {
    const char* folder = std::getenv("WARDLING_SHOTS");
    if (!folder) return;
    for (const int width : {960, 1560, 1280}) {
      Screen::Resize(width, 720);
      Frames(8);
      driver->Shot(Format("{0}/{1}-{2}.png", folder, name, width));
    }
  }
};

}  // namespace tests
