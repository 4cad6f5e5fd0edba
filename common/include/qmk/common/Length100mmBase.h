// Stored properties of the editable length. The store steps of Value and Text
// are overridable so that Length100mm can keep the two in step.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

#include <cstdint>
#include <string>

namespace qmk::model {

class Length100mmBase : public Observable {
    QMK_MODEL_BASE(Length100mmBase)
    QMK_PROPERTY_VSTORE(int32_t, Value, Length100mm_Value)
    QMK_PROPERTY_VSTORE(std::string, Text, Length100mm_Text)
    QMK_PROPERTY(bool, AllowSign, Length100mm_AllowSign)
public:
    Length100mmBase() = default;
    Length100mmBase(const Length100mmBase&) = default;
    Length100mmBase(Length100mmBase&&) = default;
    Length100mmBase& operator=(const Length100mmBase&) = default;
    Length100mmBase& operator=(Length100mmBase&&) = default;
    // Defined in the source file, which alone emits the class's virtual functions.
    ~Length100mmBase() override;
};

} // namespace qmk::model
