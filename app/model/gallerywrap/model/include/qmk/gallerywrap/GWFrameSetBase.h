// Stored properties of a frame set: its frames with their derived sizes, the
// image placed on it, the current frame and the page navigation.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GWFrameInfoList.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {

// Forward declarations are enough here because the properties hold these types only through
// shared_ptr; code that reads a member of one must include its full header.
class GWFrameInfo;
class GWImageInfo;
class Rect;
class Size;

// Frames, sizes, current frame and page state are separate properties, and no declaration here
// ties one to another. GWFrameSet keeps them in step: it derives the sizes through a calculator
// and overrides the change hooks for the frame list and the current frame. The current frame is a
// shared pointer, not an index, so it can outlive its place in a replaced list.
class GWFrameSetBase : public Observable {
    QMK_MODEL_BASE(GWFrameSetBase)
    QMK_PROPERTY(GWFrameInfoList, FrameInfos, GWFrameSet_FrameInfos)
    QMK_PROPERTY(std::shared_ptr<Size>, FramesCircumscribedSize_100mm,
                 GWFrameSet_FramesCircumscribedSize_100mm)
    QMK_PROPERTY(std::shared_ptr<Size>, OuterSize_100mm, GWFrameSet_OuterSize_100mm)
    QMK_PROPERTY(std::shared_ptr<Rect>, ImageArea_100mm, GWFrameSet_ImageArea_100mm)
    QMK_PROPERTY(std::shared_ptr<GWFrameInfo>, CurrentFrameInfo, GWFrameSet_CurrentFrameInfo)
    QMK_PROPERTY(std::shared_ptr<GWImageInfo>, Image, GWFrameSet_Image)
    QMK_PROPERTY(std::shared_ptr<Size>, ImageSize_100mm, GWFrameSet_ImageSize_100mm)
    QMK_PROPERTY(bool, IsPageAddEnable, GWFrameSet_IsPageAddEnable, false)
    QMK_PROPERTY(bool, IsPageDeleteEnable, GWFrameSet_IsPageDeleteEnable, false)
    QMK_PROPERTY(bool, IsGotoPreviousPageEnable, GWFrameSet_IsGotoPreviousPageEnable, false)
    QMK_PROPERTY(bool, IsGotoNextPageEnable, GWFrameSet_IsGotoNextPageEnable, false)
    QMK_PROPERTY(uint32_t, TotalPageCount, GWFrameSet_TotalPageCount, 0)
    QMK_PROPERTY(uint32_t, CurrentPageNum, GWFrameSet_CurrentPageNum, 0)
    QMK_PROPERTY(LayoutOrientation, PaperOrient, GWFrameSet_PaperOrient, LayoutOrientationPortrait)
    QMK_PROPERTY(bool, IsExistEffectiveFrame, GWFrameSet_IsExistEffectiveFrame, false)
};

} // namespace qmk::model
