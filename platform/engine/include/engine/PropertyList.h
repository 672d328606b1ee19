// Reading and writing XML property lists: dict, array, string, integer, real, true and false. Dictionaries and
// arrays become engine Dictionary and Array objects; every scalar becomes a String (integers and reals in their
// text form, true and false as "true" and "false"), since game records hold text.
#pragma once

#include <string>

#include "engine/Containers.h"

namespace engine {

// The top-level object of the file (a Dictionary or an Array), or null when the file is missing or malformed. Names
// resolve like every resource. A key given twice in one dictionary keeps its first value.
RefPtr<Object> readPropertyList(const std::string& name);
RefPtr<Object> parsePropertyList(const std::string& xml);
RefPtr<Dictionary> readPropertyListDictionary(const std::string& name);
RefPtr<Array> readPropertyListArray(const std::string& name);
// Writes a Dictionary, Array or String tree (no null entries), replacing the file by rename; a relative path is below
// the writable folder. False on failure.
bool writePropertyList(const Object& root, const std::string& path);

}  // namespace engine
