// Moments of the device's clock in the store, where they are kept as decimal text.
#pragma once

#include <cstdint>
#include <optional>

#include "module/module.h"
#include "platform/core/format.h"
#include "platform/store/store.h"

namespace Tarvo::Module::CommonScene {

// Nothing when the key is absent or holds no such moment.
inline std::optional<std::int64_t> StoredTime(std::string_view key) {
  const auto time = ParseLong(Store::GetString(key));
  if (!time || *time < 0) return std::nullopt;
  return *time;
}

}  // namespace Tarvo::Module::CommonScene
