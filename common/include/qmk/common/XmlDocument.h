// An XML document: the declaration's version and encoding, its children and
// the one element among them that is the root.
#pragma once

#include "qmk/common/XmlElement.h"

namespace qmk::common {

class XmlDocument : public XmlNode {
public:
    explicit XmlDocument(XmlOptions options);
    ~XmlDocument() override;

    // Null when the file is missing, unreadable or not well-formed XML.
    static std::shared_ptr<XmlDocument> create(const std::string& path);
    // Written atomically; false when the file could not be written.
    bool saveToFile(const std::string& path) const;

    XmlDocument* getRootDocument() const override;
    uint32_t getChildCount() const override;
    std::vector<std::shared_ptr<XmlNode>> getChildren() const override;
    std::shared_ptr<XmlNode> getChild(uint32_t index) const override;

    const std::shared_ptr<XmlElement>& getRootElement() const { return root_; }
    // Drops every child first, then adds the element (a null one throws).
    void setRootElement(const std::shared_ptr<XmlElement>& element);
    // Throws std::invalid_argument("Parameter error.") for a null or attached
    // node, for a second element and for an element node that is no XmlElement.
    void addChild(const std::shared_ptr<XmlNode>& node);
    void removeChild(uint32_t index);
    void removeChildren();

    const std::string& getVersion() const { return version_; }
    void setVersion(const std::string& version) { version_ = version; }
    const std::string& getEncoding() const { return encoding_; }
    void setEncoding(const std::string& encoding) { encoding_ = encoding; }

private:
    std::string version_ = "1.0";
    std::string encoding_ = "UTF-8";
    std::shared_ptr<XmlElement> root_;
    std::vector<std::shared_ptr<XmlNode>> children_;
};

} // namespace qmk::common
