// The XML tree: ownership, values, lookups and their failures.
#include "qmk/common/XmlDocument.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qmk::common;

// Passing a value, even an empty one, adds a text child. The overload without a value leaves the
// element childless.
TEST(XmlTree, ElementCreatedWithEmptyValueHoldsOneEmptyText) {
    auto element = XmlNode::createElement("a", "", 0);
    EXPECT_EQ(element->getChildCount(), 1u);
    EXPECT_EQ(element->getValue(), "");
    EXPECT_EQ(element->getChild(0)->getKind(), XmlKind::Text);
}

// The value is gathered depth first in child order: "a", then the text inside the nested element,
// then "c", which gives "abc".
TEST(XmlTree, ElementValueConcatenatesAllDescendantText) {
    auto element = XmlNode::createElement("p", 0);
    element->addChild(XmlNode::createText("a", 0));
    element->addChild(XmlNode::createElement("b", "b", 0));
    element->addChild(XmlNode::createText("c", 0));
    EXPECT_EQ(element->getValue(), "abc");
}

// Setting a value drops the whole subtree and leaves a single text child. The test's own pointer
// keeps the dropped child alive, so its cleared parent can be checked.
TEST(XmlTree, SetValueReplacesNestedChildrenAndDetachesThem) {
    auto element = XmlNode::createElement("p", 0);
    auto child = XmlNode::createElement("c", "x", 0);
    element->addChild(child);
    element->setValue("new");
    EXPECT_EQ(child->getParent(), nullptr);
    ASSERT_EQ(element->getChildCount(), 1u);
    EXPECT_EQ(element->getChild(0)->getKind(), XmlKind::Text);
    EXPECT_EQ(element->getValue(), "new");
}

TEST(XmlTree, NodeBelongsToOneParentAtATime) {
    auto first = XmlNode::createElement("first", 0);
    auto second = XmlNode::createElement("second", 0);
    auto node = XmlNode::createElement("n", 0);
    first->addChild(node);
    // A node that has a parent is refused rather than moved, so it has to be removed from the
    // first parent before the second will take it.
    EXPECT_THROW(second->addChild(node), std::invalid_argument);
    first->removeChild(0);
    EXPECT_EQ(node->getParent(), nullptr);
    second->addChild(node);
    EXPECT_EQ(node->getParent(), second.get());
    EXPECT_THROW(second->addChild(nullptr), std::invalid_argument);
}

TEST(XmlTree, RefusesToMakeANodeItsOwnDescendant) {
    auto outer = XmlNode::createElement("outer", 0);
    auto inner = XmlNode::createElement("inner", 0);
    outer->addChild(inner);
    // The outer element has no parent, so the one-parent rule alone would let this through. Only a
    // check of the new parent's ancestors stops the cycle.
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
    EXPECT_THROW(outer->addChild(outer), std::invalid_argument);
}

// A parent owns its children, but the pointer back up owns nothing. It has to be cleared when the
// parent dies, or a child that is still held would point at freed memory.
TEST(XmlTree, ChildStillSharedAfterItsParentDiesHasNoParent) {
    std::shared_ptr<XmlNode> survivor;
    std::shared_ptr<XmlNode> attribute;
    {
        // The document is held only inside this block, so its tree goes at the closing brace while
        // the text and the attribute live on.
        auto document = XmlNode::createDocument("root", 0);
        survivor = XmlNode::createText("t", 0);
        attribute = XmlNode::createAttribute("a", "1", 0);
        document->getRootElement()->addChild(survivor);
        document->getRootElement()->addAttribute(attribute);
    }
    EXPECT_EQ(survivor->getParent(), nullptr);
    EXPECT_EQ(attribute->getParent(), nullptr);
    EXPECT_EQ(survivor->getRootDocument(), nullptr);
}

TEST(XmlTree, DocumentKeepsOneRootAndSetRootElementReplacesIt) {
    auto document = XmlNode::createDocument("first", 0);
    auto first = document->getRootElement();
    // The single-root rule counts elements only: a second element is refused and the first root
    // stays, while the text added below is accepted.
    EXPECT_THROW(document->addChild(XmlNode::createElement("second", 0)), std::invalid_argument);
    EXPECT_EQ(document->getRootElement(), first);
    document->addChild(XmlNode::createText("t", 0));
    EXPECT_EQ(document->getChildCount(), 2u);

    auto replacement = XmlNode::createElement("replacement", 0);
    document->setRootElement(replacement);
    EXPECT_EQ(document->getRootElement(), replacement);
    // Replacing the root clears every child of the document, so the count falls from two to one
    // and the text goes too.
    EXPECT_EQ(document->getChildCount(), 1u);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_THROW(document->setRootElement(nullptr), std::invalid_argument);
    // The refused null is not without effect: the replacement root has already been taken out when
    // the exception arrives.
    EXPECT_EQ(document->getRootElement(), nullptr);
}

TEST(XmlTree, DocumentRefusesAnAttachedRoot) {
    auto parent = XmlNode::createElement("p", 0);
    auto child = XmlNode::createElement("c", 0);
    parent->addChild(child);
    EXPECT_THROW(XmlNode::createDocument(child, 0), std::invalid_argument);
    // The typed empty pointer selects the overload that takes a root element, since another one
    // takes a name.
    EXPECT_THROW(XmlNode::createDocument(std::shared_ptr<XmlElement>(), 0), std::invalid_argument);
}

TEST(XmlTree, RemovingTheRootClearsIt) {
    auto document = XmlNode::createDocument("r", 0);
    document->removeChild(0);
    // The general removal by index must also reset what getRootElement returns, and the next
    // element added becomes the root.
    EXPECT_EQ(document->getRootElement(), nullptr);
    EXPECT_THROW(document->removeChild(0), std::out_of_range);
    document->addChild(XmlNode::createElement("again", 0));
    EXPECT_EQ(document->getRootElement()->getName(), "again");
}

TEST(XmlTree, TextAndAttributeNodesHaveNoChildren) {
    auto text = XmlNode::createText("t", 0);
    EXPECT_EQ(text->getChildCount(), 0u);
    EXPECT_TRUE(text->getChildren().empty());
    try {
        text->getChild(0);
        FAIL();
    } catch (const std::out_of_range& e) {
        // The exact message is part of what is checked here. For the childless element below, only
        // the exception type is.
        EXPECT_STREQ(e.what(), "No XmlNode child.");
    }
    auto element = XmlNode::createElement("e", 0);
    EXPECT_THROW(element->getChild(0), std::out_of_range);
    EXPECT_THROW(element->removeChild(0), std::out_of_range);
}

TEST(XmlTree, LookupsSeeOnlyDirectChildElements) {
    auto root = XmlNode::createElement("root", 0);
    root->addChild(XmlNode::createText("name", 0));
    // The name "name" exists as a text and as an attribute, and "deep" only as a grandchild, so a
    // lookup that strayed beyond direct child elements would find them.
    root->addAttribute("name", "attr");
    auto middle = XmlNode::createElement("middle", 0);
    middle->addChildElement("deep", "x");
    root->addChild(middle);
    root->addChildElement("item", "1");
    root->addChildElement("item", "2");

    EXPECT_EQ(root->findFirstChildElement("name"), nullptr);
    EXPECT_EQ(root->findFirstChildElement("deep"), nullptr);
    EXPECT_EQ(root->findFirstChildElementValue("item"), "1");
    // A missing element gives an empty string, so this call alone can't tell it from an element
    // without text.
    EXPECT_EQ(root->findFirstChildElementValue("missing"), "");
    auto items = root->findChildElements("item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->getValue(), "2");
    // Names are compared with their case, so "Item" does not match "item".
    EXPECT_TRUE(root->findChildElements("Item").empty());
}

TEST(XmlTree, RootDocumentIsFoundThroughTheParents) {
    auto document = XmlNode::createDocument("r", 0);
    auto child = XmlNode::createElement("c", 0);
    document->getRootElement()->addChild(child);
    EXPECT_EQ(child->getRootDocument(), document.get());
    // The climb ends at a node without a parent, and if that node is no document the answer is
    // null.
    EXPECT_EQ(XmlNode::createElement("loose", 0)->getRootDocument(), nullptr);
}

TEST(XmlTree, AddingAnAttributeTwiceReplacesItsValue) {
    auto element = XmlNode::createElement("e", 0);
    element->addAttribute("a", "1");
    // Holding the first attribute node shows that the second call puts a new node in its place and
    // detaches the old one.
    auto old = element->getAttributes().at("a");
    element->addAttribute("a", "2");
    EXPECT_EQ(element->getAttributes().size(), 1u);
    EXPECT_EQ(element->getAttributeValue("a"), "2");
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(element->getAttributeValue("b"), "");
    EXPECT_THROW(element->addAttribute(nullptr), std::invalid_argument);
}
