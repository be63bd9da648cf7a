/*
 * Holds the stored values in a sorted map and writes them as one JSON object. Constructing
 * StoredValues loads the file; setters and deletes touch only the map, mark it as changed and emit
 * a trace. Save writes the main file first and then a second copy, which Recover falls back on
 * when the main file does not load. A damaged main file is renamed before anything is written in
 * its place.
 */
#include "platform/store/store.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/trace.h"
#include "platform/net/json.h"
#include "platform/store/data_folder.h"

namespace platform {
namespace {

constexpr std::string_view kFile = "store.json";
constexpr std::string_view kLastGoodFile = "store.last-good.json";
constexpr std::string_view kDamagedFile = "store.damaged-{0}.json";

class StoredValues {
 public:
  StoredValues() {
    // An absent file simply means an empty store. The last good copy is used only when the main
    // file exists but does not load.
    if (DataFolder::Has(kFile) && !Load(kFile)) Recover();
  }

  const Json* Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
  }

  template <class T>
  void Set(std::string_view key, const T& value) {
    _values.insert_or_assign(std::string(key), Json(value));
    Changed(key, value);
  }

  void Delete(const std::string& key) {
    // Deleting a key that is not there neither marks a change nor emits a trace.
    if (_values.erase(key) > 0) Changed(key, nullptr);
  }

  // Goes through Delete so that each key gets its own trace. The key is copied because erasing the
  // entry would destroy the string that Changed still reads.
  void DeleteAll() {
    while (!_values.empty()) Delete(std::string(_values.begin()->first));
  }

  void Save() {
    // If the damaged file cannot be renamed, nothing is written over it. Both flags stay set, so
    // the next Save tries again.
    if (!_changed || (_fileIsDamaged && !SetDamagedFileAside())) return;
    Json object = Json::Object();
    for (const auto& [key, value] : _values) object.Set(key, value);
    const std::string text = object.Text() + '\n';
    if (!DataFolder::Write(kFile, text)) return;
    // Cleared only once the main file is written; after a failed write the values still count as
    // unsaved.
    _changed = false;
    DataFolder::Write(kLastGoodFile, text);
  }

 private:
  void Changed(std::string_view key, TraceValue value) {
    _changed = true;
    Trace::Emit("store", {{"key", key}, {"value", std::move(value)}});
  }

  // False, with nothing loaded, unless the file is one flat object of integers and strings.
  bool Load(std::string_view file) {
    const auto object = Json::Parse(DataFolder::Read(file).value_or(""));
    if (!object || !object->IsObject()) return false;
    // Checks every item before the first is stored, so a refused file leaves the map as it was.
    for (const Json& value : object->Items()) {
      if (!value.IsInteger() && !value.IsString()) return false;
    }
    for (size_t i = 0; i < object->Keys().size(); ++i) _values[object->Keys()[i]] = object->Items()[i];
    return true;
  }

  void Recover() {
    // Load runs as an argument of the log call and fills the map as it does so; removing the
    // message would remove the recovery too.
    Log::Warning("{0} is damaged; {1}", kFile, Load(kLastGoodFile) ? "using the last good copy" : "starting afresh");
    // Both flags are needed: one lets Save run at all, the other makes it move the damaged file
    // first.
    _fileIsDamaged = _changed = true;
    Save();
  }

  bool SetDamagedFileAside() {
    // Takes the first free number, so with copies 1 and 2 present the new one becomes 3 and the
    // earlier ones are kept.
    int number = 1;
    while (DataFolder::Has(Format(kDamagedFile, number))) ++number;
    _fileIsDamaged = !DataFolder::Rename(kFile, Format(kDamagedFile, number));
    return !_fileIsDamaged;
  }

  // The transparent comparison lets Find look up a string_view without building a string.
  std::map<std::string, Json, std::less<>> _values;
  bool _changed = false;
  bool _fileIsDamaged = false;
};

}  // namespace

bool Store::Has(std::string_view key) { return Service<StoredValues>().Find(key) != nullptr; }

int Store::GetInt(std::string_view key, int fallback) {
  const Json* value = Service<StoredValues>().Find(key);
  return value && value->IsInteger() ? value->AsInt(fallback) : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
  const Json* value = Service<StoredValues>().Find(key);
  return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) { Service<StoredValues>().Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) {
  Service<StoredValues>().Set(key, std::string(value));
}
void Store::Delete(std::string_view key) { Service<StoredValues>().Delete(std::string(key)); }
void Store::DeleteAll() { Service<StoredValues>().DeleteAll(); }
void Store::Save() { Service<StoredValues>().Save(); }

}  // namespace platform
