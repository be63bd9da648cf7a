#pragma once

#include <string_view>

namespace Tarvo::Module::Server {

// One kind of request to the web service.
struct Endpoint {
  std::string_view path;
  std::string_view segment;  // names the stored copy of its reply; empty when none is kept
};

inline constexpr Endpoint kInit{"/rpc/mobile/pimlo/main/init/v2/", "init"};
inline constexpr Endpoint kFirstMoreApps{"/rpc/mobile/pimlo/main/more_app/v2/", "more_app"};
inline constexpr Endpoint kLaterMoreApps{kFirstMoreApps.path};
inline constexpr Endpoint kReview{"/rpc/mobile/pimlo/main/review"};
inline constexpr Endpoint kShowLog{"/rpc/mobile/advertise/show"};
inline constexpr Endpoint kClickLog{"/rpc/mobile/advertise/click"};
inline constexpr Endpoint kEventLog{"/rpc/mobile/advertise/event"};

}  // namespace Tarvo::Module::Server
