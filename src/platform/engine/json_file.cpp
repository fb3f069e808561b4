// Whole-file JSON reading with the reason of a failure.
#include "json_file.h"

#include <fstream>
#include <sstream>

namespace ov {

bool ReadJsonObjectFile(const std::string& path, nlohmann::json& out, std::string& reason) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "cannot be read";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        out = nlohmann::json::parse(buffer.str());
    } catch (const nlohmann::json::exception& e) {
        reason = e.what();
        return false;
    }
    if (!out.is_object()) {
        reason = "at /: the top level must be an object, found " + std::string(out.type_name());
        return false;
    }
    return true;
}

}  // namespace ov
