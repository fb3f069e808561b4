// Node and path queries: thin views over pugixml nodes of a Document.
#include <cstring>

#include "platform/xml/document.h"
#include "platform/xml/document_state.h"

namespace ov::xml {

NodeKind Node::Kind() const {
    switch (pugi::xml_node(node_).type()) {
        case pugi::node_document: return NodeKind::Document;
        case pugi::node_element: return NodeKind::Element;
        case pugi::node_pcdata: return NodeKind::Text;
        case pugi::node_cdata: return NodeKind::Cdata;
        case pugi::node_comment: return NodeKind::Comment;
        case pugi::node_pi: return NodeKind::ProcessingInstruction;
        case pugi::node_declaration: return NodeKind::Declaration;
        case pugi::node_doctype: return NodeKind::Doctype;
        case pugi::node_null: break;
    }
    return NodeKind::Null;
}

std::string Node::Name() const {
    const pugi::xml_node node(node_);
    if (node.type() != pugi::node_element && node.type() != pugi::node_pi) return {};
    return node.name();
}

Node Node::FirstChild() const { return Node(pugi::xml_node(node_).first_child().internal_object(), doc_); }

Node Node::NextSibling() const { return Node(pugi::xml_node(node_).next_sibling().internal_object(), doc_); }

Node Node::Parent() const { return Node(pugi::xml_node(node_).parent().internal_object(), doc_); }

Node Node::Child(std::string_view name) const {
    for (pugi::xml_node child : pugi::xml_node(node_).children()) {
        if (child.type() == pugi::node_element && name == child.name()) {
            return Node(child.internal_object(), doc_);
        }
    }
    return {};
}

NodeList Node::Select(std::string_view path) const {
    NodeList list;
    list.doc_ = doc_;
    if (!node_) return list;
    try {
        const pugi::xpath_query query(std::string(path).c_str());
        if (!query) {
            list.error_ = query.result().description();
            return list;
        }
        pugi::xpath_node_set set = query.evaluate_node_set(pugi::xml_node(node_));
        set.sort();
        list.nodes_.reserve(set.size());
        for (const pugi::xpath_node& found : set) {
            if (found.node()) list.nodes_.push_back(found.node().internal_object());
        }
    } catch (const pugi::xpath_exception& e) {
        list.error_ = e.what();
        list.nodes_.clear();
    }
    return list;
}

std::string Node::InnerMarkup() const {
    const pugi::xml_node node(node_);
    if (node.type() != pugi::node_element && node.type() != pugi::node_document) return {};
    return SerializeChildren(node);
}

std::string Node::TextContent() const { return node_ ? CollectText(pugi::xml_node(node_)) : std::string(); }

std::string Node::Attribute(std::string_view name) const {
    if (!node_) return {};
    return pugi::xml_node(node_).attribute(std::string(name).c_str()).value();
}

Position Node::SourcePosition() const {
    if (!node_ || !doc_) return {};
    return doc_->PositionOf(NodeOffset(pugi::xml_node(node_)));
}

}  // namespace ov::xml
