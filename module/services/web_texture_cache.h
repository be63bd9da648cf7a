#pragma once

#include <map>
#include <string>
#include <string_view>

#include "module/module.h"
#include "platform/net/http.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Services {

// Pictures from the web, kept in memory for the run and in the data folder across runs. A picture that cannot be had
// is handed over empty; one that is cached is handed over inside the call.
class WebTextureCache : public Component {
 public:
  using TextureCallback = Callback<bool, Texture>;  // true: nothing had to be downloaded

  static WebTextureCache& Instance();

  // May run on any component, and then ends with that one.
  Routine CGetTexture(std::string url, TextureCallback callback);
  void GetTexture(const std::string& url, TextureCallback callback);
  void GetSprite(const std::string& url, Callback<Sprite> callback);

 protected:
  void OnCreate() override { KeepAcrossScenes(); }

 private:
  static std::string GetImageName(std::string_view url);
  static Texture GetLoadTexture(std::string_view imageName);
  Routine CDownload(std::string url);
  void Keep(const std::string& url, const HttpReply& reply);

  std::map<std::string, Texture> textureCacheDict;
  std::map<std::string, HttpCall> requestCacheDict;  // those who ask for one url at the same time share its download
};

}  // namespace Tarvo::Module::Services
