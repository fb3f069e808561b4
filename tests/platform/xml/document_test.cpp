// The XML reader as the bank readers use it: default settings, positional walking,
// inner markup against text content, path queries, and parse errors with positions.
#include <gtest/gtest.h>

#include "platform/xml/document.h"

namespace ov::xml {
namespace {

// The tests parse small documents and check the nodes, path results and error positions that come
// out. Most of them go through this helper, which reports a failed parse with its message and
// position but still returns the document, so the caller's own checks run as well. A test then
// walks from DocumentElement by FirstChild and NextSibling, or asks Select for a list. A step that
// finds nothing gives a null node that can be questioned further, so calls can be chained without
// a check at each one.
Document ParseOk(std::string_view text) {
    Document doc;
    const ParseResult result = doc.Parse(text);
    EXPECT_TRUE(result.ok) << result.message << " at " << result.position.line << ":" << result.position.column;
    return doc;
}

TEST(XmlDocument, WhiteSpaceBetweenElementsIsDroppedButCommentsAndPIsStay) {
    Document doc = ParseOk(
        "<q>\n  <unite>1</unite>\n  <konu>2</konu>\n  <!-- not here -->\n  <?app hint?>\n  <soru>S</soru>\n</q>");
    Node n = doc.DocumentElement().FirstChild();
    EXPECT_EQ(n.Name(), "unite");
    n = n.NextSibling();
    EXPECT_EQ(n.Name(), "konu");
    n = n.NextSibling();
    // The comment takes the third position: a positional reader reads it as the question.
    EXPECT_EQ(n.Kind(), NodeKind::Comment);
    // Inner markup is what lies inside a node's tags, so a comment has none; its words come from
    // TextContent, with the surrounding spaces kept.
    EXPECT_EQ(n.InnerMarkup(), "");
    EXPECT_EQ(n.TextContent(), " not here ");
    n = n.NextSibling();
    EXPECT_EQ(n.Kind(), NodeKind::ProcessingInstruction);
    EXPECT_EQ(n.Name(), "app");
    EXPECT_EQ(n.NextSibling().InnerMarkup(), "S");
    EXPECT_TRUE(n.NextSibling().NextSibling().IsNull());
}

TEST(XmlDocument, NonBlankTextBetweenElementsIsANode) {
    Document doc = ParseOk("<q><unite>1</unite> stray <konu>2</konu></q>");
    Node second = doc.DocumentElement().FirstChild().NextSibling();
    EXPECT_EQ(second.Kind(), NodeKind::Text);
    // The spaces around the word stay, because white space is dropped only where a text holds
    // nothing else.
    EXPECT_EQ(second.TextContent(), " stray ");
}

TEST(XmlDocument, BareTextFirstChildHasEmptyInnerMarkup) {
    Document doc = ParseOk("<konular><konu>3</konu><konu><unite>4</unite></konu></konular>");
    NodeList topics = doc.Select("//konular/konu");
    ASSERT_EQ(topics.Count(), 2u);
    EXPECT_EQ(topics.At(0).FirstChild().Kind(), NodeKind::Text);
    // A text node has no children and so no inner markup: the "3" must be read from the konu
    // element itself, whereas a konu that wraps a unite gives its "4" through the first child.
    EXPECT_EQ(topics.At(0).FirstChild().InnerMarkup(), "");
    EXPECT_EQ(topics.At(0).InnerMarkup(), "3");
    EXPECT_EQ(topics.At(1).FirstChild().InnerMarkup(), "4");
}

TEST(XmlDocument, InnerMarkupKeepsEscapesAndTagsTextContentResolvesThem) {
    struct Case {
        const char* xml;
        const char* markup;
        const char* text;
    };
    // InnerMarkup is written anew from the tree, not cut from the source: a numeric reference
    // returns as its letter, a quote in text as a plain quote, and <br/> as <br />. The ampersand
    // and the angle brackets stay escaped in text, and the quote too inside an attribute.
    // TextContent takes in CDATA but skips comments and instructions, hence "12".
    const Case cases[] = {
        {"<a>x &amp; y &lt; z &gt; w</a>", "x &amp; y &lt; z &gt; w", "x & y < z > w"},
        {"<a>&#351;ekil &quot;1&quot; &apos;</a>", "şekil \"1\" '", "şekil \"1\" '"},
        {"<a>A<b>kalın</b>B</a>", "A<b>kalın</b>B", "AkalınB"},
        {"<a>A<br/>B</a>", "A<br />B", "AB"},
        {"<a>A<i k=\"1&amp;&quot;\">x</i></a>", "A<i k=\"1&amp;&quot;\">x</i>", "Ax"},
        {"<a><![CDATA[<b>&]]></a>", "<![CDATA[<b>&]]>", "<b>&"},
        {"<a>1<!--c--><?p d?>2</a>", "1<!--c--><?p d?>2", "12"},
        {"<a>satır 1\nsatır 2</a>", "satır 1\nsatır 2", "satır 1\nsatır 2"},
        {"<a>   </a>", "", ""},
        {"<a/>", "", ""},
    };
    for (const Case& c : cases) {
        Document doc = ParseOk(c.xml);
        EXPECT_EQ(doc.DocumentElement().InnerMarkup(), c.markup) << c.xml;
        EXPECT_EQ(doc.DocumentElement().TextContent(), c.text) << c.xml;
    }
}

TEST(XmlDocument, CountPathAndIndexPathSelectTheSameElements) {
    Document doc = ParseOk(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<questions><question><unite>1</unite></question>"
        "<!-- between --><question><unite>2</unite></question></questions>");
    // This path starts at the document, so its first name must be the root element; the next one,
    // with its leading slashes, matches at any depth.
    NodeList counted = doc.Select("questions/question");
    NodeList indexed = doc.Select("//questions/question");
    ASSERT_EQ(counted.Count(), 2u);
    ASSERT_EQ(indexed.Count(), 2u);
    EXPECT_EQ(counted.At(1), indexed.At(1));
    EXPECT_EQ(indexed.At(1).Child("unite").TextContent(), "2");
    // Index 2 is one past the end. It gives a null node, on which further calls return null or an
    // empty string.
    EXPECT_TRUE(indexed.At(2).IsNull());
    EXPECT_TRUE(indexed.At(2).FirstChild().IsNull());
    EXPECT_EQ(indexed.At(2).InnerMarkup(), "");
}

TEST(XmlDocument, PathsDisagreeWhenTheRootIsNotTheNamedElement) {
    Document doc = ParseOk("<bank><questions><question/></questions></bank>");
    EXPECT_EQ(doc.Select("questions/question").Count(), 0u);
    EXPECT_EQ(doc.Select("//questions/question").Count(), 1u);
}

TEST(XmlDocument, ChildByNameSkipsOtherNodesAndNamesAreCaseSensitive) {
    Document doc = ParseOk("<q><!--x-->t<cevapA>A</cevapA><cevap>3</cevap></q>");
    const Node q = doc.DocumentElement();
    // The longer name cevapA comes first in the document, so a lookup that compared only the
    // beginning of a name would return "A" here.
    EXPECT_EQ(q.Child("cevap").InnerMarkup(), "3");
    EXPECT_EQ(q.Child("cevapA").InnerMarkup(), "A");
    EXPECT_TRUE(q.Child("Cevap").IsNull());
    EXPECT_TRUE(Node().Child("x").IsNull());
    EXPECT_TRUE(Node().NextSibling().IsNull());
    EXPECT_EQ(Node().TextContent(), "");
}

TEST(XmlDocument, InvalidPathGivesAnEmptyListWithTheReason) {
    Document doc = ParseOk("<a/>");
    NodeList list = doc.Select("//[");
    EXPECT_EQ(list.Count(), 0u);
    // Without the reason, a malformed path would look the same as a path that matches nothing.
    EXPECT_FALSE(list.Error().empty());
}

TEST(XmlDocument, ParseErrorsCarryLineAndColumnAndLeaveTheDocumentEmpty) {
    struct Case {
        const char* xml;
        int line;
        int column;
    };
    // Lines and columns count from 1, and columns count characters, not bytes. In the first case
    // the two spaces, <b>, the two-byte letter and </ take columns 1 to 8, so the mismatched name
    // is at 9; counting bytes would give 10. For a bad reference or a bare ampersand the position
    // is that of the ampersand itself.
    const Case cases[] = {
        {"<a>\n  <b>ş</c>\n</a>", 2, 9},
        {"<a>\n<b></b>\n</a>\n<extra/>", 4, 1},
        {"", 1, 1},
        {"<a>&bogus</a>", 1, 4},
        {"<a>Ali & Veli</a>", 1, 8},
        {"<a>&#x;</a>", 1, 4},
        {"<a>\n<b x=1/></a>", 2, 0},
    };
    for (const Case& c : cases) {
        Document doc;
        const ParseResult result = doc.Parse(c.xml);
        EXPECT_FALSE(result.ok) << c.xml;
        EXPECT_FALSE(result.message.empty());
        EXPECT_EQ(result.position.line, c.line) << c.xml << ": " << result.message;
        // Column 0 in the table means that only the line is checked.
        if (c.column) {
            EXPECT_EQ(result.position.column, c.column) << c.xml << ": " << result.message;
        }
        // Elements read before the error must not remain either: a failed parse leaves no root and
        // nothing for a path to find.
        EXPECT_TRUE(doc.DocumentElement().IsNull());
        EXPECT_EQ(doc.Select("//b").Count(), 0u);
    }
}

TEST(XmlDocument, AmpersandIsLiteralInCommentsCdataAndInstructions) {
    Document doc = ParseOk("<!DOCTYPE a [<!ENTITY e \"&#38;\">]><a><!-- & --><![CDATA[&]]><?p &?>&amp;&#38;&#x26;</a>");
    // Of the four ampersands one comes from the CDATA section and three from the references. Those
    // in the comment and the instruction must not fail the parse, but they add nothing to the
    // text.
    EXPECT_EQ(doc.DocumentElement().TextContent(), "&&&&");
}

TEST(XmlDocument, SourcePositionPointsAtTheNode) {
    Document doc = ParseOk("<questions>\n  <question>\n    <unite>1</unite>\n  </question>\n</questions>");
    const Node unite = doc.Select("//unite").At(0);
    EXPECT_EQ(unite.SourcePosition().line, 3);
    // Four spaces of indentation put the opening bracket of unite at column 5.
    EXPECT_EQ(unite.SourcePosition().column, 5);
    EXPECT_EQ(unite.FirstChild().SourcePosition().line, 3);
}

TEST(XmlDocument, TurkishTextSurvivesParsing) {
    // The three leading bytes are the UTF-8 byte order mark, which must not count as text before
    // the root. The last hex escape ends at the bracket, since that is no hex digit.
    Document doc = ParseOk("\xEF\xBB\xBF<a>Iğdır'ın çöp şişesi: İÖÜ ı</a>");
    EXPECT_EQ(doc.DocumentElement().TextContent(), "Iğdır'ın çöp şişesi: İÖÜ ı");
}

TEST(XmlDocument, DeepNestingDoesNotExhaustTheStack) {
    std::string xml;
    const int depth = 200000;
    for (int i = 0; i < depth; ++i) xml += "<a>";
    xml += "x";
    for (int i = 0; i < depth; ++i) xml += "</a>";
    Document doc;
    // Refusing such a depth is acceptable, crashing is not. Recursion by level would need 200000
    // nested calls, whether in parsing, in reading the text or in writing the markup.
    if (!doc.Parse(xml)) GTEST_SKIP() << "parser refused the depth";
    EXPECT_EQ(doc.DocumentElement().TextContent(), "x");
    // The 7 characters missing are the outermost <a> and </a>, 3 and 4 long.
    EXPECT_EQ(doc.DocumentElement().InnerMarkup().size(), xml.size() - 7);
}

TEST(XmlDocument, MovedDocumentKeepsItsNodesValid) {
    Document doc = ParseOk("<a><b>1</b></a>");
    const Node b = doc.Select("//b").At(0);
    // The node was taken before the move and is read after it, so nodes must refer to storage that
    // moves along, not to the Document object they came from.
    Document moved = std::move(doc);
    EXPECT_EQ(b.InnerMarkup(), "1");
    EXPECT_EQ(moved.Select("//b").At(0), b);
}

}  // namespace
}  // namespace ov::xml
