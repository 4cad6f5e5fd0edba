// The small enumerations of the layout document model. All are plain 32-bit
// values: several take part in arithmetic (quarter turns modulo 4) and are
// stored in favourite records as numbers.
#pragma once

#include <cstdint>

namespace qmk::model {

// Layout category: 0 standard, 1 arrange, 2 nesting, 3 gallery wrap.
using TypeID = uint32_t;
inline constexpr TypeID kCategoryStandard = 0;
inline constexpr TypeID kCategoryArrange = 1;
inline constexpr TypeID kCategoryNesting = 2;
inline constexpr TypeID kCategoryGalleryWrap = 3;

// 0 customizing (custom), 1 fixed (preset), 2 user setting (registered).
enum LayoutType : uint32_t {
    LayoutTypeCustomizing = 0,
    LayoutTypeFixed = 1,
    LayoutTypeUserSetting = 2,
};

// Preset page layouts: images per page, index print, none, nesting.
enum PresetLayoutType : uint32_t {
    PresetLayoutOne = 0,
    PresetLayoutTwo = 1,
    PresetLayoutFour = 2,
    PresetLayoutSix = 3,
    PresetLayoutIndex = 4,
    PresetLayoutNone = 5,
    PresetLayoutNesting = 6,
};

// The edge along which header and footer run: 0 long edge, 1 short edge.
using HeaderFooterPositionID = int32_t;
inline constexpr HeaderFooterPositionID HeaderFooterPositionLongEdge = 0;
inline constexpr HeaderFooterPositionID HeaderFooterPositionShortEdge = 1;

// 0 portrait, 1 landscape.
enum LayoutOrientation : int32_t {
    LayoutOrientationPortrait = 0,
    LayoutOrientationLandscape = 1,
    LayoutOrientationNone = 2,
};

// The page orientation a preset grid is designed for: landscape, portrait,
// landscape, portrait for one, two, four and six images a page; none for the
// other preset types.
constexpr LayoutOrientation presetLayoutOrientation(PresetLayoutType preset) {
    switch (preset) {
    case PresetLayoutOne:
    case PresetLayoutFour:
        return LayoutOrientationLandscape;
    case PresetLayoutTwo:
    case PresetLayoutSix:
        return LayoutOrientationPortrait;
    default:
        return LayoutOrientationNone;
    }
}

// Margins of a layout from the paper edges, in 1/100 mm.
struct LayoutMargin {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const LayoutMargin&) const = default;
};

// Absolute rotation of an image in its slot, quarter turns clockwise (0..3).
using ImageRotate = int32_t;
// Rotation relative to the slot's initial rotation (0..3); 1 is a clockwise
// quarter turn on the paper, 3 a counter-clockwise one.
using RelativeImageRotate = int32_t;
// A rotate command: 0 clockwise, anything else counter-clockwise.
using RotateOperation = int32_t;
inline constexpr RotateOperation kRotateClockwise = 0;
inline constexpr RotateOperation kRotateCounterClockwise = 1;

// Rotation of a text slot's content, as the text-slot calculator chooses it.
using SlotContentRotate = int32_t;
// Kind of text slot: 0 photo information, 1 header, 2 footer.
using TextSlotTypeID = int32_t;
inline constexpr TextSlotTypeID kTextSlotPhotoInfo = 0;
inline constexpr TextSlotTypeID kTextSlotHeader = 1;
inline constexpr TextSlotTypeID kTextSlotFooter = 2;

// 0 free, 1 centred, 2 moves only vertically, 3 moves only horizontally.
using MarginAlignmentID = int32_t;
// 0 none, 1 centre, 2 vertical centre, 3 horizontal centre.
using CenterAlignmentID = int32_t;
// 0 edited by position and size, 1 by margins.
using PositionTypeID = int32_t;

enum RectType : int32_t {
    RectTypeLeft = 0,
    RectTypeTop = 1,
    RectTypeWidth = 2,
    RectTypeHeight = 3
};
enum RectOriginType : int32_t { RectOriginLeft = 0, RectOriginTop = 1 };
enum RectSizeType : int32_t { RectSizeWidth = 0, RectSizeHeight = 1 };
enum MarginType : int32_t { MarginTop = 0, MarginBottom = 1, MarginLeft = 2, MarginRight = 3 };

enum Corner : int32_t {
    CornerTopLeft = 0,
    CornerTopRight = 1,
    CornerBottomRight = 2,
    CornerBottomLeft = 3,
};

enum Edge : int32_t { EdgeTop = 0, EdgeLeft = 1, EdgeRight = 2, EdgeBottom = 3 };

// 0 bring to front, 1 send to back.
enum ZOrderOperation : int32_t { ZOrderBringToFront = 0, ZOrderSendToBack = 1 };

// How a change of the current slot spreads: 0 the slot only, 1 its
// rectangle to every slot of every page, 2 its size to the other slots of the
// current page.
enum ImageSlotApplyingMode : int32_t {
    ImageSlotApplyingCurrent = 0,
    ImageSlotApplyingAllPages = 1,
    ImageSlotApplyingAllImages = 2,
};

enum ArrangeOrderType : int32_t { ArrangeOrderZ = 0 };

// 0 new slots follow the slot size setting, 1 they take the last slot size.
enum DefaultSlotSizeType : int32_t { DefaultSlotSizeFromSetting = 0, DefaultSlotSizeLast = 1 };
// 0 a chosen paper size; 1, 2, 3 the other kinds (3 needs roll paper).
using SlotSizeItemType = int32_t;
// The concrete size rules 0..11 of the slot size settings.
using SlotSizeType = int32_t;

} // namespace qmk::model
