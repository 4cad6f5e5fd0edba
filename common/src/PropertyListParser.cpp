// PropertyListParser: the foundation's property-list parser over our XML
// tree, its values as PropertyValue.
#include "qmk/common/PropertyListParser.h"

#include "qmk/base/PropertyList.h"

#include <stdexcept>

namespace qmk::common {

namespace {

// Being marked noreturn lets toPropertyValue end with this call and no return value.
[[noreturn]] void parameterError() {
    throw std::invalid_argument("Parameter error.");
}

// Our XML tree as the parser reads a tree.
class XmlTreeNode final : public base::PlistNode {
public:
    // Keeps a reference, not a copy, so the XML node must outlive this wrapper.
    explicit XmlTreeNode(const XmlNode& node)
        : node_(node) {}

    bool isElement() const override { return node_.getKind() == XmlKind::Element; }
    std::string name() const override { return node_.getName(); }
    std::string text() const override { return node_.getValue(); }
    void eachChild(const std::function<bool(const base::PlistNode&)>& visit) const override {
        const uint32_t count = node_.getChildCount();
        for (uint32_t i = 0; i < count; ++i) {
            // The wrapper for a child is a temporary that ends with the visit, so a visitor must
            // not keep its address. A visitor returning false stops the walk.
            if (!visit(XmlTreeNode(*node_.getChild(i)))) {
                return;
            }
        }
    }

private:
    const XmlNode& node_;
};

// Takes the parsed tree apart as it goes: texts and keys are moved out, and arrays and
// dictionaries convert their items by recursion, one call level per level of nesting.
PropertyValue toPropertyValue(base::PlistValue&& value) {
    switch (value.kind) {
    case base::PlistValue::Kind::String:
        return PropertyValue(std::move(value.text));
    case base::PlistValue::Kind::Integer:
        return PropertyValue(value.integer);
    case base::PlistValue::Kind::Real:
        return PropertyValue(value.real);
    case base::PlistValue::Kind::Boolean:
        return PropertyValue(value.boolean);
    case base::PlistValue::Kind::Array: {
        PropertyValue::Array items;
        items.reserve(value.items.size());
        for (base::PlistValue& item : value.items) {
            items.push_back(toPropertyValue(std::move(item)));
        }
        return PropertyValue(std::move(items));
    }
    case base::PlistValue::Kind::Dictionary: {
        PropertyValue::Dictionary entries;
        // Keys and items are two parallel lists paired by index. The loop ends with the shorter
        // one, so a key without an item is left out.
        for (std::size_t i = 0; i < value.keys.size() && i < value.items.size(); ++i) {
            entries.emplace(std::move(value.keys[i]), toPropertyValue(std::move(value.items[i])));
        }
        return PropertyValue(std::move(entries));
    }
    }
    // Reached only if kind holds none of the values handled above.
    parameterError();
}

} // namespace

PropertyValue PropertyListParser::parse(const std::string& path) {
    auto document = XmlDocument::create(path);
    // A file that gives no document is a runtime_error naming the path; a null document or one
    // without a root is an invalid_argument from the overload below.
    if (!document) {
        throw std::runtime_error("Property list cannot be read: " + path);
    }
    return parse(document);
}

PropertyValue PropertyListParser::parse(const std::shared_ptr<XmlDocument>& document) {
    if (!document || !document->getRootElement()) {
        parameterError();
    }
    return parseElement(*document->getRootElement());
}

PropertyValue PropertyListParser::parseElement(const XmlNode& node) {
    // The temporary wrapper lives until the whole expression ends, so it is valid throughout the
    // parse and the conversion.
    return toPropertyValue(base::parsePropertyList(XmlTreeNode(node)));
}

} // namespace qmk::common
