// An XML element: its attributes by name and its children in document order.
#pragma once

#include "qmk/common/XmlNode.h"

#include <unordered_map>

namespace qmk::common {

class XmlElement : public XmlNode {
public:
    using AttributeMap = std::unordered_map<std::string, std::shared_ptr<XmlNode>>;

    XmlElement(const std::string& name, XmlOptions options);
    // Holds one text child with the value.
    XmlElement(const std::string& name, const std::string& value, XmlOptions options);
    // Children and attributes still shared elsewhere lose their parent.
    ~XmlElement() override;

    std::string getValue() const override;
    // Replaces every child by one text node holding the value.
    void setValue(const std::string& value) override;
    uint32_t getChildCount() const override;
    std::vector<std::shared_ptr<XmlNode>> getChildren() const override;
    // Throws std::out_of_range for an index at or beyond the child count.
    std::shared_ptr<XmlNode> getChild(uint32_t index) const override;

    // Throws std::invalid_argument("Parameter error.") for a null node or one
    // that already has a parent.
    void addChild(const std::shared_ptr<XmlNode>& node);
    void addChildElement(const std::string& name);
    void addChildElement(const std::string& name, const std::string& value);
    // Throws std::out_of_range for an index at or beyond the child count.
    void removeChild(uint32_t index);
    void removeChildren();

    // Replaces an attribute of the same name. Throws
    // std::invalid_argument("Parameter error.") like addChild.
    void addAttribute(const std::shared_ptr<XmlNode>& attribute);
    void addAttribute(const std::string& name, const std::string& value);
    AttributeMap getAttributes() const { return attributes_; }
    // Empty when the element has no attribute of that name.
    std::string getAttributeValue(const std::string& name) const;

private:
    AttributeMap attributes_;
    std::vector<std::shared_ptr<XmlNode>> children_;
};

} // namespace qmk::common
