// Publishes each <folder>/<name>.resource.json as the "resource" "<folder>/<name>", whose entry is its text.
#pragma once

#include "tools/bake/bake.h"

namespace bake {

void BakeResources(Bake& bake);

}  // namespace bake
