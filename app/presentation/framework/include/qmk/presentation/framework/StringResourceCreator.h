// The texts of a length, a size and an allowed input range in the user's
// display unit, from the localised format texts. The lengths and sizes
// already hold their values as texts in that unit; these only place them.
// Main thread only.
#pragma once

#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/Size100mmPresentationModel.h"

#include <string>

namespace qmk::view_model {

class StringResourceCreator {
public:
    // The text of "IDS_ANY_MM" / "IDS_ANY_INCHES": looked up while the kept
    // text is empty, then kept (also across a change of language).
    static std::string mmUnitString();
    static std::string inchesUnitString();
    // "IDS_MAIN_LAYOUT_LENGTH" with (minimum, maximum, unit).
    static std::string createInputtableRangeResource(const std::string& minimum,
                                                     const std::string& maximum);
    // "IDS_ANY_LENGTH" with (the length's text, unit).
    static std::string createLengthResource(const Length100mmPresentationModel& length);
    // "IDS_ANY_SIZE" with (the width's text, the height's text, unit); an
    // empty part gives an empty text.
    static std::string createSizeResource(const Size100mmPresentationModel& size);

private:
    // The millimetre text in a metric environment, else the inch text.
    static std::string unitString();
};

} // namespace qmk::view_model
