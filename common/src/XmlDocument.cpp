// XmlDocument: the top of the tree, loaded and saved through XmlLoader.
#include "qmk/common/XmlDocument.h"

#include "qmk/common/XmlLoader.h"

#include <stdexcept>

namespace qmk::common {

XmlDocument::XmlDocument(XmlOptions options)
    : XmlNode(XmlKind::Document, std::string(), std::string(), options) {}

XmlDocument::~XmlDocument() {
    removeChildren();
}

std::shared_ptr<XmlDocument> XmlDocument::create(const std::string& path) {
    return XmlLoader::loadFile(path);
}

bool XmlDocument::saveToFile(const std::string& path) const {
    return XmlLoader::saveToFile(this, path);
}

XmlDocument* XmlDocument::getRootDocument() const {
    return const_cast<XmlDocument*>(this);
}

uint32_t XmlDocument::getChildCount() const {
    return static_cast<uint32_t>(children_.size());
}

std::vector<std::shared_ptr<XmlNode>> XmlDocument::getChildren() const {
    return children_;
}

std::shared_ptr<XmlNode> XmlDocument::getChild(uint32_t index) const {
    return children_.at(index);
}

void XmlDocument::setRootElement(const std::shared_ptr<XmlElement>& element) {
    removeChildren();
    addChild(element);
}

void XmlDocument::addChild(const std::shared_ptr<XmlNode>& node) {
    if (!node || node->getParent() != nullptr || node.get() == this) {
        throw std::invalid_argument("Parameter error.");
    }
    std::shared_ptr<XmlElement> element;
    if (node->getKind() == XmlKind::Element) {
        element = std::dynamic_pointer_cast<XmlElement>(node);
        if (root_ || !element) {
            throw std::invalid_argument("Parameter error.");
        }
    }
    children_.push_back(node);
    node->setParent(this);
    if (element) {
        root_ = std::move(element);
    }
}

void XmlDocument::removeChild(uint32_t index) {
    if (index >= children_.size()) {
        throw std::out_of_range("XmlDocument::removeChild: index out of range");
    }
    auto node = children_[index];
    node->setParent(nullptr);
    children_.erase(children_.begin() + index);
    if (node == root_) {
        root_.reset();
    }
}

void XmlDocument::removeChildren() {
    for (auto& child : children_) {
        child->setParent(nullptr);
    }
    children_.clear();
    root_.reset();
}

} // namespace qmk::common
