#include "platform/core/service.h"

#include <vector>

namespace platform {
namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void detail::AtEndOfRun(void (*release)()) { Releases().push_back(release); }

void ReleaseServices() {
  // A destructor may bring a service back to life, which then joins the list again.
  while (!Releases().empty()) {
    const auto release = Releases().back();
    Releases().pop_back();
    release();
  }
}

}  // namespace platform
