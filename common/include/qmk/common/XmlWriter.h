// Writing side of the formatter: appends fields to a new document.
#pragma once

#include "qmk/common/XmlParformer.h"

namespace qmk::common {

class XmlWriter : public XmlParformer {
public:
    XmlWriter();

    bool isReader() const override { return false; }
    void beginNest(const std::string& name) override;
    void perform(bool& value, const std::string& name) override;
    void perform(int32_t& value, const std::string& name) override;
    void perform(uint32_t& value, const std::string& name) override;
    // Options bit 0 writes the text as a CDATA section.
    void perform(std::string& value, const std::string& name, XmlOptions options) override;
    using XmlParformer::perform;
    std::shared_ptr<XmlDocument> getDocument() const override { return document_; }

private:
    void attach(const std::shared_ptr<XmlElement>& element);

    std::shared_ptr<XmlDocument> document_;
};

} // namespace qmk::common
