// Writing a node's children back out as XML (inner markup) and collecting its text.
// Both walk the tree without recursion, so a deeply nested file cannot exhaust the stack.
#include "platform/xml/document_state.h"

namespace ov::xml {
namespace {

void AppendEscaped(std::string& out, const char* text, bool attribute) {
    for (; *text; ++text) {
        switch (*text) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"':
                if (attribute) {
                    out += "&quot;";
                    break;
                }
                [[fallthrough]];
            default: out += *text;
        }
    }
}

// Writes the start of a node; elements without children are closed at once.
void Open(std::string& out, pugi::xml_node node) {
    switch (node.type()) {
        case pugi::node_element:
            out += '<';
            out += node.name();
            for (pugi::xml_attribute attr : node.attributes()) {
                out += ' ';
                out += attr.name();
                out += "=\"";
                AppendEscaped(out, attr.value(), true);
                out += '"';
            }
            out += node.first_child() ? ">" : " />";
            break;
        case pugi::node_pcdata: AppendEscaped(out, node.value(), false); break;
        case pugi::node_cdata:
            out += "<![CDATA[";
            out += node.value();
            out += "]]>";
            break;
        case pugi::node_comment:
            out += "<!--";
            out += node.value();
            out += "-->";
            break;
        case pugi::node_pi:
            out += "<?";
            out += node.name();
            if (*node.value()) {
                out += ' ';
                out += node.value();
            }
            out += "?>";
            break;
        default: break;
    }
}

void Close(std::string& out, pugi::xml_node element) {
    out += "</";
    out += element.name();
    out += '>';
}

}  // namespace

std::string SerializeChildren(pugi::xml_node parent) {
    std::string out;
    pugi::xml_node cur = parent.first_child();
    while (cur) {
        Open(out, cur);
        if (cur.type() == pugi::node_element && cur.first_child()) {
            cur = cur.first_child();
            continue;
        }
        // Climb until a node with a next sibling, closing the elements left behind.
        while (cur && !cur.next_sibling()) {
            cur = cur.parent();
            if (cur == parent) {
                cur = pugi::xml_node();
                break;
            }
            Close(out, cur);
        }
        if (cur) cur = cur.next_sibling();
    }
    return out;
}

std::string CollectText(pugi::xml_node node) {
    const auto type = node.type();
    if (type == pugi::node_pcdata || type == pugi::node_cdata || type == pugi::node_comment ||
        type == pugi::node_pi) {
        return node.value();
    }
    std::string out;
    pugi::xml_node cur = node.first_child();
    while (cur) {
        if (cur.type() == pugi::node_pcdata || cur.type() == pugi::node_cdata) out += cur.value();
        if (cur.first_child()) {
            cur = cur.first_child();
            continue;
        }
        while (cur && !cur.next_sibling()) {
            cur = cur.parent();
            if (cur == node) {
                cur = pugi::xml_node();
                break;
            }
        }
        if (cur) cur = cur.next_sibling();
    }
    return out;
}

std::string EscapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const std::string copy(text);
    AppendEscaped(out, copy.c_str(), false);
    return out;
}

}  // namespace ov::xml
