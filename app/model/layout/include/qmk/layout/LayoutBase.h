// Stored properties of the layout document: its layout types, the current
// slot's margins and limits, the settings, the page list, the registered
// layouts and the enablement of the slot commands, together with the values
// it mirrors from the settings, the page list and the current slot.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/MarginAlignment.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <memory>
#include <vector>

namespace qmk::model {

// Only the names of these three types are needed here, since they appear below just as the types
// of child properties. The types whose properties are mirrored, LayoutSetting, LayoutInfo and
// ImageSlotInfo, are included in full instead. Code that reads a margin obtained through this
// class has to include Margin.h itself.
class LayoutTypeInfo;
class Margin;
class RegisterLayoutInfo;

// It is Observable for its own properties and Observer because the mirrors follow properties of
// other objects. The mirrors form chains: Setting feeds the first group, CurrentLayoutInfo feeds
// the current slot and the slot selection, and the mirrored current slot is in turn the source of
// the rectangle and aspect-ratio mirrors. A new page list can therefore change the slot, and
// through it the rectangle. Layout reacts by overriding the onObserving...Changed hooks, for
// example onObservingCurrentImageSlotInfoRectChanged. Mirror names may differ from the source's:
// CustomPaperSizeMax_100mm follows InnerCustomPaperSizeMax_100mm, and IsAspectRatioFix follows
// IsAspectRatioFixed.
class LayoutBase : public Observable, public Observer {
    // The observing variant goes with the additional Observer base; a model without mirrors, such
    // as IndexLayoutBase, derives from Observable alone and uses QMK_MODEL_BASE.
    QMK_OBSERVING_MODEL_BASE(LayoutBase)

public:
    using ImageSlots = std::vector<std::shared_ptr<ImageSlotInfo>>;

    // The arguments are the child's type, the property name and the id under which it is
    // announced. The name becomes part of member names that Layout overrides:
    // CurrentLayoutTypeInfo gives setFromObserverCurrentLayoutTypeInfo, so renaming a property
    // means renaming those overrides as well. Setting and CurrentLayoutInfo are also named as
    // sources by the mirrors further down and must keep matching them. Unlike the plain
    // properties, which end with a starting value such as false, a child states none here.
    QMK_CHILD(LayoutTypeInfo, CustomLayoutTypeInfo, Layout_CustomLayoutTypeInfo)
    QMK_CHILD(LayoutTypeInfo, CurrentLayoutTypeInfo, Layout_CurrentLayoutTypeInfo)
    QMK_CHILD(Margin, CurrentImageMargin_100mm, Layout_CurrentImageMargin_100mm)
    QMK_CHILD(Margin, MinImageMargin_100mm, Layout_MinImageMargin_100mm)
    QMK_CHILD(Margin, MaxImageMargin_100mm, Layout_MaxImageMargin_100mm)
    QMK_CHILD(Margin, MinImageMarginPosition_100mm, Layout_MinImageMarginPosition_100mm)
    QMK_CHILD(Margin, MaxImageMarginPosition_100mm, Layout_MaxImageMarginPosition_100mm)
    QMK_CHILD(Rect, MinImageRect_100mm, Layout_MinImageRect_100mm)
    QMK_CHILD(Rect, MaxImageRect_100mm, Layout_MaxImageRect_100mm)
    QMK_CHILD(LayoutSetting, Setting, Layout_Setting)
    QMK_CHILD(LayoutInfo, CurrentLayoutInfo, Layout_CurrentLayoutInfo)
    QMK_CHILD(RegisterLayoutInfo, RegisterLayoutInfo, Layout_RegisterLayoutInfo)
    QMK_PROPERTY(ImageRotate, AspectRatioResizeUpsideRotate, Layout_AspectRatioResizeUpsideRotate,
                 0)
    QMK_PROPERTY(bool, SwitchAlignment, Layout_SwitchAlignment, false)
    QMK_PROPERTY(bool, IsAutoArrangeSlotVisibility, Layout_IsAutoArrangeSlotVisibility, false)
    QMK_PROPERTY(bool, IsAutoArrangeSlotEnable, Layout_IsAutoArrangeSlotEnable, false)
    QMK_PROPERTY(bool, IsAlignSlotCenterEnable, Layout_IsAlignSlotCenterEnable, false)
    QMK_PROPERTY(bool, IsAlignSlotHorizontalCenterEnable, Layout_IsAlignSlotHorizontalCenterEnable,
                 false)
    QMK_PROPERTY(bool, IsAlignSlotVerticalCenterEnable, Layout_IsAlignSlotVerticalCenterEnable,
                 false)
    QMK_PROPERTY(bool, IsAlignSlotCenterVisibility, Layout_IsAlignSlotCenterVisibility, false)
    QMK_PROPERTY(bool, IsAlignSlotVerticalCenterVisibility,
                 Layout_IsAlignSlotVerticalCenterVisibility, false)
    QMK_PROPERTY(bool, IsAreaSelectMode, Layout_IsAreaSelectMode, false)

    // ---- mirrored from the settings
    QMK_MIRROR_CHILD(Setting, PaperSizeInfo, PaperSizeInfo, PaperSizeInfo,
                     LayoutSetting_PaperSizeInfo, Layout_ObservingPaperSizeInfo)
    QMK_MIRROR_CHILD(Setting, Size, CustomPaperSizeMax_100mm, InnerCustomPaperSizeMax_100mm,
                     LayoutSetting_InnerCustomPaperSizeMax_100mm,
                     Layout_ObservingCustomPaperSizeMax_100mm)
    QMK_MIRROR(Setting, TypeID, LayoutCategoryType, LayoutCategoryType,
               LayoutSetting_LayoutCategoryType, Layout_ObservingLayoutCategoryType)
    QMK_MIRROR(Setting, bool, IsBorderlessLayout, IsBorderlessLayout,
               LayoutSetting_IsBorderlessLayout, Layout_ObservingIsBorderlessLayout)
    QMK_MIRROR(Setting, bool, IsCurrentInputBinRollPaper, IsCurrentInputBinRollPaper,
               LayoutSetting_IsCurrentInputBinRollPaper, Layout_ObservingIsCurrentInputBinRollPaper)
    QMK_MIRROR_CHILD(Setting, MarginAlignment, CurrentMarginAlignment, CurrentMarginAlignment,
                     LayoutSetting_CurrentMarginAlignment, Layout_ObservingCurrentMarginAlignment)
    QMK_MIRROR_CHILD(Setting, CenterAlignment, CurrentCenterAlignment, CurrentCenterAlignment,
                     LayoutSetting_CurrentCenterAlignment, Layout_ObservingCurrentCenterAlignment)

    // ---- mirrored from the page list and its current slot
    QMK_MIRROR_CHILD(CurrentLayoutInfo, ImageSlotInfo, CurrentImageSlotInfo, CurrentImageSlotInfo,
                     LayoutInfo_CurrentImageSlotInfo, Layout_ObservingCurrentImageSlotInfo)
    QMK_MIRROR(CurrentLayoutInfo, ImageSlots, CurrentImageSlots, ObservingCurrentImageSlots,
               LayoutInfo_ObservingCurrentImageSlots, Layout_ObservingCurrentImageSlots)
    QMK_MIRROR_CHILD(ObservingCurrentImageSlotInfo, Rect, CurrentImageSlotInfoRect, Rect_100mm,
                     ImageSlotInfo_Rect_100mm, Layout_ObservingCurrentImageSlotInfoRect)
    QMK_MIRROR(ObservingCurrentImageSlotInfo, bool, IsAspectRatioFix, IsAspectRatioFixed,
               ImageSlotInfo_IsAspectRatioFixed, Layout_ObservingIsAspectRatioFix)
    QMK_MIRROR(ObservingCurrentImageSlotInfo, double, AspectRatio, AspectRatio,
               ImageSlotInfo_AspectRatio, Layout_ObservingAspectRatio)
};

} // namespace qmk::model
