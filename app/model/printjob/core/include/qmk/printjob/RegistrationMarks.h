// Which registration marks are printed around the images: corner marks in
// one of the offered styles, centre marks and inner-corner marks, the
// offset by which all marks move away from the image (1/100 mm, signed)
// with its display unit, range and decimals. The registration-marks dialog
// edits a copy; a confirmed dialog replaces the object.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/common/UnitType.h"
#include "qmk/printjob/CornerMarksType.h"
#include "qmk/printjob/IRegistrationMarksAccessor.h"
#include "qmk/printjob/PrintJobPropertyIds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

namespace favorite {
struct RegistrationMarksData;
} // namespace favorite

class RegistrationMarksBase : public Observable {
    QMK_MODEL_BASE(RegistrationMarksBase)
    QMK_PROPERTY(bool, IsUsingCornerMarks, RegistrationMarks_IsUsingCornerMarks, false)
    QMK_PROPERTY(std::vector<int>, CornerMarksTypes, RegistrationMarks_CornerMarksTypes)
    QMK_PROPERTY(int, CurrentCornerMarksTypeIndex, RegistrationMarks_CurrentCornerMarksTypeIndex, 0)
    QMK_PROPERTY(bool, IsUsingCenterMarks, RegistrationMarks_IsUsingCenterMarks, false)
    QMK_PROPERTY(int32_t, OffsetPosition_100mm, RegistrationMarks_OffsetPosition_100mm, 0)
    QMK_PROPERTY(UnitType, OffsetPositionUnit, RegistrationMarks_OffsetPositionUnit,
                 static_cast<UnitType>(0))
    QMK_PROPERTY(int32_t, OffsetPositionMinimum_100mm,
                 RegistrationMarks_OffsetPositionMinimum_100mm, 0)
    QMK_PROPERTY(int32_t, OffsetPositionMaximum_100mm,
                 RegistrationMarks_OffsetPositionMaximum_100mm, 0)
    QMK_PROPERTY(int, NumberOfDecimals, RegistrationMarks_NumberOfDecimals, 0)
    QMK_PROPERTY(bool, IsUsingInnerCornerMarks, RegistrationMarks_IsUsingInnerCornerMarks, false)
};

class RegistrationMarks : public RegistrationMarksBase, public IRegistrationMarksAccessor {
public:
    ~RegistrationMarks() override = default;

    // Everything off, no styles offered.
    static std::shared_ptr<RegistrationMarks> create();
    // A new object set from the source through the ordinary setters.
    static std::shared_ptr<RegistrationMarks> create(const RegistrationMarks& source);

    // Corner marks on, the three styles, the environment's unit and
    // decimals, the unit's range (+-100 mm or +-5 in), then the defaults.
    void initializeAtStartup();
    // Style index 1, corner marks on, inner-corner and centre marks off,
    // offset 0; unit, range, decimals and styles stay.
    void toDefault();
    void deserializeToDefault() { toDefault(); }
    void serializeFavorite(favorite::RegistrationMarksData& data) const;
    // Unit, range and decimals are not restored. A style not offered gives
    // index 1, an offset outside the range is clamped into it.
    void deserializeFavorite(const favorite::RegistrationMarksData& data);

    // Any of the three kinds is on.
    bool isUsingRegistrationMarks() const;
    // The style at the current index; -1 when the index is out of range.
    int currentCornerMarksType() const;

    bool isUsingCornerMarks() const override { return getIsUsingCornerMarks(); }
    std::vector<int> cornerMarksTypes() const override { return getCornerMarksTypes(); }
    int currentCornerMarksTypeIndex() const override { return getCurrentCornerMarksTypeIndex(); }
    bool isUsingCenterMarks() const override { return getIsUsingCenterMarks(); }
    bool isUsingInnerCornerMarks() const override { return getIsUsingInnerCornerMarks(); }
    int32_t offsetPosition_100mm() const override { return getOffsetPosition_100mm(); }
    UnitType offsetPositionUnit() const override { return getOffsetPositionUnit(); }
    int32_t offsetPositionMinimum_100mm() const override {
        return getOffsetPositionMinimum_100mm();
    }
    int32_t offsetPositionMaximum_100mm() const override {
        return getOffsetPositionMaximum_100mm();
    }
    int numberOfDecimals() const override { return getNumberOfDecimals(); }
};

} // namespace qmk::model
