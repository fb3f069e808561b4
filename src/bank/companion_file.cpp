// The bank's companion files: their shared XML form and reading them from the bank folder.
#include "bank/companion_file.h"

namespace ov::bank {

std::string CompanionChildText(const xml::Node& entry, std::string_view name) {
    const xml::Node child = entry.Child(name);
    return child ? child.TextContent() : std::string();
}

void AppendCompanionElement(std::string& out, std::string_view name, std::string_view value) {
    out += "    <";
    out += name;
    out += '>';
    out += xml::EscapeText(value);
    out += "</";
    out += name;
    out += ">\n";
}

std::string CompanionHeader(std::string_view root) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + std::string(root) + ">\n";
}

std::string CompanionFooter(std::string_view root) {
    return "</" + std::string(root) + ">\n";
}

CompanionText ReadCompanionText(std::string_view file) {
    const std::string assetPath = "bank/" + std::string(file);
    CompanionText out;
    out.path = Resources::ResolveAsset(assetPath);
    if (out.path.empty()) return out;
    if (const auto asset = Resources::LoadText(assetPath)) out.text = asset->text;
    return out;
}

}  // namespace ov::bank
