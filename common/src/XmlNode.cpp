// XmlNode: the shared base of the XML tree, its factories and child lookups.
#include "qmk/common/XmlNode.h"

#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlElement.h"

#include <stdexcept>

namespace qmk::common {

XmlNode::XmlNode(XmlKind kind, std::string name, std::string value, XmlOptions options)
    : name_(std::move(name))
    , value_(std::move(value))
    , kind_(kind)
    , options_(options) {}

XmlNode::~XmlNode() = default;

std::shared_ptr<XmlDocument> XmlNode::createDocument(XmlOptions options) {
    return std::make_shared<XmlDocument>(options);
}

std::shared_ptr<XmlDocument> XmlNode::createDocument(const std::string& rootName,
                                                     XmlOptions options) {
    auto document = std::make_shared<XmlDocument>(options);
    document->addChild(createElement(rootName, 0));
    return document;
}

std::shared_ptr<XmlDocument> XmlNode::createDocument(const std::shared_ptr<XmlElement>& root,
                                                     XmlOptions options) {
    if (!root || root->getParent() != nullptr) {
        throw std::invalid_argument("Parameter error.");
    }
    auto document = std::make_shared<XmlDocument>(options);
    document->addChild(root);
    return document;
}

std::shared_ptr<XmlElement> XmlNode::createElement(const std::string& name, XmlOptions options) {
    return std::make_shared<XmlElement>(name, options);
}

std::shared_ptr<XmlElement> XmlNode::createElement(const std::string& name,
                                                   const std::string& value, XmlOptions options) {
    return std::make_shared<XmlElement>(name, value, options);
}

std::shared_ptr<XmlNode> XmlNode::createAttribute(const std::string& name, const std::string& value,
                                                  XmlOptions options) {
    return std::make_shared<XmlNode>(XmlKind::Attribute, name, value, options);
}

std::shared_ptr<XmlNode> XmlNode::createText(const std::string& value, XmlOptions options) {
    return std::make_shared<XmlNode>(XmlKind::Text, std::string(), value, options);
}

std::string XmlNode::getValue() const {
    return value_;
}

void XmlNode::setValue(const std::string& value) {
    value_ = value;
}

XmlDocument* XmlNode::getRootDocument() const {
    return parent_ != nullptr ? parent_->getRootDocument() : nullptr;
}

uint32_t XmlNode::getChildCount() const {
    return 0;
}

std::vector<std::shared_ptr<XmlNode>> XmlNode::getChildren() const {
    return {};
}

std::shared_ptr<XmlNode> XmlNode::getChild(uint32_t) const {
    throw std::out_of_range("No XmlNode child.");
}

std::shared_ptr<XmlElement> XmlNode::findFirstChildElement(const std::string& name) const {
    const uint32_t count = getChildCount();
    for (uint32_t i = 0; i < count; ++i) {
        auto child = getChild(i);
        if (child->getKind() == XmlKind::Element && child->getName() == name) {
            if (auto element = std::dynamic_pointer_cast<XmlElement>(child)) {
                return element;
            }
        }
    }
    return nullptr;
}

std::string XmlNode::findFirstChildElementValue(const std::string& name) const {
    auto element = findFirstChildElement(name);
    return element ? element->getValue() : std::string();
}

std::vector<std::shared_ptr<XmlElement>> XmlNode::findChildElements(const std::string& name) const {
    std::vector<std::shared_ptr<XmlElement>> found;
    const uint32_t count = getChildCount();
    for (uint32_t i = 0; i < count; ++i) {
        auto child = getChild(i);
        if (child->getKind() == XmlKind::Element && child->getName() == name) {
            if (auto element = std::dynamic_pointer_cast<XmlElement>(child)) {
                found.push_back(std::move(element));
            }
        }
    }
    return found;
}

} // namespace qmk::common
