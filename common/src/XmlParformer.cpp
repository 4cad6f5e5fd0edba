// XmlParformer: what the reading and writing back ends share.
#include "qmk/common/XmlParformer.h"

namespace qmk::common {

XmlParformer::~XmlParformer() = default;

void XmlParformer::endNest() {
    if (current_ == nullptr) {
        return;
    }
    XmlNode* parent = current_->getParent();
    current_ = (parent != nullptr && parent->getKind() == XmlKind::Element)
                   ? static_cast<XmlElement*>(parent)
                   : nullptr;
}

void XmlParformer::setCurrentElement(XmlElement*) {}

std::shared_ptr<XmlElement> XmlParformer::findElement(const std::string& name) const {
    if (current_ != nullptr) {
        return current_->findFirstChildElement(name);
    }
    auto document = getDocument();
    return document ? document->findFirstChildElement(name) : nullptr;
}

std::vector<std::shared_ptr<XmlElement>> XmlParformer::findElements(const std::string& name) const {
    if (current_ != nullptr) {
        return current_->findChildElements(name);
    }
    auto document = getDocument();
    return document ? document->findChildElements(name)
                    : std::vector<std::shared_ptr<XmlElement>>();
}

} // namespace qmk::common
