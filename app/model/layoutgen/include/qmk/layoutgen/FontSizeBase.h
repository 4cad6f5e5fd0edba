// Stored value of a fixed font size.
#pragma once

#include <cstdint>
#include <memory>

namespace qmk::model {

// Keeps one size, 0 until set and stored unchecked; setUpInstance runs the virtual initialize on a
// fully built, non-null object, so a derived override is reached.
class FontSizeBase {
public:
    FontSizeBase() = default;
    virtual ~FontSizeBase() = default;

    static void setUpInstance(const std::shared_ptr<FontSizeBase>& object) { object->initialize(); }
    virtual void initialize() {}

    uint32_t getSize_10pt() const { return size_10pt_; }
    void setSize_10pt(uint32_t value) { size_10pt_ = value; }

private:
    uint32_t size_10pt_ = 0;
};

} // namespace qmk::model
