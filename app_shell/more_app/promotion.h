// What all the places that show the maker's other apps have in common.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "module/server/records.h"
#include "platform/device/device.h"
#include "platform/scene/object.h"

namespace MoreApp {

using namespace platform;
namespace Server = Tarvo::Module::Server;

enum class Place { Home, List, Banner, Popup };

// Without null entries, and without this app itself.
template <class Entry>
std::vector<Entry> OtherApps(std::vector<Entry> entries) {
  std::erase_if(entries, [](const Entry& entry) { return !entry || entry.package_name == Device::PackageName(); });
  return entries;
}

template <class Entry>
void SortByViewOrder(std::vector<Entry>& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.view_order < b.view_order; });
}

// Tells the analytics, under `entryName`, and then the service.
void ReportClick(std::string_view entryName, Place place, std::string_view packageName);

// Has the plugin present the app, and reports the click.
void PresentApp(std::string_view entryName, Place place, const std::string& packageName);

// An active copy beside the template, with the action on its first button, the picture in its child "Picture" and the
// title in its first label.
Ref<Object> CreateCard(const Ref<Node>& original, const std::string& imgUrl, const std::string& title, Action onClick);

}  // namespace MoreApp
