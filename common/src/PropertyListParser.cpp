// PropertyListParser: XML property lists into PropertyValue.
#include "qmk/common/PropertyListParser.h"

#include <cstdlib>
#include <stdexcept>
#include <unordered_set>

namespace qmk::common {

namespace {

// Deeper nesting than any resource file has is broken input, not a reason to
// run out of stack.
constexpr int kMaxDepth = 200;

[[noreturn]] void parameterError() {
    throw std::invalid_argument("Parameter error.");
}

class DepthGuard {
public:
    explicit DepthGuard(int& depth)
        : depth_(depth) {
        if (++depth_ > kMaxDepth) {
            --depth_;
            parameterError();
        }
    }
    ~DepthGuard() { --depth_; }

private:
    int& depth_;
};

} // namespace

PropertyValue PropertyListParser::parse(const std::string& path) {
    auto document = XmlDocument::create(path);
    if (!document) {
        throw std::runtime_error("Property list cannot be read: " + path);
    }
    return parse(document);
}

PropertyValue PropertyListParser::parse(const std::shared_ptr<XmlDocument>& document) {
    if (!document || !document->getRootElement()) {
        parameterError();
    }
    depth_ = 0;
    return parseElement(*document->getRootElement());
}

PropertyValue PropertyListParser::parseElement(const XmlNode& node) {
    if (node.getKind() != XmlKind::Element) {
        parameterError();
    }
    const std::string& name = node.getName();
    if (name == "array") {
        return parseArray(node);
    }
    if (name == "dict") {
        return parseDictionary(node);
    }
    if (name == "real") {
        return PropertyValue(std::strtod(node.getValue().c_str(), nullptr));
    }
    if (name == "integer") {
        // atoi's reading without its overflow: out of range saturates.
        const long long number = std::strtoll(node.getValue().c_str(), nullptr, 10);
        const long long clamped = number < INT32_MIN   ? INT32_MIN
                                  : number > INT32_MAX ? INT32_MAX
                                                       : number;
        return PropertyValue(static_cast<int32_t>(clamped));
    }
    if (name == "string") {
        return PropertyValue(node.getValue());
    }
    if (name == "true") {
        return PropertyValue(true);
    }
    if (name == "false") {
        return PropertyValue(false);
    }
    parameterError();
}

PropertyValue PropertyListParser::parseArray(const XmlNode& node) {
    DepthGuard guard(depth_);
    PropertyValue::Array values;
    const uint32_t count = node.getChildCount();
    values.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        values.push_back(parseElement(*node.getChild(i)));
    }
    return PropertyValue(std::move(values));
}

PropertyValue PropertyListParser::parseDictionary(const XmlNode& node) {
    DepthGuard guard(depth_);
    const uint32_t count = node.getChildCount();
    if (count % 2 != 0) {
        parameterError();
    }
    PropertyValue::Dictionary values;
    for (uint32_t i = 0; i < count; i += 2) {
        auto key = node.getChild(i);
        if (key->getKind() != XmlKind::Element || key->getName() != "key") {
            parameterError();
        }
        std::string name = key->getValue();
        if (values.count(name) != 0) {
            parameterError();
        }
        values.emplace(std::move(name), parseElement(*node.getChild(i + 1)));
    }
    return PropertyValue(std::move(values));
}

} // namespace qmk::common
