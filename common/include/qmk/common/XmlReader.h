// Reading side of the formatter: fills fields from an existing document.
// A missing element throws std::range_error("Bad data.").
#pragma once

#include "qmk/common/XmlParformer.h"

namespace qmk::common {

class XmlReader : public XmlParformer {
public:
    explicit XmlReader(std::shared_ptr<XmlDocument> document);

    bool isReader() const override { return true; }
    void beginNest(const std::string& name) override;
    // Booleans read true when the text starts with t or T.
    void perform(bool& value, const std::string& name) override;
    // Standard decimal conversion; no digits throws std::invalid_argument.
    void perform(int32_t& value, const std::string& name) override;
    // A value above 4294967295 (also a negative text) throws "Bad data.".
    void perform(uint32_t& value, const std::string& name) override;
    void perform(std::string& value, const std::string& name, XmlOptions options) override;
    using XmlParformer::perform;
    std::shared_ptr<XmlDocument> getDocument() const override { return document_; }
    void setCurrentElement(XmlElement* element) override { pending_ = element; }

private:
    std::shared_ptr<XmlDocument> document_;
    XmlElement* pending_ = nullptr;
};

} // namespace qmk::common
