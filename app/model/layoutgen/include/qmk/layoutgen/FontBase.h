// Stored values of a text font: name, face and size.
#pragma once

#include "qmk/layoutgen/FontSize.h"

#include <memory>
#include <string>

namespace qmk::model {

class FontBase {
public:
    FontBase() = default;
    virtual ~FontBase() = default;

    static void setUpInstance(const std::shared_ptr<FontBase>& object) { object->initialize(); }
    virtual void initialize() {}

    // A family name when IsFamily, otherwise a font's own name.
    const std::string& getName() const { return name_; }
    void setName(const std::string& value) { name_ = value; }
    // The fixed size; empty for an automatic size.
    std::shared_ptr<FontSize> getSize() const { return size_; }
    void setSize(const std::shared_ptr<FontSize>& value) { size_ = value; }
    bool getIsFamily() const { return isFamily_; }
    void setIsFamily(bool value) { isFamily_ = value; }
    bool getIsBold() const { return isBold_; }
    void setIsBold(bool value) { isBold_ = value; }
    bool getIsItalic() const { return isItalic_; }
    void setIsItalic(bool value) { isItalic_ = value; }
    bool getIsAutoSize() const { return isAutoSize_; }
    void setIsAutoSize(bool value) { isAutoSize_ = value; }

private:
    std::string name_;
    std::shared_ptr<FontSize> size_;
    bool isFamily_ = true;
    bool isBold_ = false;
    bool isItalic_ = false;
    bool isAutoSize_ = false;
};

} // namespace qmk::model
