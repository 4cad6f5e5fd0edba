// The item tree: look-ups over the subtree and the trip through XML.
#include "dp/testsupport/TestFolder.h"

#include "dp/jobfile/SettingDataItem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using dp::SettingDataItem;

// Copies the characters alone, with no terminating zero, so an empty text gives an empty vector,
// which the broken-document test uses as one of its inputs.
std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Reads in binary so that the comparisons see the exact bytes on disk. A file that cannot be
// opened gives an empty string instead of an error.
std::string itemFileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The order is depth first: the item itself, then the whole subtree of its first child, then the
// next child. Here "inner" lies one level deeper than "last" and still comes before it, because
// the child holding it was added earlier. That child has the key "b", so a key that does not match
// does not stop the search below it.
TEST(SettingDataItem, ItemsForKeyPutsTheItemItselfFirstThenEachSubtreeInTurn) {
    SettingDataItem root("a", "root");
    SettingDataItem child("b");
    child.addItem("a", "inner");
    root.addItem(child);
    root.addItem("a", "last");

    EXPECT_EQ(root.valuesForKey("a"), (std::vector<std::string>{"root", "inner", "last"}));
    const auto items = root.itemsForKey("a");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].getItems().size(), 2u); // the root itself, with its children
    EXPECT_TRUE(root.itemsForKey("missing").empty());
}

// The single look-ups answer only for a key that occurs exactly once in the whole subtree. The two
// "twice" items sit at different depths and still count as duplicates, while "once" is found
// although it is nested.
TEST(SettingDataItem, KeyFoundTwiceOrNeverGivesEmptyValueAndEmptyItem) {
    SettingDataItem root("root");
    root.addItem("twice", "1");
    SettingDataItem nested("nested");
    nested.addItem("twice", "2");
    nested.addItem("once", "3");
    root.addItem(nested);

    // A duplicate key and a missing key both give the empty value, so a caller cannot tell them
    // apart by valueForKey alone.
    EXPECT_EQ(root.valueForKey("twice"), "");
    EXPECT_EQ(root.itemForKey("twice").getKey(), "");
    EXPECT_TRUE(root.itemForKey("twice").getItems().empty());
    EXPECT_EQ(root.valueForKey("once"), "3");
    EXPECT_EQ(root.itemForKey("nested").getItems().size(), 2u);
    EXPECT_EQ(root.valueForKey("none"), "");

    root.addParam("name", "first");
    // A second parameter of the same name is ignored; the first value stays.
    root.addParam("name", "second");
    EXPECT_EQ(root.params().at("name"), "first");
}

// A separate fixture name is needed because GoogleTest does not let TEST and TEST_F share one
// suite. The base supplies the folder that path() points into.
class SettingDataItemXml : public TestFolder {};

TEST_F(SettingDataItemXml, SavedTreeReadsBackWithKeysValuesAttributesAndOrder) {
    // An item with children is written without its own value, so this text must be missing from
    // the file and the value must read back empty.
    SettingDataItem root("PrintJobInfo", "dropped: the item has children");
    root.addParam("z", "last & <quoted>");
    root.addParam("a", "first");
    SettingDataItem first("First");
    // Leading blanks and the newline are part of the value, so neither writing nor reading may
    // trim them.
    first.addItem("Leaf", "  spaced text\n");
    first.addItem("Empty");
    root.addItem(first);
    root.addItem("Second", "2");
    // This repeats an earlier key after a different one, so the read-back shows that siblings keep
    // their order and are not merged by key.
    root.addItem("First", "again");
    ASSERT_TRUE(root.saveForXml(path("tree.xml")));

    const std::string text = itemFileText(path("tree.xml"));
    // With a start position of 0, rfind can match only at the very beginning, so this checks that
    // the file starts with the declaration.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n", 0), 0u)
        << text;
    EXPECT_EQ(text.find("dropped"), std::string::npos) << text;

    SettingDataItem read;
    ASSERT_TRUE(read.loadFromXml(path("tree.xml")));
    EXPECT_EQ(read.getKey(), "PrintJobInfo");
    EXPECT_EQ(read.getValue(), "");
    EXPECT_EQ(read.params(),
              (std::map<std::string, std::string>{{"a", "first"}, {"z", "last & <quoted>"}}));
    ASSERT_EQ(read.getItems().size(), 3u);
    EXPECT_EQ(read.getItems()[0].getKey(), "First");
    // An element that holds only children reads back with an empty value; layout white space
    // between the children must not turn up as its text.
    EXPECT_EQ(read.getItems()[0].getValue(), "");
    ASSERT_EQ(read.getItems()[0].getItems().size(), 2u);
    EXPECT_EQ(read.getItems()[0].getItems()[0].getValue(), "  spaced text\n");
    EXPECT_EQ(read.getItems()[0].getItems()[1].getKey(), "Empty");
    EXPECT_EQ(read.getItems()[1].getValue(), "2");
    EXPECT_EQ(read.getItems()[2].getValue(), "again");
}

TEST_F(SettingDataItemXml, WritesNothingAXmlDocumentCannotCarryAndKeepsTheOldFile) {
    SettingDataItem good("good", "1");
    ASSERT_TRUE(good.saveForXml(path("kept.xml")));
    // The content is taken after a good save, so the comparison at the end shows that three
    // refused saves left the earlier file untouched.
    const std::string before = itemFileText(path("kept.xml"));

    // Three different reasons to refuse: a control character that XML 1.0 does not allow, an
    // element name starting with a digit, and a UTF-8 lead byte without its continuation byte.
    SettingDataItem control("root", std::string("bell\x07"));
    SettingDataItem badName("1bad");
    SettingDataItem badUtf8("root", "\xC3");
    for (const SettingDataItem* item : {&control, &badName, &badUtf8}) {
        EXPECT_FALSE(item->saveForXml(path("kept.xml")));
    }
    EXPECT_EQ(itemFileText(path("kept.xml")), before);
    // No temporary is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              1);
}

// Prefixes are plain parts of the key: "ravo:status" is found under its full name and not as
// "status", and a prefix without a declaration is accepted too.
TEST(SettingDataItem, ReadsNamesAsWrittenAndTheLastTextOfAnElement) {
    SettingDataItem root;
    ASSERT_TRUE(root.loadFromXml(
        bytes("<?xml version=\"1.0\"?>\n<cmd xmlns:ravo=\"urn:x\"><ravo:status>idle</ravo:status>"
              "<undeclared:item jobID=\"7\">a<!-- note -->b<x/>c</undeclared:item>"
              "<cdata><![CDATA[<raw>]]></cdata><amp>x &amp; y</amp></cmd>")));
    EXPECT_EQ(root.getKey(), "cmd");
    EXPECT_EQ(root.valueForKey("ravo:status"), "idle");
    EXPECT_EQ(root.valueForKey("status"), "");
    EXPECT_EQ(root.itemForKey("undeclared:item").params().at("jobID"), "7");
    // The comment and the child element split the text into "a", "b" and "c"; the last piece
    // replaces the earlier ones, and they are not joined.
    EXPECT_EQ(root.valueForKey("undeclared:item"), "c");
    EXPECT_EQ(root.valueForKey("cdata"), "<raw>");
    EXPECT_EQ(root.valueForKey("amp"), "x & y");
}

TEST(SettingDataItem, RefusesBrokenDocumentsAndLoadsNoEntitiesOrOutsideFiles) {
    // In turn: no content, an element left open, a wrong end tag, text without a root element, and
    // two root elements.
    for (const char* broken : {"", "<a>", "<a></b>", "text only", "<a/><b/>"}) {
        SettingDataItem item("unchanged", "kept");
        EXPECT_FALSE(SettingDataItem::isXml(bytes(broken))) << broken;
        EXPECT_FALSE(item.loadFromXml(bytes(broken))) << broken;
        // A failed load must leave the item as it was, so a caller can keep using the old content.
        EXPECT_EQ(item.getValue(), "kept");
    }
    EXPECT_TRUE(SettingDataItem::isXml(bytes("<a/>")));

    SettingDataItem item;
    // The document itself is well formed and loads, but neither the internal nor the external
    // entity is replaced by its content, so both elements read back empty.
    ASSERT_TRUE(item.loadFromXml(bytes("<!DOCTYPE a [<!ENTITY inner \"expanded\">"
                                       "<!ENTITY outer SYSTEM \"file:///etc/hostname\">]>"
                                       "<a><b>&inner;</b><c>&outer;</c></a>")));
    EXPECT_EQ(item.valueForKey("b"), "");
    EXPECT_EQ(item.valueForKey("c"), "");
    // The explicit std::string selects the overload that takes a file path; the calls above pass
    // the document's bytes.
    EXPECT_FALSE(item.loadFromXml(std::string("/nonexistent/file.xml")));
}

} // namespace
