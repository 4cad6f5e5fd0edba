// A margin in hundredths of a millimetre whose four edges are editable
// lengths. A missing (null) member counts as 0 wherever a number is read.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/common/Margin100mmBase.h"

#include <memory>

namespace qmk::model {

class Margin100mm : public Margin100mmBase {
public:
    Margin100mm() = default;
    // Four new lengths of the value (with sign), through the setters.
    explicit Margin100mm(int32_t value);
    // New member lengths with the other's values; a missing member stays missing.
    Margin100mm(const Margin100mm& other);
    // New copies of the other's members through the setters; a missing member
    // becomes null here too.
    Margin100mm& operator=(const Margin100mm& other);
    ~Margin100mm() override;

    static std::shared_ptr<Margin100mm> create();

    int32_t left() const;
    int32_t top() const;
    int32_t right() const;
    int32_t bottom() const;
    Margin toMargin() const;
};

} // namespace qmk::model
