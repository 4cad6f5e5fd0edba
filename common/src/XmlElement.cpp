// XmlElement: children in order and attributes by name.
#include "qmk/common/XmlElement.h"

#include <stdexcept>

namespace qmk::common {

XmlElement::XmlElement(const std::string& name, XmlOptions options)
    : XmlNode(XmlKind::Element, name, std::string(), options) {}

XmlElement::XmlElement(const std::string& name, const std::string& value, XmlOptions options)
    : XmlElement(name, options) {
    setValue(value);
}

XmlElement::~XmlElement() {
    removeChildren();
    for (auto& entry : attributes_) {
        entry.second->setParent(nullptr);
    }
}

std::string XmlElement::getValue() const {
    std::string text;
    for (const auto& child : children_) {
        text += child->getValue();
    }
    return text;
}

void XmlElement::setValue(const std::string& value) {
    removeChildren();
    addChild(createText(value, 0));
}

uint32_t XmlElement::getChildCount() const {
    return static_cast<uint32_t>(children_.size());
}

std::vector<std::shared_ptr<XmlNode>> XmlElement::getChildren() const {
    return children_;
}

std::shared_ptr<XmlNode> XmlElement::getChild(uint32_t index) const {
    return children_.at(index);
}

void XmlElement::addChild(const std::shared_ptr<XmlNode>& node) {
    if (!node || node->getParent() != nullptr) {
        throw std::invalid_argument("Parameter error.");
    }
    // A node may not become its own descendant: the tree would own itself.
    for (const XmlNode* up = this; up != nullptr; up = up->getParent()) {
        if (up == node.get()) {
            throw std::invalid_argument("Parameter error.");
        }
    }
    children_.push_back(node);
    node->setParent(this);
}

void XmlElement::addChildElement(const std::string& name) {
    addChild(createElement(name, 0));
}

void XmlElement::addChildElement(const std::string& name, const std::string& value) {
    addChild(createElement(name, value, 0));
}

void XmlElement::removeChild(uint32_t index) {
    if (index >= children_.size()) {
        throw std::out_of_range("XmlElement::removeChild: index out of range");
    }
    children_[index]->setParent(nullptr);
    children_.erase(children_.begin() + index);
}

void XmlElement::removeChildren() {
    for (auto& child : children_) {
        child->setParent(nullptr);
    }
    children_.clear();
}

void XmlElement::addAttribute(const std::shared_ptr<XmlNode>& attribute) {
    if (!attribute || attribute->getParent() != nullptr) {
        throw std::invalid_argument("Parameter error.");
    }
    auto& slot = attributes_[attribute->getName()];
    if (slot) {
        slot->setParent(nullptr);
    }
    slot = attribute;
    attribute->setParent(this);
}

void XmlElement::addAttribute(const std::string& name, const std::string& value) {
    addAttribute(createAttribute(name, value, 0));
}

std::string XmlElement::getAttributeValue(const std::string& name) const {
    auto it = attributes_.find(name);
    return it != attributes_.end() ? it->second->getValue() : std::string();
}

} // namespace qmk::common
