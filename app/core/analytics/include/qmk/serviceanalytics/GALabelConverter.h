// The texts the usage reports send for enumerated print-setting, layout and
// gallery-wrap values. Each converter writes the value's text into `out` and
// answers true, or answers false and leaves `out` as it was when the value has
// no text. The texts are the collector's keys and stay exactly as they are.
#pragma once

#include "qmk/gallerywrap/GWFrameSizeType.h"
#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/gallerywrap/GWImageSplitType.h"
#include "qmk/gallerywrap/GalleryWrapBase.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <dp/PrintSettingEnums.h>

#include <string>

namespace qmk::common {

class GALabelConverter {
public:
    static bool DPParamToGAParam(dp::RollMediaWidth value, std::string& out);
    static bool DPParamToGAParam(dp::PrintColorMode value, std::string& out);
    static bool DPParamToGAParam(dp::ClearCoat value, std::string& out);
    // The colour mode of a pattern print ("mono_xy" for monochrome).
    static bool DPParamToGAParamPatternPrint(dp::PrintColorMode value, std::string& out);
    static bool DPParamToGAParamPrintPurpose(dp::PrintPurpose value, std::string& out);

    static bool convertTypeID(model::TypeID value, std::string& out);
    static bool convertGWImageSplitType(model::GWImageSplitType value, std::string& out);
    // The preview type of a layout (0 print, 1 roll paper).
    static bool convertPreviweTypeID(int value, std::string& out);
    static bool convertGWPreviewType(model::GWPreviewType value, std::string& out);
    // "c" for a customized size whatever the type, else the type's mark.
    static bool convertGWFrameSizeTypeIdentifierMark(model::GWFrameSizeType value, bool customizing,
                                                     std::string& out);
    // "c" customized, "p" preset; always true.
    static bool convertGWFrameThicknessToIdentifierMark(bool customizing, std::string& out);
    static bool convertGWFrameSideEffectType(model::GWFrameSideEffectType value, std::string& out);
    static bool convertGWCenterAlignmentType(model::CenterAlignmentID value, std::string& out);
    static bool convertHeaderFooterPositionType(model::HeaderFooterPositionID value,
                                                std::string& out);
    // "1" with a fold line, "0" without; always true.
    static bool convertFoldLineToIdentifierMark(bool hasFoldLine, std::string& out);
};

} // namespace qmk::common
