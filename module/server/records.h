#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the web service is asked and answers. Members are named as the JSON keys are; times are milliseconds.

namespace platform {
class Json;
}

namespace Tarvo::Module::Server {

// A record that the JSON lacked, a null entry of an array and a reply that never came all test false, and read as
// zeros and empty texts all the way down: `reply.data.init.use_admob.banner` is always safe.
struct Record {
  bool present = false;

  explicit operator bool() const { return present; }
};

struct UseMores : Record {
  int youtube = 0;
  int home_apps = 0;
  int more_apps = 0;
};

struct UseAdmob : Record {
  int banner = 0;
  int interstitial = 0;
};

struct MaintenanceInfo : Record {
  std::int64_t start_date = 0;
  std::int64_t end_date = 0;  // the first moment after it
};

struct NoticeInfo : Record {
  std::string tbl_key;
  std::string text;
  std::int64_t interval = 0;
};

struct App : Record {
  std::string tbl_key;
  int view_order = 0;
  std::string package_name;
  std::string apple_id;
  std::string img_url;
  std::string ad_name;
};

struct Popup : Record {
  int view_order = 0;
  std::string package_name;
  std::string apple_id;
  std::string img_url;
  std::string img_text;
  std::int64_t fix_date = 0;  // a change restarts the rotation
};

struct AffiliateEvent : Record {
  std::string tbl_key;
  std::string event_name;
  std::int64_t interval = 0;
  std::string event_link;
  std::string img_url;
  std::string btn_text;
  std::int64_t fix_date = 0;  // a change shows the event again
};

struct Youtube : Record {
  std::string link;
  std::string img;
};

struct LocalPush : Record {
  std::string tbl_key;  // "0" or empty: no notification
  std::int64_t duration = 0;
  std::int64_t renew_time = 0;
  std::string title;
  std::string text;
};

struct Banner : Record {
  std::string tbl_key;
  int view_order = 0;
  std::string package_name;
  std::string apple_id;
  std::string img_text;
  std::string img_url;
};

struct Init : Record {
  std::string version;
  int code = 0;
  std::string force_version;
  int force_code = 0;
  int use_popup = 0;
  std::int64_t reset_popup = 0;  // the cross-promotion popup shows once for each value
  std::int64_t admob_interval = 0;
  std::string store_link;
  UseMores use_mores;
  UseAdmob use_admob;
  int maintenance = 0;
  MaintenanceInfo maintenance_info;
  NoticeInfo notice_info;
  std::vector<AffiliateEvent> event_info;
};

struct InitData : Record {
  std::string service_url;
  std::string privacy_url;
  std::int64_t time = 0;
  Init init;
  std::vector<App> apps;
  std::vector<Popup> popup;
  Youtube youtube;
  std::vector<LocalPush> localpush;
  int personalInfoGet = 0;  // 1: ask for consent at start-up
};

struct MoreAppData : Record {
  std::int64_t time = 0;
  std::string last_key;  // of the next page; empty after the last
  std::vector<App> apps;
  int use_banner = 0;
  std::vector<Banner> banners;
  std::string web_site;
};

struct ResponseBase : Record {
  std::string success;  // "true" when the service accepted the request
};

template <class Data>
struct Response : ResponseBase {
  // Absent unless `json` is an object. A member of the wrong type keeps its default.
  static Response From(const platform::Json& json);

  Data data;
};

using InitResponse = Response<InitData>;
using MoreAppResponse = Response<MoreAppData>;
using ReviewResponse = Response<std::string>;
using LogResponse = Response<std::string>;

// The fields of the two requests, for the service's own use: the client posts them as forms.
struct InitRequest {
  std::string package_name;
  std::string os;
  std::string langauge;
  std::string version;
  int code = 0;
};

struct MoreAppRequest : InitRequest {
  std::string last_key;
};

}  // namespace Tarvo::Module::Server
