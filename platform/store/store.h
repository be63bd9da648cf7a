#pragma once

#include <string>
#include <string_view>

namespace platform {

// Integers and texts by key that outlive the run: store.json in the data folder. A change is in memory until Save,
// which the engine also calls on pause and on quit. A key that holds the other type reads as the fallback.
class Store {
 public:
  static bool Has(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static void Delete(std::string_view key);
  static void DeleteAll();

  // Does nothing when nothing has changed. A failure is logged, and the next call tries again.
  static void Save();
};

}  // namespace platform
