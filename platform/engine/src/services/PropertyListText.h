// The XML text of a property list, for writers that store it their own way.
#pragma once

#include <optional>
#include <string>

#include "engine/Object.h"

namespace engine::detail {

// Null when the tree holds anything but dictionaries, arrays and strings.
std::optional<std::string> formatPropertyList(const Object& root);

}  // namespace engine::detail
