// How everything but the gallery-wrap model reads the frame setting: the
// split, the frame size, the thickness, the folding, the side effect, the
// fold line and the registration marks. The pointers returned stay valid
// while the owning sub-model keeps the object.
#pragma once

#include "qmk/gallerywrap/GWFrameSizeType.h"
#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/gallerywrap/GWImageSplitType.h"

#include <memory>
#include <string>

namespace qmk::model {

class GWFrameSideEffectInfo;
class GWFrameSizeInfo;
class GWFrameThicknessInfo;
class GWImageSplitInfo;
class RegistrationMarks;
class Size;
class Size100mm;

class IGWFrameSettingAccessor {
public:
    virtual ~IGWFrameSettingAccessor() = default;

    virtual const GWImageSplitInfo* getCurrentImageSplitInfo() const = 0;
    // False without a current split; else writes what is asked for.
    virtual bool getCurrentImageSplitInfo(GWImageSplitType* type, int32_t* rows,
                                          int32_t* columns) const = 0;
    // Rows x columns; 0 without a split.
    virtual int32_t getCurrentImageSplitCount() const = 0;
    virtual std::shared_ptr<GWFrameSizeInfo> currentFrameSize() const = 0;
    virtual const GWFrameSizeInfo* getCurrentFrameSizeInfo() const = 0;
    // False without a current frame size or without its size.
    virtual bool getCurrentFrameSizeInfo(GWFrameSizeType* type, Size* size) const = 0;
    virtual bool isCurrentFrameSizeCustomizing() const = 0;
    virtual bool isImageRotate90() const = 0;
    virtual const GWFrameThicknessInfo* getCurrentFrameThicknessInfo() const = 0;
    virtual int32_t getCurrentFrameThickness_100mm() const = 0;
    virtual bool isCurrentFrameThichnessCustomizing() const = 0;
    virtual bool isUsingFoldingAmount() const = 0;
    // The stored length, in use or not.
    virtual int32_t getFoldingAmountLength_100mm() const = 0;
    // The length all geometry uses: 0 while folding is off.
    virtual int32_t getActualFoldingAmountLength_100mm() const = 0;
    virtual const GWFrameSideEffectInfo* getCurrentFrameSideEffectInfo() const = 0;
    virtual GWFrameSideEffectType getCurrentFrameSideEffectType() const = 0;
    virtual bool hasFoldLine() const = 0;
    virtual int32_t getFoldLineLength_100mm() const = 0;
    virtual int32_t getFoldLineAreaLength_100mm() const = 0;
    virtual Size getDefaultCustomFrameSize() const = 0;
    virtual bool checkIsValidCustomFrameSizeName(const std::string& name,
                                                 std::string& trimmed) const = 0;
    virtual const GWFrameSizeInfo* getDefaultFrameSize() const = 0;
    virtual std::shared_ptr<Size100mm> getFrameActualSize_100mm() const = 0;
    virtual std::shared_ptr<RegistrationMarks> cloneRegistrationMarks() const = 0;
    virtual bool getIsUsingRegistrationMarks() const = 0;
    virtual std::shared_ptr<RegistrationMarks> getRegistrationMarks() const = 0;
};

} // namespace qmk::model
