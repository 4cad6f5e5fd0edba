/*
 * Sets up, copies, saves and restores the choice of registration marks. The current style is held
 * as an index into the offered styles, but a favourite stores the style itself, so saving and
 * restoring translate between the two. Restoring relies on the styles and the offset range already
 * set by initializeAtStartup; with the initial range of 0 to 0 every offset would become 0.
 */
#include "qmk/printjob/RegistrationMarks.h"

#include "qmk/common/Environment.h"
#include "qmk/userdata/LayoutFavoriteData.h"

#include <algorithm>

namespace qmk::model {

std::shared_ptr<RegistrationMarks> RegistrationMarks::create() {
    return qmk::createInstance<RegistrationMarks, RegistrationMarksBase>();
}

std::shared_ptr<RegistrationMarks> RegistrationMarks::create(const RegistrationMarks& source) {
    auto marks = create();
    marks->setIsUsingCornerMarks(source.getIsUsingCornerMarks());
    marks->setCornerMarksTypes(source.getCornerMarksTypes());
    marks->setCurrentCornerMarksTypeIndex(source.getCurrentCornerMarksTypeIndex());
    marks->setIsUsingInnerCornerMarks(source.getIsUsingInnerCornerMarks());
    marks->setIsUsingCenterMarks(source.getIsUsingCenterMarks());
    marks->setOffsetPosition_100mm(source.getOffsetPosition_100mm());
    marks->setOffsetPositionUnit(source.getOffsetPositionUnit());
    marks->setOffsetPositionMinimum_100mm(source.getOffsetPositionMinimum_100mm());
    marks->setOffsetPositionMaximum_100mm(source.getOffsetPositionMaximum_100mm());
    marks->setNumberOfDecimals(source.getNumberOfDecimals());
    return marks;
}

void RegistrationMarks::initializeAtStartup() {
    setIsUsingCornerMarks(true);
    setCornerMarksTypes({WesternStyle1, WesternStyle2, JapaneseStyle});
    setNumberOfDecimals(Environment::getNumberOfDecimals());
    setOffsetPositionUnit(Environment::unitType());
    // The range follows the unit set just before: 5 in are 5 x 2540 = 12700, 100 mm are 10000.
    const bool inch = getOffsetPositionUnit() == UnitType::Inch;
    setOffsetPositionMinimum_100mm(inch ? -12700 : -10000);
    setOffsetPositionMaximum_100mm(inch ? 12700 : 10000);
    toDefault();
}

void RegistrationMarks::toDefault() {
    // Index 1 is WesternStyle2 in the list set at start-up.
    setCurrentCornerMarksTypeIndex(1);
    setIsUsingCornerMarks(true);
    setIsUsingInnerCornerMarks(false);
    setIsUsingCenterMarks(false);
    setOffsetPosition_100mm(0);
}

void RegistrationMarks::serializeFavorite(favorite::RegistrationMarksData& data) const {
    data.isUsingCornerMarks = getIsUsingCornerMarks();
    const int type = currentCornerMarksType();
    // With an index out of range the type is -1, and the record keeps the style it already had.
    if (type >= 0) {
        data.currentCornerMarksType = type;
    }
    data.isUsingInnerCornerMarks = getIsUsingInnerCornerMarks();
    data.isUsingCenterMarks = getIsUsingCenterMarks();
    data.offsetPosition = getOffsetPosition_100mm();
    // Only ever switched on here; for JapaneseStyle the record's flag stays as it was.
    if (data.currentCornerMarksType != JapaneseStyle) {
        data.canUsingInnerCornerMarks = true;
    }
}

void RegistrationMarks::deserializeFavorite(const favorite::RegistrationMarksData& data) {
    setIsUsingCornerMarks(data.isUsingCornerMarks);
    setIsUsingInnerCornerMarks(data.isUsingInnerCornerMarks);
    setIsUsingCenterMarks(data.isUsingCenterMarks);
    const auto types = getCornerMarksTypes();
    // With the start-up list, JapaneseStyle is found at index 2, and an unknown style gives 1.
    const auto found = std::find(types.begin(), types.end(), data.currentCornerMarksType);
    setCurrentCornerMarksTypeIndex(found == types.end() ? 1
                                                        : static_cast<int>(found - types.begin()));
    int32_t offset = data.offsetPosition;
    // The range is that of the present unit, not of the saved one: an offset of 12000 stays as it
    // is under inches but becomes 10000 under millimetres.
    if (offset < getOffsetPositionMinimum_100mm()) {
        offset = getOffsetPositionMinimum_100mm();
    } else if (offset > getOffsetPositionMaximum_100mm()) {
        offset = getOffsetPositionMaximum_100mm();
    }
    setOffsetPosition_100mm(offset);
}

bool RegistrationMarks::isUsingRegistrationMarks() const {
    // Looks at the three kinds only; the application-wide switch in PrinterMarks is separate.
    return getIsUsingCenterMarks() || getIsUsingCornerMarks() || getIsUsingInnerCornerMarks();
}

int RegistrationMarks::currentCornerMarksType() const {
    const auto types = getCornerMarksTypes();
    const int index = getCurrentCornerMarksTypeIndex();
    return index >= 0 && index < static_cast<int>(types.size()) ? types[static_cast<size_t>(index)]
                                                                : -1;
}

} // namespace qmk::model
