// Every reader of data from outside the game gets the same bytes. `./check fuzz` runs it.
#include <cstdint>

#include "game/common/game_data.h"
#include "module/localize/xml_manager.h"
#include "module/server/records.h"
#include "module/services/skip_start_up.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/engine/engine.h"
#include "platform/net/json.h"
#include "platform/render/texture.h"
#include "platform/scene/component_types.h"
#include "platform/text/arabic.h"
#include "platform/text/rich_text.h"
#include "tools/bake/files.h"
#include "tools/sound-sheet/google_sheet_manager.h"

namespace {

using namespace platform;
using namespace Tarvo::Module;
using Game::Wardling::Scripts::Common::GameData;

// Turning each record into JSON puts the trace writer to work on the same bytes; the result is
// dropped.
void SwallowTrace() {
  Trace::SetListener([](const TraceRecord& record) { record.Json(); });
}

std::string PutInDataFolder(const std::string& name, std::string_view bytes) {
  std::string path = LaunchOptions().dataFolder + '/' + name;
  bake::WriteFile(path, bytes);
  return path;
}

void ReadAsProgress(std::string_view bytes) {
  PutInDataFolder("store.json", bytes);
  GameData& data = GameData::Instance();
  data.LoadArea();
  // An exception is not caught here, so a stored cycle that has no row would end the run as a
  // crash. LoadArea has to leave a usable cycle whatever the file held.
  const auto& row = data._Area_0_Contents.at(data.GetGameCycle());
  Log::Info("{0} {1}", row[0], GameData::SceneName(data.GetLastClearContent()));
  data.ContentsState(GameData::EContentsType::Sea, GameData::kJustCleared);
  data.GameCycleEnd();
  data.MedalCount();
  data.HeroCount();
}

void ReadAsSettings(std::string_view bytes) {
  Settings::Load(PutInDataFolder("settings.json", bytes));
  Device::LocalTime(Device::UnixMillis());
  // With a service named, start-up would go out to it.
  if (!Settings::Get("service").IsNull() || !Settings::Get("probes").IsNull()) return;
  Services::SkipStartUp();
}

void ReadAsJson(const Json& json, std::string_view bytes) {
  // Whatever the parser accepted must be written as text that it accepts again; otherwise the trap
  // stops the run.
  if (!Json::Parse(json.Text())) __builtin_trap();
  Device::LocalTime(Server::InitResponse::From(json).data.init.maintenance_info.end_date);
  Server::MoreAppResponse::From(json);
  Server::ReviewResponse::From(json);
  // Only an object goes on to the readers that need an engine, which must outlive the calls below.
  if (!json.IsObject()) return;

  const ComponentTypes types;
  const Engine engine({}, types);
  // The listener is set again after the engine is made, so that its construction cannot leave
  // another in place.
  SwallowTrace();
  Object::Create("Sheet")->Add<Sound::GoogleSheetManager>()->ReplaceRows(bytes);
  ReadAsProgress(bytes);
  ReadAsSettings(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SwallowTrace();
  Texture::Decode(bytes);
  Localize::TextTable texts;
  Localize::XmlManager::ReadXmlToDicString(bytes, texts);
  // The bytes serve as the format pattern, not as an argument, so stray braces and field numbers
  // are tried too. The result then passes through Arabic shaping into the rich text parser.
  RichText::Parse(ShapeArabic(Format(bytes, "gap")));
  if (const auto json = Json::Parse(bytes)) ReadAsJson(*json, bytes);
  return 0;
}
