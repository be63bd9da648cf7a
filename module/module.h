// The module library speaks the platform's vocabulary.
#pragma once

namespace platform {}

namespace Tarvo {
using namespace platform;
}
