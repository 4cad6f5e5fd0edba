// The two-way back end of XmlFormatter: one schema function per record type
// calls the same operations for reading (XmlReader) and writing (XmlWriter).
//
// Names given to perform: a plain name is the text of the first child element
// of that name; "&name" is the attribute of that name on the current element;
// an empty name is the current element's own text.
#pragma once

#include "qmk/common/XmlDocument.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::common {

class XmlParformer {
public:
    virtual ~XmlParformer();
    virtual bool isReader() const = 0;
    virtual void beginNest(const std::string& name) = 0;
    virtual void endNest();
    virtual void perform(bool& value, const std::string& name) = 0;
    virtual void perform(int32_t& value, const std::string& name) = 0;
    virtual void perform(uint32_t& value, const std::string& name) = 0;
    virtual void perform(std::string& value, const std::string& name, XmlOptions options) = 0;
    virtual std::shared_ptr<XmlDocument> getDocument() const = 0;
    // Reading only: the next beginNest enters this element instead of searching.
    virtual void setCurrentElement(XmlElement* element);

    void perform(std::string& value, const std::string& name) { perform(value, name, 0); }
    // The first child element of that name of the current element, or at the
    // document level the document's; null when none.
    std::shared_ptr<XmlElement> findElement(const std::string& name) const;
    std::vector<std::shared_ptr<XmlElement>> findElements(const std::string& name) const;

protected:
    XmlElement* currentElement() const { return current_; }
    void setCurrent(XmlElement* element) { current_ = element; }

private:
    XmlElement* current_ = nullptr;
};

} // namespace qmk::common
