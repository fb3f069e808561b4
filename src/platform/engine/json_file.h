// Reads a whole JSON file whose top level is an object (the values of the build,
// the desktop program map). On failure the reason is set: "cannot be read", the
// parser's message, or "at /: the top level must be an object, found TYPE".
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace ov {

bool ReadJsonObjectFile(const std::string& path, nlohmann::json& out, std::string& reason);

}  // namespace ov
