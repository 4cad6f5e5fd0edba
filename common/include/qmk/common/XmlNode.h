// The in-memory XML tree every data file is read into and written from:
// XmlNode is the base and the concrete class of attribute and text nodes;
// XmlElement and XmlDocument add children (and attributes). Parents own their
// children through shared pointers; the parent field is a plain back pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::common {

class XmlDocument;
class XmlElement;

enum class XmlKind : int32_t {
    Document = 1,
    Element = 2,
    Attribute = 3,
    Text = 4,
};

// Flags carried by every node and handed to the file writer unchanged.
using XmlOptions = uint32_t;
// The node's text is written as a CDATA section.
constexpr XmlOptions XmlOptionCData = 1;

class XmlNode {
public:
    XmlNode(XmlKind kind, std::string name, std::string value, XmlOptions options);
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;
    virtual ~XmlNode();

    static std::shared_ptr<XmlDocument> createDocument(XmlOptions options);
    static std::shared_ptr<XmlDocument> createDocument(const std::string& rootName,
                                                       XmlOptions options);
    // Throws std::invalid_argument("Parameter error.") when the element is null
    // or already attached somewhere.
    static std::shared_ptr<XmlDocument> createDocument(const std::shared_ptr<XmlElement>& root,
                                                       XmlOptions options);
    static std::shared_ptr<XmlElement> createElement(const std::string& name, XmlOptions options);
    // The element holds one text child with the value, also for an empty value.
    static std::shared_ptr<XmlElement> createElement(const std::string& name,
                                                     const std::string& value, XmlOptions options);
    static std::shared_ptr<XmlNode> createAttribute(const std::string& name,
                                                    const std::string& value, XmlOptions options);
    static std::shared_ptr<XmlNode> createText(const std::string& value, XmlOptions options);

    XmlKind getKind() const { return kind_; }
    XmlOptions getOptions() const { return options_; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    XmlNode* getParent() const { return parent_; }
    void setParent(XmlNode* parent) { parent_ = parent; }

    // Attribute and text: the stored value. Element: all descendant text in
    // document order. Document: the stored value (normally empty).
    virtual std::string getValue() const;
    virtual void setValue(const std::string& value);
    // The document this node belongs to, or null when it is in none.
    virtual XmlDocument* getRootDocument() const;
    virtual uint32_t getChildCount() const;
    virtual std::vector<std::shared_ptr<XmlNode>> getChildren() const;
    // Attribute and text nodes have no children: throws std::out_of_range("No XmlNode child.").
    virtual std::shared_ptr<XmlNode> getChild(uint32_t index) const;

    // Lookups over the direct child elements (text children are skipped).
    std::shared_ptr<XmlElement> findFirstChildElement(const std::string& name) const;
    // Empty when there is no such child element.
    std::string findFirstChildElementValue(const std::string& name) const;
    std::vector<std::shared_ptr<XmlElement>> findChildElements(const std::string& name) const;

protected:
    const std::string& storedValue() const { return value_; }

private:
    std::string name_;
    std::string value_;
    XmlNode* parent_ = nullptr;
    XmlKind kind_;
    XmlOptions options_;
};

} // namespace qmk::common
