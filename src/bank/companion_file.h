// The bank's companion files: optional XML files beside the question files
// (worked solutions, picture descriptions) that the question readers never see.
// One form for all of them: a root of entries, each entry a few named children;
// read from the current bank folder and parsed again only when the file's text
// changed; a bank without the file has none, without a warning.
#pragma once
#include <string>
#include <string_view>

#include "platform/engine/resources.h"
#include "platform/xml/document.h"

namespace ov::bank {

// The text of an entry's child `name`, "" when it has none.
std::string CompanionChildText(const xml::Node& entry, std::string_view name);

// "    <name>value</name>\n", the value XML-escaped.
void AppendCompanionElement(std::string& out, std::string_view name, std::string_view value);

// "<?xml ...?>\n<root>\n" and "</root>\n".
std::string CompanionHeader(std::string_view root);
std::string CompanionFooter(std::string_view root);

// The text of the bank folder's file `file` ("" when there is none) and the
// path it was read from.
struct CompanionText {
    std::string path;
    std::string text;
};
CompanionText ReadCompanionText(std::string_view file);

// The current bank folder's `file` built into an Index by `build(text)` (an
// empty Index when the file is absent or empty), built again only when the
// file's path or text changed.
template <class Index, class Build>
const Index& CurrentCompanion(std::string_view file, Build build) {
    static CompanionText loaded;
    static Index index;
    CompanionText now = ReadCompanionText(file);
    if (now.path != loaded.path || now.text != loaded.text) {
        index = now.text.empty() ? Index() : build(now.text);
        loaded = std::move(now);
    }
    return index;
}

}  // namespace ov::bank
