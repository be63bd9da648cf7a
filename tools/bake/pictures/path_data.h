#pragma once

#include <string>

namespace bake::pictures {

// Whether each command of a path's `d` has all its numbers. A renderer draws a faulty path up to the fault and says
// nothing.
bool IsSoundPathData(const std::string& data);

}  // namespace bake::pictures
