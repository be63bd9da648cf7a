/*
 * Looks for a picture in the data folder, then in memory, and only then downloads it. Routines
 * that want the same url wait on one shared HttpCall; the first to resume stores the result, and
 * the others read it from textureCacheDict. A failure is not remembered, so a later request tries
 * again.
 */
#include "module/services/web_texture_cache.h"

#include <cstdint>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/scene/scenes.h"
#include "platform/store/data_folder.h"

namespace Tarvo::Module::Services {
namespace {

// FNV-1a, which unlike std::hash is the same in every build.
std::uint64_t StableHash(std::string_view text) {
  // The result becomes part of a file name on disk, so another algorithm would no longer find the
  // files already stored.
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return hash;
}

}  // namespace

WebTextureCache& WebTextureCache::Instance() {
  auto& instance = Service<Ref<WebTextureCache>>();
  if (!instance) instance = Scenes::Root().GetInChildren<WebTextureCache>();
  if (!instance) instance = Object::Create("WebTextureCache")->Add<WebTextureCache>();
  return *instance;
}

Routine WebTextureCache::CGetTexture(std::string url, TextureCallback callback) {
  if (const Texture stored = GetLoadTexture(GetImageName(url))) {
    callback(true, stored);
    co_return;
  }
  // Settled before the download, so it stays false when that fails. An empty url gives true with
  // an empty picture.
  const bool usedCache = url.empty() || textureCacheDict.contains(url);
  if (!usedCache) co_await CDownload(url);
  const auto found = textureCacheDict.find(url);
  callback(usedCache, found == textureCacheDict.end() ? Texture() : found->second);
}

void WebTextureCache::GetTexture(const std::string& url, TextureCallback callback) {
  StartRoutine(CGetTexture(url, std::move(callback)));
}

void WebTextureCache::GetSprite(const std::string& url, Callback<Sprite> callback) {
  GetTexture(url, Then([callback](bool /*usedCache*/, const Texture& texture) { callback(Sprite(texture)); }));
}

Routine WebTextureCache::CDownload(std::string url) {
  co_await Wait::NextFrame();
  // Another routine may have stored the picture during the frame just waited.
  if (textureCacheDict.contains(url)) co_return;
  if (!requestCacheDict.contains(url)) requestCacheDict.emplace(url, Http::Start(HttpRequest::Get(url)));
  // A copy, because another waiter may erase the map entry while this one is suspended.
  const HttpCall call = requestCacheDict.at(url);
  while (!call.IsDone()) co_await Wait::NextFrame();
  // Erase finds the entry for the first waiter only, so the shared reply is not decoded and
  // written again by the others.
  if (requestCacheDict.erase(url) > 0) Keep(url, call.Reply());
}

void WebTextureCache::Keep(const std::string& url, const HttpReply& reply) {
  const Texture texture = reply.Ok() ? Texture::Decode(reply.body) : Texture();
  if (!texture) {
    Log::Info("{0} : {1}", url, reply.Ok() ? "Not a picture, or too large" : reply.error);
    return;
  }
  textureCacheDict[url] = texture;
  if (const std::string name = GetImageName(url); name.empty()) {
    Log::Info("{0} : Names no .png file, so it is kept for this run only", url);
  } else {
    DataFolder::Write(name, reply.body);
  }
}

std::string WebTextureCache::GetImageName(std::string_view url) {
  const size_t suffix = url.find(".png");
  const size_t slash = suffix == std::string_view::npos ? suffix : url.rfind('/', suffix);
  if (slash == std::string_view::npos) return {};
  // The name runs to the end of the url: "a/cat.png" gives "cat.png", and "a/cat.png?v=2" gives
  // "cat.png?v=2". One that is not a plain name is replaced by a hash of the whole url.
  const std::string_view name = url.substr(slash + 1);
  return DataFolder::IsPlainName(name) ? std::string(name) : Format("image_{0}.png", StableHash(url));
}

Texture WebTextureCache::GetLoadTexture(std::string_view imageName) {
  const auto bytes = DataFolder::Read(imageName);
  return bytes ? Texture::Decode(*bytes) : Texture();
}

}  // namespace Tarvo::Module::Services
