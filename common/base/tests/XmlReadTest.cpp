// The safe XML read: nothing is fetched, loaded or substituted, and the size
// is capped.
#include "BaseTestFolder.h"

#include "qmk/base/XmlRead.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

namespace xml = qmk::base::xml;

// The text nodes of the tree, joined: what a reader of our trees can see.
std::string visibleText(const xmlNode* node) {
    std::string text;
    // Siblings are walked by the loop and children by recursion; a null node gives an empty text.
    // An entity reference left in the tree matches neither test below, so "a&e;b" comes out as
    // "ab".
    for (; node != nullptr; node = node->next) {
        if ((node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) &&
            node->content != nullptr) {
            text += reinterpret_cast<const char*>(node->content);
        }
        if (node->type == XML_ELEMENT_NODE) {
            text += visibleText(node->children);
            // Attributes are shown too, so one added from a document type would be noticed: "x"
            // would become "x@extra=FROM-DTD".
            for (const xmlAttr* a = node->properties; a != nullptr; a = a->next) {
                // Appended piece by piece: gcc 12 at -O3 takes the insert inlined from
                // `"@" + name` for a copy of unbounded length (-Wstringop-overflow).
                text += "@";
                text += reinterpret_cast<const char*>(a->name);
                text += "=";
                text += visibleText(a->children);
            }
        }
    }
    return text;
}

std::string visibleText(const xml::Document& document) {
    return visibleText(xmlDocGetRootElement(document.get()));
}

class XmlRead : public BaseTestFolder {};

TEST_F(XmlRead, EntitiesAndDocumentTypesFromOutsideAreNeverRead) {
    // Both files really exist, so a result without their text means they were not loaded, not that
    // they were missing.
    writeText("secret.txt", "SECRET");
    writeText("defaults.dtd", "<!ATTLIST r extra CDATA \"FROM-DTD\">");
    const std::string secret = "file://" + path("secret.txt");
    struct Case {
        const char* what;
        std::string document;
        std::string expected;
    } cases[] = {
        {"an internal entity", "<!DOCTYPE r [<!ENTITY e \"EXPANDED\">]><r>a&e;b</r>", "ab"},
        {"an external entity", "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + secret + "\">]><r>&e;</r>",
         ""},
        {"an external document type",
         "<!DOCTYPE r SYSTEM \"file://" + path("defaults.dtd") + "\"><r>x</r>", "x"},
        {"a document type on the network",
         "<!DOCTYPE r SYSTEM \"http://127.0.0.1:9/x.dtd\"><r>x</r>", "x"},
        {"CDATA", "<r><![CDATA[<kept>]]></r>", "<kept>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const xml::Document document = xml::readMemory(c.document.data(), c.document.size());
        // The document must still be accepted: a document type or entity is ignored, not treated
        // as an error.
        ASSERT_TRUE(document);
        EXPECT_EQ(visibleText(document), c.expected);
        const xmlNode* root = xmlDocGetRootElement(document.get());
        // visibleText takes text and CDATA nodes alike, so only this check shows that the section
        // became a plain text node.
        if (std::string(c.what) == "CDATA") {
            ASSERT_NE(root->children, nullptr);
            EXPECT_EQ(root->children->type, XML_TEXT_NODE);
        }
    }
}

TEST_F(XmlRead, FilesAreRegularAndAtMostTheCap) {
    writeText("ok.xml", "<r>fine</r>");
    const xml::Document document = xml::readFile(path("ok.xml"));
    ASSERT_TRUE(document);
    EXPECT_EQ(visibleText(document), "fine");

    // The file starts as well-formed XML and is then stretched to one byte past the cap, the
    // smallest size that must be refused.
    writeText("huge.xml", "<r/>");
    std::filesystem::resize_file(path("huge.xml"), xml::kMaxDocumentBytes + 1);
    // Neither the folder nor the FIFO is a regular file. A plain open of a FIFO for reading waits
    // for a writer, so a reader that did so would hang here instead of failing.
    std::filesystem::create_directories(path("folder.xml"));
    ::mkfifo(path("fifo.xml").c_str(), 0600);
    writeText("broken.xml", "<r><unclosed></r>");
    writeText("empty.xml", "");
    for (const char* name :
         {"huge.xml", "folder.xml", "fifo.xml", "broken.xml", "empty.xml", "missing.xml"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(xml::readFile(path(name)));
    }
    std::vector<char> bytes;
    EXPECT_FALSE(xml::readCappedFile(path("huge.xml"), bytes));
    // The vector from the refused call is used again, and the exact comparison below would show
    // any bytes left over.
    ASSERT_TRUE(xml::readCappedFile(path("ok.xml"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "<r>fine</r>");

    // A block over the cap is refused before it is read.
    const char small[] = "<r/>";
    // The array holds five bytes, so touching the claimed length before checking it would run past
    // the end.
    EXPECT_FALSE(xml::readMemory(small, xml::kMaxDocumentBytes + 1));
    EXPECT_FALSE(xml::readMemory(nullptr, 4));
    // Four counts "<r/>" without its terminating zero.
    EXPECT_TRUE(xml::readMemory(small, 4));
}

} // namespace
