// Internal to ov_xml: what a Document owns (the pugixml tree and the parsed text's
// line table) and the helpers that turn pugixml nodes into reader values.
#pragma once
#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/document.h"

namespace ov::xml {

struct DocumentState {
    pugi::xml_document doc;
    std::string text;                   // the parsed text, for source positions
    mutable std::vector<std::size_t> lineStarts;   // built at the first PositionOf
    // Code points before each block of kBlock bytes, built with lineStarts.
    static constexpr std::size_t kBlock = 256;
    mutable std::vector<std::size_t> codePointsBefore;

    void SetText(std::string_view source);
    void IndexLines() const;
    Position PositionOf(std::size_t offset) const;
    std::size_t CodePointsBefore(std::size_t offset) const;
};

// Routes pugixml's allocations through the reader's block cache (page_cache.cpp).
// Called before the first pugixml object of the process is made.
void InstallPageCache();

// Offset of a node's first character in the parsed text; npos when unknown.
std::size_t NodeOffset(pugi::xml_node node);

// Escaping and serialisation shared by Node (markup.cpp).
std::string SerializeChildren(pugi::xml_node parent);
std::string CollectText(pugi::xml_node node);

}  // namespace ov::xml
