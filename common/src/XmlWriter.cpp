// XmlWriter: the writing back end of the formatter.
#include "qmk/common/XmlWriter.h"

namespace qmk::common {

XmlWriter::XmlWriter()
    : document_(XmlNode::createDocument(0)) {}

void XmlWriter::attach(const std::shared_ptr<XmlElement>& element) {
    if (XmlElement* current = currentElement()) {
        current->addChild(element);
    } else {
        document_->addChild(element);
    }
}

void XmlWriter::beginNest(const std::string& name) {
    auto element = XmlNode::createElement(name, 0);
    attach(element);
    setCurrent(element.get());
}

void XmlWriter::perform(std::string& value, const std::string& name, XmlOptions options) {
    XmlElement* current = currentElement();
    if (name.empty()) {
        if (current != nullptr) {
            current->setValue(value);
        }
        return;
    }
    if (name[0] == '&') {
        if (current != nullptr) {
            current->addAttribute(name.substr(1), value);
        }
        return;
    }
    const XmlOptions cdata = options & XmlOptionCData;
    auto element = XmlNode::createElement(name, cdata);
    element->addChild(XmlNode::createText(value, cdata));
    attach(element);
}

void XmlWriter::perform(bool& value, const std::string& name) {
    std::string text = value ? "true" : "false";
    perform(text, name, 0);
}

void XmlWriter::perform(int32_t& value, const std::string& name) {
    std::string text = std::to_string(value);
    perform(text, name, 0);
}

void XmlWriter::perform(uint32_t& value, const std::string& name) {
    std::string text = std::to_string(value);
    perform(text, name, 0);
}

} // namespace qmk::common
