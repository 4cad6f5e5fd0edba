// The two-way formatter: a schema function written once serves both directions.
#include "qmk/common/XmlFormatter.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qmk::common;

namespace {

// Describes two record types by schema functions and sends them through the formatter in both
// directions. The same function writes the fields into a document when given a write formatter and
// fills them from one when given a read formatter, so names and nesting cannot drift apart. The
// name passed with a field picks its place: a leading "&" means an attribute, the empty name the
// text of the current element, and other names a child element. The later tests fix the edge cases
// of numbers, missing parts and repeated names.
struct Item {
    std::string label;
    int32_t count = 0;
};

struct Record {
    std::string id;
    std::string title;
    bool enabled = false;
    uint32_t size = 0;
    long long stamp = 0;
    Item nested;
    std::vector<Item> items;
};

// The element name is a parameter because the same layout serves the single "Nested" element and
// each "Item" of the array. Every beginNest needs its endNest, or the fields that follow would
// land inside this element.
void itemSchema(XmlFormatter& f, Item& item, const std::string& name) {
    f.beginNest(name);
    f.perform(item.label, "");
    f.perform(item.count, "&count");
    f.endNest();
}

// Takes the record by non-const reference since reading fills it. The function has no branch for
// the direction; adding a field here covers both.
void recordSchema(XmlFormatter& f, Record& r) {
    f.beginNest("Record");
    f.perform(r.id, "&id");
    f.perform(r.title, "Title", XmlOptionCData);
    f.perform(r.enabled, "Enabled");
    f.perform(r.size, "Size");
    f.perform(r.stamp, "Stamp");
    itemSchema(f, r.nested, "Nested");
    f.performArray(r.items, "Item", itemSchema);
    f.endNest();
}

// Builds a document by hand with one level of child elements, so that the reader can be given
// texts that the writer would not produce.
std::shared_ptr<XmlDocument>
documentWith(const std::string& rootName,
             const std::vector<std::pair<std::string, std::string>>& fields) {
    auto document = XmlNode::createDocument(rootName, 0);
    for (const auto& [name, value] : fields) {
        document->getRootElement()->addChildElement(name, value);
    }
    return document;
}

} // namespace

TEST(XmlFormatter, RoundTripKeepsAttributeCDataNestedRecordAndArray) {
    Record written;
    written.id = "R7";
    written.title = "<Mine & yours>";
    written.enabled = true;
    // The largest uint32_t value, which a conversion through a signed 32-bit number would lose.
    written.size = 4294967295u;
    written.stamp = 4102444800LL; // 2100-01-01, beyond 32 bits
    written.nested = {"inner", -3};
    written.items = {{"one", 1}, {"two", 2}, {"three", 3}};

    auto writer = XmlFormatter::getWriteFormatter();
    EXPECT_FALSE(writer.isReader());
    recordSchema(writer, written);
    auto document = writer.getDocument();

    auto root = document->getRootElement();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getAttributeValue("id"), "R7");
    auto title = root->findFirstChildElement("Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getOptions() & XmlOptionCData, XmlOptionCData);
    // The option is expected on the text node as well as on the element that holds it.
    EXPECT_EQ(title->getChild(0)->getOptions() & XmlOptionCData, XmlOptionCData);
    EXPECT_EQ(root->findChildElements("Item").size(), 3u);

    Record read;
    // An old entry that must be gone afterwards: reading replaces the list and does not append, so
    // the size is 3 and not 4.
    read.items = {{"stale", 9}};
    auto reader = XmlFormatter::getReadFormatter(document);
    EXPECT_TRUE(reader.isReader());
    recordSchema(reader, read);
    EXPECT_EQ(read.id, written.id);
    EXPECT_EQ(read.title, written.title);
    EXPECT_TRUE(read.enabled);
    EXPECT_EQ(read.size, written.size);
    EXPECT_EQ(read.stamp, written.stamp);
    EXPECT_EQ(read.nested.label, "inner");
    EXPECT_EQ(read.nested.count, -3);
    ASSERT_EQ(read.items.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read.items[i].label, written.items[i].label);
        EXPECT_EQ(read.items[i].count, written.items[i].count);
    }
}

// Every value needs more than 32 bits: -5000000000 lies below the int32_t range and 0x123456789
// takes 33 bits. The enum has a 64-bit underlying type, so this also catches a conversion of enums
// through int.
TEST(XmlFormatter, SixtyFourBitValuesKeepAllTheirBits) {
    enum class Wide : int64_t { Big = 0x123456789LL };
    long long stamp = -5000000000LL;
    unsigned long long mask = 0xFFFFFFFFFFFFFFFFull;
    Wide wide = Wide::Big;
    auto writer = XmlFormatter::getWriteFormatter();
    writer.beginNest("T");
    writer.perform(stamp, "Stamp");
    writer.perform(mask, "Mask");
    writer.perform(wide, "Wide");
    writer.endNest();

    long long stampBack = 0;
    unsigned long long maskBack = 0;
    Wide wideBack{};
    auto reader = XmlFormatter::getReadFormatter(writer.getDocument());
    reader.beginNest("T");
    reader.perform(stampBack, "Stamp");
    reader.perform(maskBack, "Mask");
    reader.perform(wideBack, "Wide");
    EXPECT_EQ(stampBack, stamp);
    EXPECT_EQ(maskBack, mask);
    EXPECT_EQ(wideBack, Wide::Big);
}

TEST(XmlFormatter, ReadsNumberAndBooleanTextsLikeTheStandardConversions) {
    struct Case {
        const char* text;
        bool flag;
    } bools[] = {{"True", true}, {"TRUE", true}, {"t", true},
                 {"1", false},   {"yes", false}, {"", false}};
    for (const auto& c : bools) {
        auto reader = XmlFormatter::getReadFormatter(documentWith("R", {{"B", c.text}}));
        reader.beginNest("R");
        // Starts as the opposite of the expected result, so a read that leaves the value untouched
        // fails. Texts such as "1" and "yes" are false without an error.
        bool value = !c.flag;
        reader.perform(value, "B");
        EXPECT_EQ(value, c.flag) << c.text;
    }

    auto reader = XmlFormatter::getReadFormatter(documentWith(
        "R", {{"A", "12abc"}, {"B", " 7"}, {"C", ""}, {"D", "4294967296"}, {"E", "-1"}}));
    reader.beginNest("R");
    int32_t number = 0;
    // As with std::stoi, leading space is skipped and reading stops at the first character that is
    // no digit, so "12abc" gives 12. A text without digits throws instead of giving 0.
    reader.perform(number, "A");
    EXPECT_EQ(number, 12);
    reader.perform(number, "B");
    EXPECT_EQ(number, 7);
    EXPECT_THROW(reader.perform(number, "C"), std::invalid_argument);
    uint32_t unsignedNumber = 0;
    // 4294967296 is one above the uint32_t maximum. It and the negative number must throw, not
    // wrap into a valid-looking size.
    EXPECT_THROW(reader.perform(unsignedNumber, "D"), std::range_error);
    EXPECT_THROW(reader.perform(unsignedNumber, "E"), std::range_error);
}

TEST(XmlFormatter, MissingElementsAreBadDataButMissingAttributesAreEmpty) {
    auto reader = XmlFormatter::getReadFormatter(documentWith("R", {{"Present", "x"}}));
    try {
        // Reached without an exception, the FAIL below ends the test. After the expected one the
        // reader is still at the document level, so the next beginNest finds the real root.
        reader.beginNest("Other");
        FAIL();
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "Bad data.");
    }
    reader.beginNest("R");
    std::string text = "unchanged";
    // The old text is overwritten with an empty one, so a caller cannot tell a missing attribute
    // from an empty one. A missing element throws instead, and hasElement lets a schema ask first.
    reader.perform(text, "&missing");
    EXPECT_EQ(text, "");
    EXPECT_THROW(reader.perform(text, "Absent"), std::range_error);
    EXPECT_TRUE(reader.hasElement("Present"));
    EXPECT_FALSE(reader.hasElement("Absent"));
}

TEST(XmlFormatter, RepeatedPlainNamesWriteSiblingsAndReadTheFirst) {
    auto writer = XmlFormatter::getWriteFormatter();
    writer.beginNest("R");
    std::string first = "first";
    std::string second = "second";
    std::string empty;
    writer.perform(first, "V");
    writer.perform(second, "V");
    writer.perform(empty, "Empty");
    writer.endNest();
    auto root = writer.getDocument()->getRootElement();
    EXPECT_EQ(root->findChildElements("V").size(), 2u);
    // An empty string still gets a text node, so the element has one child and reads back as
    // empty.
    EXPECT_EQ(root->findFirstChildElement("Empty")->getChildCount(), 1u);

    auto reader = XmlFormatter::getReadFormatter(writer.getDocument());
    reader.beginNest("R");
    std::string value;
    reader.perform(value, "V");
    EXPECT_EQ(value, "first");
    // Set to something else first, so that the empty result must come from the read.
    value = "x";
    reader.perform(value, "Empty");
    EXPECT_EQ(value, "");
}

TEST(XmlFormatter, SecondTopLevelElementIsRefusedAndDocumentLevelAttributesDoNothing) {
    auto writer = XmlFormatter::getWriteFormatter();
    std::string value = "v";
    // No element is open yet, so there is nothing to carry an attribute or a text. Both calls are
    // ignored without an error and leave nothing in the document.
    writer.perform(value, "&attr");
    writer.perform(value, "");
    writer.beginNest("One");
    writer.endNest();
    // An XML document has exactly one root. The refused call must not leave a half-added element,
    // which the child count of 1 confirms.
    EXPECT_THROW(writer.beginNest("Two"), std::invalid_argument);
    EXPECT_EQ(writer.getDocument()->getChildCount(), 1u);
}

TEST(XmlFormatter, ArrayWithoutMatchingElementsReadsEmpty) {
    auto reader = XmlFormatter::getReadFormatter(documentWith("R", {{"Other", "x"}}));
    reader.beginNest("R");
    std::vector<Item> items = {{"old", 1}};
    // No match is not an error for an array, unlike for a single element. The old entry is
    // removed, so the list reflects the document.
    reader.performArray(items, "Item", itemSchema);
    EXPECT_TRUE(items.empty());
}
