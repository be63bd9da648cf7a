/*
 * Turns parsed JSON into records by letting the type of each member choose how it is read.
 * Response::From starts a Reader on the whole reply; the Reader looks up a key and passes the
 * value to a Read overload. Plain values are stored there, while arrays and nested records
 * recurse, with a Map overload naming the keys of each record. A new record type needs its own
 * Map, and a new member needs a line in one, or it keeps its default.
 */
#include "module/server/records.h"

#include "platform/net/json.h"

namespace Tarvo::Module::Server {
namespace {

using platform::Json;

// Fills the members of one record from the JSON object of that record.
class Reader {
 public:
  // Keeps a reference, so the JSON has to outlive the reader.
  explicit Reader(const Json& json) : _json(json) {}

  // The overload is chosen at compile time from the member's type, so changing a type in the
  // header also changes how its key is read.
  template <class Member>
  void operator()(std::string_view key, Member& member) const {
    Read(_json[key], member);
  }

 private:
  // For these three types the plain overloads win over the Nested template, which would otherwise
  // accept any type.
  static void Read(const Json& json, int& value) { value = json.AsInt(); }
  static void Read(const Json& json, std::int64_t& value) { value = json.AsInt64(); }
  static void Read(const Json& json, std::string& value) { value = json.AsString(); }

  // More specialised than the Nested overload, so vectors come here. Items are appended to what
  // the vector holds.
  template <class Item>
  static void Read(const Json& json, std::vector<Item>& items) {
    // A missing or mistyped array leaves the vector empty in a fresh record.
    if (!json.IsArray()) return;
    // Each entry gets a place before it is read: [null, {...}] gives two items, of which the first
    // tests false. Positions therefore match the JSON.
    for (const Json& item : json.Items()) Read(item, items.emplace_back());
  }

  template <class Nested>
  static void Read(const Json& json, Nested& record) {
    // Map runs even when there is no object, so the absence carries on down: without `init`,
    // `init.use_admob` also tests false and its numbers are 0.
    record.present = json.IsObject();
    Map(Reader(json), record);
  }

  // In this and the other Map overloads a key is spelled exactly as its member is.
  static void Map(const Reader& read, UseMores& record) {
    read("youtube", record.youtube);
    read("home_apps", record.home_apps);
    read("more_apps", record.more_apps);
  }

  static void Map(const Reader& read, UseAdmob& record) {
    read("banner", record.banner);
    read("interstitial", record.interstitial);
  }

  static void Map(const Reader& read, MaintenanceInfo& record) {
    read("start_date", record.start_date);
    read("end_date", record.end_date);
  }

  static void Map(const Reader& read, NoticeInfo& record) {
    read("tbl_key", record.tbl_key);
    read("text", record.text);
    read("interval", record.interval);
  }

  static void Map(const Reader& read, App& record) {
    read("tbl_key", record.tbl_key);
    read("view_order", record.view_order);
    read("package_name", record.package_name);
    read("apple_id", record.apple_id);
    read("img_url", record.img_url);
    read("ad_name", record.ad_name);
  }

  static void Map(const Reader& read, Popup& record) {
    read("view_order", record.view_order);
    read("package_name", record.package_name);
    read("apple_id", record.apple_id);
    read("img_url", record.img_url);
    read("img_text", record.img_text);
    read("fix_date", record.fix_date);
  }

  static void Map(const Reader& read, AffiliateEvent& record) {
    read("tbl_key", record.tbl_key);
    read("event_name", record.event_name);
    read("interval", record.interval);
    read("event_link", record.event_link);
    read("img_url", record.img_url);
    read("btn_text", record.btn_text);
    read("fix_date", record.fix_date);
  }

  static void Map(const Reader& read, Youtube& record) {
    read("link", record.link);
    read("img", record.img);
  }

  static void Map(const Reader& read, LocalPush& record) {
    read("tbl_key", record.tbl_key);
    read("duration", record.duration);
    read("renew_time", record.renew_time);
    read("title", record.title);
    read("text", record.text);
  }

  static void Map(const Reader& read, Banner& record) {
    read("tbl_key", record.tbl_key);
    read("view_order", record.view_order);
    read("package_name", record.package_name);
    read("apple_id", record.apple_id);
    read("img_text", record.img_text);
    read("img_url", record.img_url);
  }

  // The nested records and the `event_info` array go back through Read, each setting its own
  // `present`.
  static void Map(const Reader& read, Init& record) {
    read("version", record.version);
    read("code", record.code);
    read("force_version", record.force_version);
    read("force_code", record.force_code);
    read("use_popup", record.use_popup);
    read("reset_popup", record.reset_popup);
    read("admob_interval", record.admob_interval);
    read("store_link", record.store_link);
    read("use_mores", record.use_mores);
    read("use_admob", record.use_admob);
    read("maintenance", record.maintenance);
    read("maintenance_info", record.maintenance_info);
    read("notice_info", record.notice_info);
    read("event_info", record.event_info);
  }

  // The top of a start-up reply's `data`; reading `init` from here fills that whole subtree.
  static void Map(const Reader& read, InitData& record) {
    read("service_url", record.service_url);
    read("privacy_url", record.privacy_url);
    read("time", record.time);
    read("init", record.init);
    read("apps", record.apps);
    read("popup", record.popup);
    read("youtube", record.youtube);
    read("localpush", record.localpush);
    read("personalInfoGet", record.personalInfoGet);
  }

  static void Map(const Reader& read, MoreAppData& record) {
    read("time", record.time);
    read("last_key", record.last_key);
    read("apps", record.apps);
    read("use_banner", record.use_banner);
    read("banners", record.banners);
    read("web_site", record.web_site);
  }

  const Json& _json;
};

}  // namespace

// Presence depends on the reply being an object, not on `success`: {"success":"false"} still tests
// true. If `data` holds a text where a record is expected, the response is present but its `data`
// tests false.
template <class Data>
Response<Data> Response<Data>::From(const Json& json) {
  Response response;
  response.present = json.IsObject();
  const Reader read(json);
  read("success", response.success);
  read("data", response.data);
  return response;
}

// The template's body is in this file alone, so each Data type used elsewhere must be instantiated
// here or the program does not link. The one for std::string serves both ReviewResponse and
// LogResponse.
template struct Response<InitData>;
template struct Response<MoreAppData>;
template struct Response<std::string>;

}  // namespace Tarvo::Module::Server
