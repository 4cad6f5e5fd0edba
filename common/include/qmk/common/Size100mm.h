// A size in hundredths of a millimetre whose width and height are editable
// lengths, each with its own text. A missing (null) member counts as 0
// wherever a number is read. Lengths made here allow a sign.
#pragma once

#include "qmk/common/Size100mmBase.h"

#include <memory>

namespace qmk::model {

class Size;

class Size100mm : public Size100mmBase {
public:
    Size100mm() = default;
    Size100mm(int32_t width, int32_t height);
    explicit Size100mm(const Size& size);
    // New member lengths with the other's values (in the application-wide
    // unit); a missing member stays missing.
    Size100mm(const Size100mm& other);
    // New copies of the other's members through the setters; a missing member
    // becomes null here too.
    Size100mm& operator=(const Size100mm& other);
    ~Size100mm() override;

    static std::shared_ptr<Size100mm> create();
    static std::shared_ptr<Size100mm> create(const Length100mm& width, const Length100mm& height);
    static std::shared_ptr<Size100mm> create(int32_t width, int32_t height);
    static std::shared_ptr<Size100mm> create(const Size100mm& other);
    static std::shared_ptr<Size100mm> create(UnitType unitType);
    static std::shared_ptr<Size100mm> create(const Length100mm& width, const Length100mm& height,
                                             UnitType unitType);
    static std::shared_ptr<Size100mm> create(int32_t width, int32_t height, UnitType unitType);

    // Each dimension missing on both sides, or present on both with equal values.
    bool operator==(const Size100mm& other) const;
    bool operator!=(const Size100mm& other) const { return !(*this == other); }

    // 0 x 0 unless both members are present.
    Size toSize() const;
    int32_t width() const;
    int32_t height() const;
    // Sets the member's value, or silently stores a new member when missing.
    void setWidthValue(int32_t value);
    void setHeightValue(int32_t value);
    bool isEmpty() const;
    // Both members present with values above 0.
    bool isValid() const;
    bool isHorizontal() const { return width() > height(); }
    bool isVertical() const { return height() > width(); }
    // False when a member of this size is missing.
    bool checkSize(const Size100mm& min, const Size100mm& max) const;
    bool checkSize(const Size& min, const Size& max) const;
    void setUnitType(UnitType unitType);
};

} // namespace qmk::model
