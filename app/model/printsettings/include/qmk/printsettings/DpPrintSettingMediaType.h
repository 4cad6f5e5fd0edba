// Questions about the current printer's media type; each false without a
// current printer.
#pragma once

namespace qmk::model {

class DpPrintSettingMediaType {
public:
    static bool isRecommended25mmMarginMedia();
    static bool isCurrentMediaPlain();
    static bool isRecommendedMonochromeMedia();
};

} // namespace qmk::model
