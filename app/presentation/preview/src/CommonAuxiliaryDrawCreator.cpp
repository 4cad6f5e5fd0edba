/*
 * Makes the rectangle items shared by the preview's overlays: selection frames, resize knobs, the
 * sheet, the roll behind it and the veil over the unprintable part. Paper rectangles go through
 * the caller's transform, while frames and knobs expect a rectangle already in view coordinates.
 * Fixed z indexes layer the items: roll or overhang at 0, sheet at 4, paper outline at 6, veil at
 * 3000, frames and knobs from 4000 up.
 */
#include "qmk/presentation/preview/CommonAuxiliaryDrawCreator.h"

#include "qmk/common/PointDouble.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ExcludeAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include <utility>

namespace qmk::view_model {

namespace {

// Takes alpha last, whereas RgbaColorPresentationModel::create takes it first; mixing up the two
// orders changes the colour without a compile error.
std::shared_ptr<RgbaColorPresentationModel> auxColor(uint8_t red, uint8_t green, uint8_t blue,
                                                     uint8_t alpha) {
    return RgbaColorPresentationModel::create(alpha, red, green, blue);
}

std::shared_ptr<RectDrawDoublePresentationModel>
auxRect(const common::RectValue<double>& rect, std::shared_ptr<RgbaColorPresentationModel> stroke,
        uint32_t thickness, std::shared_ptr<RgbaColorPresentationModel> fill, int32_t z) {
    auto item = RectDrawDoublePresentationModel::create();
    item->setDstRect_gunit(RectDoublePresentationModel::create(rect));
    item->setStroke(std::move(stroke));
    item->setStrokeThickness(thickness);
    item->setFill(std::move(fill));
    item->setZIndex(z);
    return item;
}

common::RectValue<double> auxValue(const model::RectDouble& rect) {
    return {rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()};
}

} // namespace

// The z index of 4000 is a starting value; a caller with several frames sets its own afterwards.
std::shared_ptr<RectDrawDoublePresentationModel>
CommonAuxiliaryDrawCreator::createAuxiliaryRectDraw(const model::RectDouble& rect, ColorPtr stroke,
                                                    ColorPtr fill) {
    return auxRect(auxValue(rect), std::move(stroke), 1, std::move(fill), 4000);
}

// The knobs take consecutive z indexes from zBase + 4001, directly above a frame placed at zBase +
// 4000. With zBase 20 the eight knobs lie at 4021 to 4028.
CommonAuxiliaryDrawCreator::RectDrawList
CommonAuxiliaryDrawCreator::createResizeKnob(const model::RectDouble& rect, const ColorPtr& stroke,
                                             const ColorPtr& fill, int32_t zBase) {
    RectDrawList knobs;
    int32_t i = 0;
    for (const auto& point : createKnobPoints(rect)) {
        knobs.push_back(auxRect(createKnobRect(point, 5.0, 5.0)->getValue(), stroke, 1, fill,
                                zBase + 4001 + i));
        ++i;
    }
    return knobs;
}

// The four corners and four edge midpoints, in the order top left, top middle, left middle, top
// right, bottom left, bottom middle, right middle, bottom right. This order also decides which
// knob lies on top when a small rectangle makes them overlap.
std::vector<model::PointDouble>
CommonAuxiliaryDrawCreator::createKnobPoints(const model::RectDouble& rect) {
    const double l = rect.getLeft();
    const double t = rect.getTop();
    const double w = rect.getWidth();
    const double h = rect.getHeight();
    return {{l, t},     {l + w / 2, t},     {l, t + h / 2},     {l + w, t},
            {l, t + h}, {l + w / 2, t + h}, {l + w, t + h / 2}, {l + w, t + h}};
}

// Centres the knob on its point: a 5 by 5 knob at (100, 40) starts at (97.5, 37.5).
std::shared_ptr<RectDoublePresentationModel>
CommonAuxiliaryDrawCreator::createKnobRect(const model::PointDouble& centre, double width,
                                           double height) {
    return RectDoublePresentationModel::create(centre.getX() - width / 2,
                                               centre.getY() - height / 2, width, height);
}

// Has no fill, because it lies above the sheet (z 6 against 4) and would otherwise cover it.
std::shared_ptr<RectDrawDoublePresentationModel>
CommonAuxiliaryDrawCreator::createPaperRingForRollpaperPreview(
    const common::RectValue<double>& rect) {
    return auxRect(rect, auxColor(0, 0, 0, 255), 1, nullptr, 6);
}

// Keeps the paper's position and height and replaces only the width, so the roll extends to the
// right of the paper before the transform is applied.
std::shared_ptr<RectDrawDoublePresentationModel>
CommonAuxiliaryDrawCreator::createRollpaperRect(const common::RectValue<int32_t>& paper,
                                                uint32_t rollWidth,
                                                const AffineTransformPresentationModel& transform) {
    auto roll = paper;
    roll.width = static_cast<int32_t>(rollWidth);
    return auxRect(transform.convertRect(roll), auxColor(255, 255, 255, 255), 1,
                   auxColor(255, 255, 255, 255), 0);
}

// Half-transparent in the background's own tone, black on black or white otherwise. It spans the
// full paper width, and the sheet at z 4 covers the part that fits the roll.
std::shared_ptr<RectDrawDoublePresentationModel>
CommonAuxiliaryDrawCreator::createPaperOutRect(const common::RectValue<int32_t>& paper,
                                               bool blackBackground,
                                               const AffineTransformPresentationModel& transform) {
    const uint8_t level = blackBackground ? 0 : 255;
    return auxRect(transform.convertRect(paper), auxColor(level, level, level, 128), 1,
                   auxColor(level, level, level, 128), 0);
}

std::shared_ptr<RectDrawDoublePresentationModel>
CommonAuxiliaryDrawCreator::getPaperRectDraw(const common::RectValue<int32_t>& paper,
                                             const AffineTransformPresentationModel& transform) {
    return auxRect(transform.convertRect(paper), auxColor(255, 255, 255, 255), 0,
                   auxColor(255, 255, 255, 255), 4);
}

// Empty unless there is a roll and the preview type is 1, the roll-paper preview. The outline
// always shows the full paper size, even where it is wider than the roll.
CommonAuxiliaryDrawCreator::RectDrawList CommonAuxiliaryDrawCreator::getRollPaperDrawContents(
    const common::RectValue<int32_t>& paper, const std::shared_ptr<model::RollPaperInfo>& roll,
    const AffineTransformPresentationModel& transform, PreviewTypeID previewType,
    bool blackBackground) {
    if (!roll || previewType != 1) {
        return {};
    }
    RectDrawList items{createPaperRingForRollpaperPreview(transform.convertRect(paper))};
    const uint32_t rollWidth = roll->getWidth_100mm();
    // Compared in 64 bits so that the signed paper width is not converted to unsigned. A roll
    // exactly as wide as the paper counts as fitting and is drawn as a roll.
    if (static_cast<int64_t>(rollWidth) < paper.width) {
        items.push_back(createPaperOutRect(paper, blackBackground, transform));
    } else {
        items.push_back(createRollpaperRect(paper, rollWidth, transform));
    }
    return items;
}

CommonAuxiliaryDrawCreator::RectDrawList CommonAuxiliaryDrawCreator::getDrawAreaContents(
    const common::RectValue<int32_t>& paper, const common::RectValue<int32_t>& printable,
    PreviewTypeID previewType, const std::shared_ptr<model::RollPaperInfo>& roll, bool veil,
    bool blackBackground, const AffineTransformPresentationModel& transform) {
    // In the roll-paper preview the sheet is cut to the roll's width, since paper beyond the roll
    // is shown by the overhang rectangle instead.
    auto sheet = paper;
    if (previewType == 1 && roll &&
        static_cast<int64_t>(roll->getWidth_100mm()) < static_cast<int64_t>(paper.width)) {
        sheet.width = static_cast<int32_t>(roll->getWidth_100mm());
    }
    RectDrawList items{getPaperRectDraw(sheet, transform)};
    if (!veil) {
        return items;
    }
    // The veil contrasts with the background, white over black and black otherwise, at alpha 160
    // so that the page still shows through.
    const uint8_t level = blackBackground ? 255 : 0;
    auto cover = auxRect(transform.convertRect(sheet), auxColor(level, level, level, 160), 0,
                         auxColor(level, level, level, 160), 3000);
    // Keeps the total side margin when the sheet was cut to the roll. With paper 21000, printable
    // width 20000 and a roll of 15000, the clear area is 15000 - 1000 = 14000 wide. A printable
    // area at least as wide as the paper leaves the whole sheet width clear.
    const int32_t width =
        printable.width < paper.width ? sheet.width + (printable.width - paper.width) : sheet.width;
    // The excluded rectangle is the printable area, which the veil leaves uncovered; it must go
    // through the same transform as the veil for the two to line up.
    cover->setExcludeArea_gunit(ExcludeAreaInfoPresentationModel::create(transform.convertRect(
        common::RectValue<int32_t>{printable.left, printable.top, width, printable.height})));
    items.push_back(std::move(cover));
    return items;
}

} // namespace qmk::view_model
