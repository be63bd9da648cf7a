/*
 * Builds a clickable row for each app entry and destroys the rows again in Clear.
 */
#include "app_shell/more_app/more_app_list.h"

#include <utility>

namespace MoreApp {

std::vector<Server::App> MoreAppList::FilterThisApp(const std::vector<Server::App>& appDatas) {
  std::vector<Server::App> apps = OtherApps(appDatas);
  // OtherApps has already dropped the null entries, so the sort compares only real ones.
  SortByViewOrder(apps);
  return apps;
}

void MoreAppList::AddApps(const std::vector<Server::App>& appDatas) {
  for (const Server::App& app : FilterThisApp(appDatas)) appList.push_back(CreateApp(app));
}

Ref<Object> MoreAppList::CreateApp(const Server::App& app) {
  Ref<Object> row = CreateCard(appPrefab, app.img_url, app.ad_name, Then(&MoreAppList::OnClickApp, app.package_name));
  row->SetName(app.package_name);
  return row;
}

void MoreAppList::Clear() {
  // The exchange empties the list first, so it holds no row that is being destroyed and the next
  // Init starts from nothing.
  for (const Ref<Object>& row : std::exchange(appList, {})) row->Destroy();
}

}  // namespace MoreApp
