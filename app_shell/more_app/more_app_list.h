// The rows of the more-apps page, one for each app. Pages are sorted among themselves and appended.
#pragma once

#include "app_shell/more_app/promotion.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace MoreApp {

class MoreAppList : public Component {
 public:
  Ref<Object> appPrefab;  // inactive; the rows go beside it
  std::vector<Ref<Object>> appList;

  void Init(const std::vector<Server::App>& apps) { AddApps(apps); }
  void AddApps(const std::vector<Server::App>& appDatas);
  void Clear();
  void Describe(Fields& fields) override { fields("appPrefab", appPrefab); }

 private:
  static std::vector<Server::App> FilterThisApp(const std::vector<Server::App>& appDatas);
  Ref<Object> CreateApp(const Server::App& app);
  void OnClickApp(const std::string& packageName) { PresentApp("moreapp_list", Place::List, packageName); }
};

}  // namespace MoreApp
