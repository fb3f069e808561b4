// The XML document reader: a whole text parsed into a tree, path queries over it
// (XPath 1.0), and the node operations the bank readers walk with. Default parse
// settings: white space between elements is dropped; comments, processing
// instructions, CDATA sections and any non-blank text stay in the tree as nodes.
// Values of Node and NodeList are light handles into their Document and are valid
// while it lives. pugixml stays behind this header.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace ov::xml {

struct DocumentState;

enum class NodeKind { Null, Document, Element, Text, Cdata, Comment, ProcessingInstruction, Declaration, Doctype };

// Source position of a node or of a parse error; 1-based, 0 when unknown.
struct Position {
    int line = 0;
    int column = 0;   // in characters (UTF-8 code points) from the line start
};
// Positions cost O(log n) each: a line table and a table of code-point counts per
// block of the text are built once, at the first position asked for.

class NodeList;

class Node {
public:
    Node() = default;

    bool IsNull() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }
    NodeKind Kind() const;
    std::string Name() const;              // element or PI name; "" for others
    Node FirstChild() const;               // any node kind
    Node NextSibling() const;              // any node kind
    Node Parent() const;
    Node Child(std::string_view name) const;   // first child element of that name
    NodeList Select(std::string_view path) const;  // XPath; relative paths start here
    // Content written out as XML: text with &, <, > escaped, child elements as tags
    // (an empty one as "<name />"), comments, PIs and CDATA in their own syntax.
    // "" for any node that is not an element or the document.
    std::string InnerMarkup() const;
    // Text with escapes resolved and tags dropped: all descendant text and CDATA of
    // an element or document; a text, CDATA, comment or PI node gives its own value.
    std::string TextContent() const;
    std::string Attribute(std::string_view name) const;   // an element's attribute value; "" when absent
    Position SourcePosition() const;       // where the node starts in the parsed text
    bool operator==(const Node& other) const { return node_ == other.node_; }

private:
    friend class Document;
    friend class NodeList;
    Node(pugi::xml_node_struct* node, const DocumentState* doc) : node_(node), doc_(doc) {}
    pugi::xml_node_struct* node_ = nullptr;
    const DocumentState* doc_ = nullptr;
};

// The nodes a path selected, in document order.
class NodeList {
public:
    NodeList() = default;
    std::size_t Count() const { return nodes_.size(); }
    Node At(std::size_t index) const;      // beyond the list: a null node
    // Why the path could not be evaluated ("" when it was); the list is then empty.
    const std::string& Error() const { return error_; }

private:
    friend class Document;
    friend class Node;
    std::vector<pugi::xml_node_struct*> nodes_;
    const DocumentState* doc_ = nullptr;
    std::string error_;
};

// What kind of fault stopped a parse: the syntax, a NUL byte in the text, another
// raw control character XML 1.0 does not allow (message = its code, "U+001B"), or a
// character reference to a character XML 1.0 does not allow (message = the reference).
enum class ParseFault { None, Syntax, Nul, ControlCharacter, BadCharacterReference };

struct ParseResult {
    bool ok = true;
    std::string message;   // "" when ok
    ParseFault fault = ParseFault::None;
    Position position;     // of the fault
    explicit operator bool() const { return ok; }
};

class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Replaces the content with the parsed text. On a fault the document is left
    // empty and the result carries the reason, line and column.
    ParseResult Parse(std::string_view text);
    // Nodes of an XPath expression; relative paths start at the document node.
    NodeList Select(std::string_view path) const;
    Node Root() const;                     // the document node (parent of the root element)
    Node DocumentElement() const;          // the root element; null when empty

private:
    std::unique_ptr<DocumentState> state_;
};

// `text` as XML character data: &, < and > escaped (what InnerMarkup writes for
// text), for writers that build a file's text themselves.
std::string EscapeText(std::string_view text);

}  // namespace ov::xml
