// XmlReader: the reading back end of the formatter.
#include "qmk/common/XmlReader.h"

#include <limits>
#include <stdexcept>

namespace qmk::common {

XmlReader::XmlReader(std::shared_ptr<XmlDocument> document)
    : document_(std::move(document)) {}

void XmlReader::beginNest(const std::string& name) {
    if (pending_ != nullptr) {
        setCurrent(pending_);
        pending_ = nullptr;
        return;
    }
    auto element = findElement(name);
    if (!element) {
        throw std::range_error("Bad data.");
    }
    setCurrent(element.get());
}

void XmlReader::perform(std::string& value, const std::string& name, XmlOptions) {
    XmlElement* current = currentElement();
    if (name.empty()) {
        if (current != nullptr) {
            value = current->getValue();
        }
        return;
    }
    if (name[0] == '&') {
        if (current != nullptr) {
            value = current->getAttributeValue(name.substr(1));
        }
        return;
    }
    auto element = findElement(name);
    if (!element) {
        throw std::range_error("Bad data.");
    }
    value = element->getValue();
}

void XmlReader::perform(bool& value, const std::string& name) {
    std::string text;
    perform(text, name, 0);
    value = !text.empty() && (text[0] == 't' || text[0] == 'T');
}

void XmlReader::perform(int32_t& value, const std::string& name) {
    std::string text;
    perform(text, name, 0);
    value = std::stoi(text);
}

void XmlReader::perform(uint32_t& value, const std::string& name) {
    std::string text;
    perform(text, name, 0);
    const unsigned long number = std::stoul(text);
    if (number > std::numeric_limits<uint32_t>::max()) {
        throw std::range_error("Bad data.");
    }
    value = static_cast<uint32_t>(number);
}

} // namespace qmk::common
