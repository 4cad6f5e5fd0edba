// Property-list files read through libxml2 by the one parser.
#include "BaseTestFolder.h"

#include "qmk/base/PropertyList.h"

#include <gtest/gtest.h>

namespace {

using qmk::base::PlistValue;

class PropertyListFile : public BaseTestFolder {
protected:
    // Puts the XML declaration before the body and writes over the same file at each call, so a
    // test can read many lists in turn. The result is empty when the list is refused.
    std::optional<PlistValue> read(const std::string& body) {
        writeText("list.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body);
        return qmk::base::readPropertyListFile(path("list.plist"));
    }
};

TEST_F(PropertyListFile, ReadsEveryKindOfValueInsideThePlistElement) {
    const auto value = read("<plist version=\"1.0\">\n<dict>\n"
                            "  <key>name</key> <string>a &amp; b</string>\n"
                            "  <key>count</key> <integer>99999999999</integer>\n"
                            "  <key>scale</key> <real>1.5</real>\n"
                            "  <key>on</key> <true/>\n"
                            "  <!-- a comment is no entry -->\n"
                            "  <key>list</key> <array><string> spaced </string><false/></array>\n"
                            "  <key>empty</key> <dict/>\n"
                            "</dict>\n</plist>\n");
    ASSERT_TRUE(value);
    ASSERT_EQ(value->kind, PlistValue::Kind::Dictionary);
    // Keys keep the order of the file, and the comment between two entries leaves no trace.
    EXPECT_EQ(value->keys,
              (std::vector<std::string>{"name", "count", "scale", "on", "list", "empty"}));
    EXPECT_EQ(value->find("name")->text, "a & b");
    // 99999999999 is more than an int holds, so it is held at the largest one, 2147483647, and the
    // list isn't refused for it.
    EXPECT_EQ(value->find("count")->integer, 2147483647);
    EXPECT_DOUBLE_EQ(value->find("scale")->real, 1.5);
    EXPECT_TRUE(value->find("on")->boolean);
    const PlistValue* list = value->find("list");
    ASSERT_EQ(list->items.size(), 2u);
    // Spaces inside a string belong to its text, while the spaces and line breaks between elements
    // are dropped.
    EXPECT_EQ(list->items[0].text, " spaced ");
    EXPECT_EQ(list->items[1].kind, PlistValue::Kind::Boolean);
    EXPECT_FALSE(list->items[1].boolean);
    EXPECT_EQ(value->find("empty")->kind, PlistValue::Kind::Dictionary);
    EXPECT_EQ(value->find("missing"), nullptr);
    // Looking up a key in something other than a dictionary gives null, the same answer as for a
    // missing key.
    EXPECT_EQ(list->find("name"), nullptr);
}

TEST_F(PropertyListFile, BrokenListsAreNone) {
    // Deeper than the parser takes, though not than libxml2 reads.
    std::string deep = "<plist>";
    // Ten levels past the limit, with as many closing tags, so that the list is well formed and
    // depth is the one reason to refuse it.
    for (int i = 0; i < qmk::base::kMaxPlistDepth + 10; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < qmk::base::kMaxPlistDepth + 10; ++i) {
        deep += "</array>";
    }
    deep += "</plist>";
    // One fault each: no plist element around the value, a plist with nothing in it, a key without
    // a value, the same key twice, loose text between entries, a kind of value that isn't read, a
    // tag left open, and text that isn't XML. A single fault is expected to lose the whole list,
    // not just the entry it is in.
    const char* broken[] = {
        "<dict><key>a</key><string>bare, without plist</string></dict>",
        "<plist/>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><key>a</key><true/><key>a</key><false/></dict></plist>",
        "<plist><dict>text<key>a</key><true/></dict></plist>",
        "<plist><array><date>2020-01-01</date></array></plist>",
        "<plist><dict><key>a</key><string>unclosed</dict></plist>",
        "not XML",
    };
    for (const char* body : broken) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(read(body));
    }
    EXPECT_FALSE(read(deep));
    EXPECT_FALSE(qmk::base::readPropertyListFile(path("missing.plist")));
}

} // namespace
