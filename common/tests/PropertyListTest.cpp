// Property lists: parsing into typed values, and the strict accessors.
#include "qmk/common/PropertyListParser.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

using namespace qmk::common;

namespace {

// Builds <name>text</name> or an empty element when text is null.
std::shared_ptr<XmlElement> el(const std::string& name, const char* text = nullptr) {
    return text ? XmlNode::createElement(name, text, 0) : XmlNode::createElement(name, 0);
}

// Appends the children in the given order and returns the same parent, so calls can be nested into
// a tree. The order counts, because a dictionary pairs each key with the element after it.
std::shared_ptr<XmlElement> with(std::shared_ptr<XmlElement> parent,
                                 std::vector<std::shared_ptr<XmlElement>> children) {
    for (auto& child : children) {
        parent->addChild(child);
    }
    return parent;
}

// Makes the element the document's root and uses a new parser each time, so no state passes from
// one parse to the next.
PropertyValue parse(std::shared_ptr<XmlElement> root) {
    PropertyListParser parser;
    return parser.parse(XmlNode::createDocument(root, 0));
}

// Expects both the exception type and the exact message. Another exception type is not caught here
// and fails the calling test. The helper returns void because FAIL needs that.
void expectParameterError(std::shared_ptr<XmlElement> root) {
    try {
        parse(root);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Parameter error.");
    }
}

} // namespace

TEST(PropertyList, DictionaryParsesIntoTypedValues) {
    // Twelve children make six entries, as keys and values alternate. For booleans the element
    // name itself is the value, so they carry no text.
    auto value =
        parse(with(el("dict"), {el("key", "count"), el("integer", "5"), el("key", "names"),
                                with(el("array"), {el("string", "a"), el("string", "b")}),
                                el("key", "scale"), el("real", "1.5"), el("key", "on"), el("true"),
                                el("key", "off"), el("false"), el("key", "empty"), el("dict")}));
    ASSERT_EQ(value.kind(), PropertyValue::Kind::Dictionary);
    EXPECT_EQ(value.dictionaryValue().size(), 6u);
    EXPECT_EQ(value.getValueForKey("count").intValue(), 5);
    const auto& names = value.getValueForKey("names").arrayValue();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].stringValue(), "b");
    EXPECT_DOUBLE_EQ(value.getValueForKey("scale").doubleValue(), 1.5);
    EXPECT_TRUE(value.getValueForKey("on").booleanValue());
    EXPECT_FALSE(value.getValueForKey("off").booleanValue());
    EXPECT_TRUE(value.getValueForKey("empty").dictionaryValue().empty());
    try {
        value.getValueForKey("missing");
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "No value for key.");
    }
}

TEST(PropertyList, NumbersReadLikeTheCConversions) {
    // Leading blanks are skipped and reading stops at the first character that does not fit, so
    // "12abc" gives 12 and "abc" gives 0. A number that is too large is held at 2147483647 and
    // does not wrap.
    struct Case {
        const char* text;
        int expected;
    } integers[] = {{"12abc", 12}, {"abc", 0}, {" -4", -4}, {"99999999999", 2147483647}};
    for (const auto& c : integers) {
        EXPECT_EQ(parse(el("integer", c.text)).intValue(), c.expected) << c.text;
    }
    EXPECT_DOUBLE_EQ(parse(el("real", "1.5")).doubleValue(), 1.5);
    EXPECT_DOUBLE_EQ(parse(el("real", "abc")).doubleValue(), 0.0);
    EXPECT_EQ(parse(el("array")).arrayValue().size(), 0u);
}

TEST(PropertyList, MalformedContentIsAParameterError) {
    // A key repeated within one dictionary is refused; neither the first nor the last value wins.
    expectParameterError(
        with(el("dict"), {el("key", "a"), el("string", "1"), el("key", "a"), el("string", "2")}));
    // The last key has no value after it.
    expectParameterError(with(el("dict"), {el("key", "a"), el("string", "1"), el("key", "b")}));
    // A dictionary has to begin with a key element, not with a value.
    expectParameterError(with(el("dict"), {el("string", "a"), el("string", "1")}));
    // The parser expects the value itself as the root; a plist element around it is refused.
    expectParameterError(with(el("plist"), {el("dict")}));
    expectParameterError(with(el("array"), {el("date", "2020")}));
    // The same key in two different dictionaries is fine.
    auto value = parse(with(el("array"), {with(el("dict"), {el("key", "a"), el("true")}),
                                          with(el("dict"), {el("key", "a"), el("false")})}));
    EXPECT_EQ(value.arrayValue().size(), 2u);
}

TEST(PropertyList, DeepNestingIsRefusedInsteadOfExhaustingTheStack) {
    // Root keeps the outermost array while current moves inwards, so the loop builds 1001 nested
    // arrays without recursion. The parser must give up with its usual error before the call stack
    // runs out.
    auto root = el("array");
    auto current = root;
    for (int i = 0; i < 1000; ++i) {
        auto next = el("array");
        current->addChild(next);
        current = next;
    }
    expectParameterError(root);
}

TEST(PropertyList, MissingDocumentOrFileThrows) {
    PropertyListParser parser;
    // The null pointer is typed so that the overload for documents is chosen. A null document and
    // one without a root are argument errors, while a file that cannot be opened is a runtime
    // error.
    EXPECT_THROW(parser.parse(std::shared_ptr<XmlDocument>()), std::invalid_argument);
    EXPECT_THROW(parser.parse(XmlNode::createDocument(0)), std::invalid_argument);
    EXPECT_THROW(parser.parse(std::string("/nonexistent/list.plist")), std::runtime_error);
}

TEST(PropertyValue, AccessorsNeverConvertBetweenKinds) {
    PropertyValue real(1.5);
    // The braces fix the type to a 32-bit integer, so the value holds an integer and not a real.
    PropertyValue integer(int32_t{3});
    EXPECT_THROW(real.intValue(), std::bad_typeid);
    EXPECT_THROW(integer.doubleValue(), std::bad_typeid);
    // The kind is checked before the key, so a value that is no dictionary reports the wrong kind
    // and not a missing key.
    EXPECT_THROW(integer.getValueForKey("k"), std::bad_typeid);
    EXPECT_THROW(PropertyValue(static_cast<PropertyValue::Kind>(8)), std::invalid_argument);
    // Built from a kind alone, a value starts out as the empty value of that kind.
    EXPECT_EQ(PropertyValue(PropertyValue::Kind::String).stringValue(), "");
}

TEST(PropertyValue, CopiesAreDeepAndMovesLeaveNone) {
    PropertyValue::Array items{PropertyValue(std::string("x"))};
    PropertyValue original(items);
    PropertyValue copy = original;
    // The setter changes the kind from array to integer; the copy must still hold its own array
    // afterwards.
    original.setIntValue(4);
    EXPECT_EQ(copy.arrayValue()[0].stringValue(), "x");

    PropertyValue moved = std::move(copy);
    EXPECT_EQ(copy.kind(), PropertyValue::Kind::None); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.arrayValue().size(), 1u);

    // Assigning an element of a value to the value itself.
    moved = moved.arrayValue()[0];
    // The assigned element lived inside the array being replaced, so its content has to be secured
    // before that array is released.
    EXPECT_EQ(moved.stringValue(), "x");
}
