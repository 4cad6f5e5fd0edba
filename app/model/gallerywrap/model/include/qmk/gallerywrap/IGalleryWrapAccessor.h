// How the presentation reads the gallery wrap.
#pragma once

#include "qmk/gallerywrap/GWFrameSizeInfoList.h"
#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/image/ImageItemSetting.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <vector>

namespace qmk::model {

class IGWFrameSetAccessor;
class IGWFrameSettingAccessor;
class Rect;
class Size;
class SizeRange;

class IGalleryWrapAccessor {
public:
    virtual ~IGalleryWrapAccessor() = default;

    // None without a frame setting.
    virtual const IGWFrameSettingAccessor* getFrameSettingAccessor() const = 0;
    // None without a frame set.
    virtual const IGWFrameSetAccessor* getFrameSetAccessor() const = 0;
    // (0, 0) without a frame set or an image size.
    virtual Size currentImageSize_100mm() const = 0;
    // 0 without a frame set or an image.
    virtual ImageRotate currentImageRotate() const = 0;
    // The empty rectangle without paper.
    virtual Rect pageRect_100mm() const = 0;
    virtual Size getPaperSize_100mm() const = 0;
    virtual Rect getPrintableRect_100mm() const = 0;
    // A gallery wrap has no black background.
    virtual bool getIsBlackBlankArea() const = 0;
    virtual SizeRange customFrameSizeRanges_100mm() const = 0;
    // New copies, for the frame-size dialogs to edit.
    virtual GWFrameSizeInfoList cloneAllCustomFrameSizes() const = 0;
    virtual GWPreviewType gwPreviewType() const = 0;
    virtual bool isWholePreview() const = 0;
    // The frames as placed in the unfolded view; only while a frame set exists.
    virtual std::vector<Rect> getFrameRectsOnUnionFrames() const = 0;
    virtual TypeID layoutCategoryType() const = 0;
    virtual bool isRollpaperPreview() const = 0;
};

} // namespace qmk::model
