/*
 * Keeps one JSON file per segment in the data folder, backed by a resource text chosen by the
 * device's language. LoadServerData tries the file first, and text that does not parse to a JSON
 * object counts the same as no file.
 */
#include "module/server/stored_replies.h"

#include "platform/assets/assets.h"
#include "platform/device/device.h"
#include "platform/store/data_folder.h"

namespace Tarvo::Module::Server {
namespace {

std::string FileOf(std::string_view segment) { return Format("server_data_{0}.json", segment); }

}  // namespace

Json ParseReply(std::string_view body) {
  auto json = Json::Parse(body);
  return json && json->IsObject() ? std::move(*json) : Json();
}

std::string BuiltInReply(std::string_view segment) {
  const char* language = Device::GetLanguage() == Language::Korean ? "korean" : "english";
  const Data* resource = Assets::Find("reply", Format("server_data_{0}_{1}", segment, language));
  return resource ? Assets::ReadData(*resource).AsText() : "";
}

void SaveServerData(std::string_view segment, std::string_view body) {
  if (!segment.empty()) DataFolder::Write(FileOf(segment), body);
}

Json LoadServerData(std::string_view segment) {
  if (segment.empty()) return {};
  Json reply = ParseReply(DataFolder::Read(FileOf(segment)).value_or(""));
  if (!reply.IsNull()) return reply;

  const std::string builtIn = BuiltInReply(segment);
  // Once this text is stored and readable it wins over the resource, so a later change of the
  // device language does not switch the copy.
  if (!builtIn.empty()) SaveServerData(segment, builtIn);
  return ParseReply(builtIn);
}

}  // namespace Tarvo::Module::Server
