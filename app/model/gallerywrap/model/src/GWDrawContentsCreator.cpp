/*
 * Builds what has to be drawn for one frame of the gallery wrap, or for all front faces together
 * in the whole preview: image parts, the coloured sides, and the fold and registration marks. The
 * constructor fixes the mode and the page turn, setCurrentPage picks the frame, and the three
 * create methods then work from those. They share one geometry: a face rectangle and an outer
 * rectangle centred on the printable area, shifted afterwards for roll paper. Image draws are also
 * kept after each build, so that the next build can take over image data that still fits.
 */
#include "qmk/gallerywrap/GWDrawContentsCreator.h"

#include "qmk/common/RgbaColor.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/GWFrameSetCalc.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/gallerywrap/IGWFrameSetModifier.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printjob/CornerMarksType.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/RectDraw.h"
#include "qmk/printjob/RegistrationMarksDrawContentsCreator.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

#include <algorithm>
#include <utility>

namespace qmk::model {

namespace {

// One quarter turn back.
constexpr ImageRotate kGWTurnBack[4] = {3, 0, 1, 2};

// Stacking order. The back image covers the face as well as the sides, so it has to stay under the
// main image, and the colour rectangle under both. Marks start far above and count upwards from
// 300, each line taking its own number.
constexpr int kGWColorRectZ = 7;
constexpr int kGWBackImageZ = 10;
constexpr int kGWMainImageZ = 11;
constexpr int kGWFoldMarkFirstZ = 300;
constexpr unsigned kGWFoldMarkThickness = 40;
constexpr unsigned kGWRegistrationMarkThickness = 10;

// These values are compared with the ids held by the layout's CenterAlignment objects, so they
// must stay equal to them. Zero also stands for a missing alignment, see gwAlignmentId.
constexpr CenterAlignmentID kGWNoCentring = 0;
constexpr CenterAlignmentID kGWCentredBoth = 1;
constexpr CenterAlignmentID kGWCentredVertically = 2;
constexpr CenterAlignmentID kGWCentredHorizontally = 3;

Size gwSwapped(const Size& size) {
    return Size(size.getHeight(), size.getWidth());
}

// The front face as it lies on the page: turned with the page, and once more
// when the image is turned.
Size gwFrontSize(const IGWFrameSettingAccessor& frameSetting, bool pageRotated) {
    Size size = GWDrawContentsCreator::getGWFrameSize_100mm(frameSetting.getCurrentFrameSizeInfo(),
                                                            pageRotated)
                    .toSize();
    // The two turns cancel out: with both set, a face of 30000 by 20000 becomes 20000 by 30000 in
    // getGWFrameSize_100mm and is swapped back here.
    return frameSetting.isImageRotate90() ? gwSwapped(size) : size;
}

// Length added to the face on each of its four sides. With a thickness of 2000 and an actual
// folding amount of 494 it is 2494, so the outer size is 4988 wider and higher than the face.
int32_t gwSideLength(const IGWFrameSettingAccessor& frameSetting) {
    return frameSetting.getCurrentFrameThickness_100mm() +
           frameSetting.getActualFoldingAmountLength_100mm();
}

CenterAlignmentID gwAlignmentId(const std::shared_ptr<CenterAlignment>& alignment) {
    return alignment ? alignment->getId() : kGWNoCentring;
}

ImageRect gwImageRectOf(const Rect& rect) {
    return ImageRect{rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()};
}

} // namespace

// The calculator is asked for the page turn only here, so a turn that changes later needs a new
// creator. The helper gets the constructor's arguments and not the members, which keeps it
// independent of the order in which members are initialised.
GWDrawContentsCreator::GWDrawContentsCreator(const IGWFrameSettingAccessor& frameSetting,
                                             const IGWFrameSetAccessor& frameSet,
                                             IGWFrameSetModifier& frameSetModifier,
                                             const IPrintSettingAccessor& printSetting,
                                             std::shared_ptr<LayoutSetting> layoutSetting,
                                             std::shared_ptr<IPreviewImageCreator> imageDataCreator,
                                             const IRotate90AngleCalculator& rotateCalculator,
                                             bool print, bool rollPaperPreview, bool wholePreview)
    : frameSetting_(frameSetting)
    , frameSet_(frameSet)
    , frameSetModifier_(frameSetModifier)
    , printSetting_(printSetting)
    , layoutSetting_(std::move(layoutSetting))
    , imageDataCreator_(std::move(imageDataCreator))
    , print_(print)
    , wholePreview_(wholePreview)
    , pageRotated_(isActualRotate90Angle(rotateCalculator, print, wholePreview))
    , rollPaperPreview_(rollPaperPreview) {
    // Fails without notice when the frame set has no frame at that index; validCurrentFrame
    // repeats the check before a frame is used.
    setCurrentPage(frameSet_.getCurrentFrameIndex());
}

// Takes an index counted from 0 and leaves the page as it was when the index is out of range: with
// three frames, 2 is accepted and 3 returns false.
bool GWDrawContentsCreator::setCurrentPage(unsigned long pageIndex) {
    if (pageIndex >= frameSet_.getFrameCount()) {
        return false;
    }
    currentPage_ = pageIndex;
    return true;
}

// Checks the range again because the number of frames may have changed since the page was set. A
// non-null result also promises that the frame rectangle and the outer size exist, and
// createPrintImageDraws dereferences both on the strength of that.
const GWFrameInfo* GWDrawContentsCreator::validCurrentFrame() const {
    if (currentPage_ >= frameSet_.getFrameCount()) {
        return nullptr;
    }
    const auto* frame = frameSet_.getFrameAtIndex(static_cast<uint32_t>(currentPage_));
    if (!frame || !frame->getFrameRect_100mm() || !frame->getOuterSize_100mm()) {
        return nullptr;
    }
    return frame;
}

// Without any side length there is neither a back image nor a colour rectangle to draw.
bool GWDrawContentsCreator::needFrameSide() const {
    return gwSideLength(frameSetting_) > 0;
}

Rect GWDrawContentsCreator::getPrintArea_100mm() const {
    return printSetting_.printableRect_100mm();
}

// ---- image draws

ImageDrawList GWDrawContentsCreator::createImageDrawContents(const ImageDrawList&) const {
    // The list passed in is not used: earlier draws are looked up in the kept list instead.
    const auto* frame = validCurrentFrame();
    if (!frame) {
        // The kept list is emptied too, so that draws of a frame that is gone are not found by the
        // next lookup.
        keepImageDraws({});
        return {};
    }
    return wholePreview_ ? createWholeImageDraws() : createPrintImageDraws(*frame);
}

// Print draws stay in this object and preview draws go to the frame set, so printing doesn't
// replace what the preview has kept. lastImageDrawForType must read from the same place that is
// written here.
void GWDrawContentsCreator::keepImageDraws(const ImageDrawList& draws) const {
    if (print_) {
        printImageDraws_ = draws;
    } else {
        frameSetModifier_.setImageDraws(draws);
    }
}

// Looks for a kept draw whose image data can be used again. Image, part type, side effect, outside
// length and original source rectangle must all agree, because a difference in one of them means
// other pixels. Null means the draw has to start without data.
std::shared_ptr<ImageDraw>
GWDrawContentsCreator::lastImageDrawForType(GWImageType type, GWFrameSideEffectType effect,
                                            const ImageID& imageID, const Rect& originalSrcRect,
                                            int32_t outsideLength_px) const {
    const ImageDrawList kept = print_ ? printImageDraws_ : frameSetModifier_.imageDraws();
    for (const auto& draw : kept) {
        if (!draw) {
            continue;
        }
        const auto param = draw->gwImageDataParam();
        if (!param) {
            // The placeholder made by createWholeImageDraws carries no parameter. It is the sole
            // draw of its list, so nothing behind it is missed by ending the search here.
            return nullptr;
        }
        const auto id = draw->getImageID();
        const auto original = draw->getOriginalSrcRect();
        if (id && id->isEqual(imageID) && param->imageType() == type &&
            param->frameSideEffectType() == effect &&
            param->outsideLength_px() == outsideLength_px && original &&
            *original == originalSrcRect) {
            return draw;
        }
    }
    return nullptr;
}

// Makes a draw at the new place on the page while taking the image data from the earlier draw, if
// there is one. Otherwise the data starts as null and the draw has only the image id and the
// preview image creator to get it from.
std::shared_ptr<ImageDraw> GWDrawContentsCreator::createPartDraw(
    const std::shared_ptr<ImageDraw>& earlier, const Rect& originalSrcRect, const Rect& dstRect,
    ImageRotate rotate, int zIndex, const ImageID& imageID) const {
    auto draw = ImageDraw::create(earlier ? earlier->getImageData() : nullptr, originalSrcRect,
                                  Rect(), dstRect, false, 255, rotate, zIndex, imageID.clone(),
                                  imageDataCreator_, 0);
    // Replaces the empty rectangle given to create. The source rectangle belongs to the image
    // data, so both come from the same earlier draw or both are null.
    draw->setSrcRect(earlier ? earlier->getSrcRect() : nullptr);
    return draw;
}

// Makes the parts for one frame, according to the side effect. Image and mirror image with sides
// give one back draw that includes the face; white and black give the main draw alone; other
// effects give a main draw over a back draw when the outer size is wider than the face. Without an
// image or its position the result is empty, and so is the kept list.
ImageDrawList GWDrawContentsCreator::createPrintImageDraws(const GWFrameInfo& frame) const {
    ImageDrawList draws;
    const auto info = frameSet_.getImageInfo();
    const auto position = info ? info->frameSetPositionData() : nullptr;
    if (!position) {
        keepImageDraws(draws);
        return draws;
    }
    const Rect frameRect = *frame.getFrameRect_100mm();
    const Size outerSize = *frame.getOuterSize_100mm();
    const Rect main = mainFrameRect_100mm(frameSetting_, printSetting_, layoutSetting_,
                                          pageRotated_, rollPaperPreview_);
    const Rect imageArea = frameSet_.getImageArea();
    const auto effect = frameSetting_.getCurrentFrameSideEffectType();

    // The photo is centred on the image area, which starts at the outer
    // corner only when the photo runs over the sides (image, blur image);
    // for the other sides it starts at the first face. The face is measured
    // from the area's corner, or its part of the photo would lie a side's
    // width off, past the photo's edge.
    const Rect frameOnArea(frameRect.getLeft() - imageArea.getLeft(),
                           frameRect.getTop() - imageArea.getTop(), frameRect.getWidth(),
                           frameRect.getHeight());
    Rect mainSrc;
    Rect backSrc;
    int32_t outside = 0;
    // Fills the source rectangles for the face and for the back, and the outside length. These
    // results are also the key for the lookups below, so they have to be known before an earlier
    // draw is searched for.
    GWFrameSetCalc::calcSrcRect(position->imageScale(), position->frameSetCenter_px(),
                                Size100mm(imageArea.getWidth(), imageArea.getHeight()),
                                Size100mm(outerSize), frameOnArea, info->rotate(), effect, &mainSrc,
                                &backSrc, &outside);
    const ImageRect mainPx = gwImageRectOf(mainSrc);
    const ImageRect backPx = gwImageRectOf(backSrc);

    // The image's own rotation is taken one quarter turn back for a turned page and once more for
    // a turned image. From rotation 0 that gives 3 for the page alone and 2 for both.
    const ImageRotate rotate = getGWImageRotateForImageRotate(getGWImageRotate(*info, pageRotated_),
                                                              frameSetting_.isImageRotate90());
    const bool sides = needFrameSide();
    const bool faceOnBack =
        effect == GWFrameSideEffectType::Image || effect == GWFrameSideEffectType::MirrorImage;

    // When face and sides come from one continuous picture, the back draw already shows the face.
    // The main draw is then needed only if there are no sides.
    if (!(faceOnBack && sides)) {
        // The outside length is 0 in this lookup and in the parameter stored below. The two must
        // agree, or the main draw would not be found again on the next build.
        const auto earlier =
            lastImageDrawForType(GWImageType::Main, effect, info->imageID(), mainSrc, 0);
        auto draw = createPartDraw(earlier, mainSrc, main, rotate, kGWMainImageZ, info->imageID());
        draw->setGWImageDataParam(
            std::make_shared<GWImageDataParam>(effect, GWImageType::Main, mainPx, backPx, 0));
        draws.push_back(std::move(draw));
    }
    const bool plain =
        effect == GWFrameSideEffectType::White || effect == GWFrameSideEffectType::Black;
    if (!plain && sides && (faceOnBack || outerSize.getWidth() > frameRect.getWidth())) {
        // One side's length, taken from the width alone and applied on all four sides, which
        // relies on the sides being equally long. An outer width of 34988 and a face of 30000 give
        // 2494. As the same length counts in both directions, it also holds when the page is
        // turned.
        const int32_t d = (outerSize.getWidth() - frameRect.getWidth()) / 2;
        const Rect dst(main.getLeft() - d, main.getTop() - d, main.getWidth() + 2 * d,
                       main.getHeight() + 2 * d);
        const auto earlier =
            lastImageDrawForType(GWImageType::Back, effect, info->imageID(), backSrc, outside);
        auto draw = createPartDraw(earlier, backSrc, dst, rotate, kGWBackImageZ, info->imageID());
        draw->setGWImageDataParam(
            std::make_shared<GWImageDataParam>(effect, GWImageType::Back, mainPx, backPx, outside));
        draws.push_back(std::move(draw));
    }
    keepImageDraws(draws);
    return draws;
}

ImageDrawList GWDrawContentsCreator::createWholeImageDraws() const {
    // The whole preview shows the front faces as one (the frames' union,
    // from the origin): over them the part of the photo that the frame set
    // places on them. The sides, where the photo may not reach, are left to
    // the print preview.
    const Size faces = frameSet_.getFramesCircumscribedSize();
    const Rect dst(0, 0, faces.getWidth(), faces.getHeight());
    const auto info = frameSet_.getImageInfo();
    const auto position = info ? info->frameSetPositionData() : nullptr;
    ImageDrawList draws;
    if (!position) {
        // With no placed photo, a draw without image data still covers the area of the faces.
        draws.push_back(ImageDraw::create(nullptr, Rect(), Rect(), dst, false, 255, 0,
                                          kGWBackImageZ, nullptr, nullptr, 0));
    } else {
        Rect whole;
        GWFrameSetCalc::calcWholeRect(position->imageScale(), position->frameSetCenter_px(),
                                      Size100mm(faces), info->rotate(), &whole);
        const auto effect = frameSetting_.getCurrentFrameSideEffectType();
        const auto earlier =
            lastImageDrawForType(GWImageType::Whole, effect, info->imageID(), whole, 0);
        auto draw =
            createPartDraw(earlier, whole, dst, info->rotate(), kGWBackImageZ, info->imageID());
        // The whole picture has no separate face and back, so one source rectangle serves as both
        // in the parameter.
        const ImageRect wholePx = gwImageRectOf(whole);
        draw->setGWImageDataParam(
            std::make_shared<GWImageDataParam>(effect, GWImageType::Whole, wholePx, wholePx, 0));
        draws.push_back(std::move(draw));
    }
    keepImageDraws(draws);
    return draws;
}

// ---- the colour rectangle and the lines

RectDrawList GWDrawContentsCreator::createRectDrawContents() const {
    // Fills the full outer rectangle, face included. The main image lies above it, so that only
    // the sides remain visible in the colour. Other effects get their sides from the back image
    // and need no fill.
    const auto effect = frameSetting_.getCurrentFrameSideEffectType();
    if (wholePreview_ || !validCurrentFrame() || !frameSet_.getImageInfo() || !needFrameSide() ||
        (effect != GWFrameSideEffectType::White && effect != GWFrameSideEffectType::Black)) {
        return {};
    }
    const Rect outer = mainFrameOuterRect_100mm(frameSetting_, printSetting_, layoutSetting_,
                                                pageRotated_, rollPaperPreview_);
    const uint8_t level = effect == GWFrameSideEffectType::White ? 255 : 0;
    const RgbaColor color(255, level, level, level);
    return {RectDraw::create(outer, 1, color, color, kGWColorRectZ)};
}

// Collects the fold marks first and the registration marks after them. Fold marks need only a
// valid frame, while registration marks also need an image. The whole preview gets lines only when
// it is printed.
LineDrawList GWDrawContentsCreator::createLineDrawContents() const {
    if ((wholePreview_ && !print_) || !validCurrentFrame()) {
        return {};
    }
    LineDrawList lines;
    const auto black = RgbaColor::create(0, 0, 0, 255);
    const Rect main = mainFrameRect_100mm(frameSetting_, printSetting_, layoutSetting_,
                                          pageRotated_, rollPaperPreview_);
    const bool foldLine = frameSetting_.hasFoldLine();
    Rect fold;
    if (foldLine) {
        const int32_t thick = frameSetting_.getCurrentFrameThickness_100mm();
        const int32_t side = gwSideLength(frameSetting_);
        const Size front = gwFrontSize(frameSetting_, pageRotated_);
        const int32_t outerWidth = front.getWidth() + 2 * side;
        const int32_t outerHeight = front.getHeight() + 2 * side;
        const int32_t markLength = frameSetting_.getFoldLineLength_100mm();
        const int32_t area = frameSetting_.getFoldLineAreaLength_100mm();
        // The outer rectangle grown by the fold line area on each side. With a side of 2494 and an
        // area of 500, it starts 2994 to the left of and above the face.
        fold = Rect(main.getLeft() - ((outerWidth - main.getWidth()) / 2 + area),
                    main.getTop() - ((outerHeight - main.getHeight()) / 2 + area),
                    outerWidth + 2 * area, outerHeight + 2 * area);
        int z = kGWFoldMarkFirstZ;
        // Folds lie at the edges of the face and one thickness further out; the folding amount
        // beyond that gets no mark of its own. Each position has a mark at both ends, so these
        // four and the four below make 16 lines, numbered 300 to 315.
        const int32_t xs[] = {main.getLeft() - thick, main.getLeft(), main.getRight(),
                              main.getRight() + thick};
        for (const int32_t x : xs) {
            // Marks run inwards from the edge of the fold rectangle. As long as a mark is no
            // longer than the fold line area, it ends before the outer rectangle begins.
            lines.push_back(LineDraw::create(Point(x, fold.getTop()),
                                             Point(x, fold.getTop() + markLength), *black,
                                             kGWFoldMarkThickness, z++));
            lines.push_back(LineDraw::create(Point(x, fold.getBottom()),
                                             Point(x, fold.getBottom() - markLength), *black,
                                             kGWFoldMarkThickness, z++));
        }
        const int32_t ys[] = {main.getTop() - thick, main.getTop(), main.getBottom(),
                              main.getBottom() + thick};
        for (const int32_t y : ys) {
            lines.push_back(LineDraw::create(Point(fold.getLeft(), y),
                                             Point(fold.getLeft() + markLength, y), *black,
                                             kGWFoldMarkThickness, z++));
            lines.push_back(LineDraw::create(Point(fold.getRight(), y),
                                             Point(fold.getRight() - markLength, y), *black,
                                             kGWFoldMarkThickness, z++));
        }
    }
    if (!frameSet_.getImageInfo()) {
        return lines;
    }
    // With fold lines the registration marks go around the fold rectangle, so that they surround
    // the fold marks as well. completionSize_100mm counts in the same order, and the two must stay
    // in step.
    const Rect marksRect =
        foldLine ? fold
                 : mainFrameOuterRect_100mm(frameSetting_, printSetting_, layoutSetting_,
                                            pageRotated_, rollPaperPreview_);
    const auto marks = frameSetting_.getIsUsingRegistrationMarks()
                           ? frameSetting_.getRegistrationMarks()
                           : nullptr;
    // Continues after the fold marks: 316 when they are present, 300 when there are none.
    const int firstZ = kGWFoldMarkFirstZ + static_cast<int>(lines.size());
    const auto markLines = RegistrationMarksDrawContentsCreator::getRegistrationMarksDrawContents(
        marksRect, marks, firstZ, black, kGWRegistrationMarkThickness);
    lines.insert(lines.end(), markLines.begin(), markLines.end());
    return lines;
}

// ---- the frame's place on the paper

bool GWDrawContentsCreator::isActualRotate90Angle(const IRotate90AngleCalculator& calculator,
                                                  bool print, bool wholePreview) {
    // The whole preview on screen is shown upright, whatever the page does; when printed, it
    // follows the page like a single frame.
    if (wholePreview && !print) {
        return false;
    }
    return calculator.isActualRotate90Angle();
}

// A missing size gives 0 by 0 instead of failing, so rectangles built from it have no extent apart
// from the sides.
Size100mm GWDrawContentsCreator::getGWFrameSize_100mm(const GWFrameSizeInfo* info, bool swap) {
    if (!info || !info->getSize_100mm()) {
        return Size100mm(0, 0);
    }
    const Size size = info->getSize_100mm()->toSize();
    return swap ? Size100mm(size.getHeight(), size.getWidth())
                : Size100mm(size.getWidth(), size.getHeight());
}

// Places the face in the middle of the printable area. That is final for sheets; on roll paper the
// rectangle is then moved along the axes that are not centred.
Rect GWDrawContentsCreator::mainFrameRect_100mm(const IGWFrameSettingAccessor& frameSetting,
                                                const IPrintSettingAccessor& printSetting,
                                                const std::shared_ptr<LayoutSetting>& layoutSetting,
                                                bool pageRotated, bool rollPaperPreview) {
    const Size size = gwFrontSize(frameSetting, pageRotated);
    const Rect rect = printSetting.printableRect_100mm().createWithCenterOfSize(size);
    if (!printSetting.isCurrentInputBinRollPaper()) {
        return rect;
    }
    return offsetRectForRollPaper(rect, frameSetting, printSetting, layoutSetting, pageRotated,
                                  rollPaperPreview);
}

// Goes through the same steps as mainFrameRect_100mm with the sides added, and the two stay
// concentric on roll paper too. For a completion width of 40000, a face of 30000 is set in by 5000
// and an outer width of 34988 by 2506, which leaves exactly the side of 2494 between them.
Rect GWDrawContentsCreator::mainFrameOuterRect_100mm(
    const IGWFrameSettingAccessor& frameSetting, const IPrintSettingAccessor& printSetting,
    const std::shared_ptr<LayoutSetting>& layoutSetting, bool pageRotated, bool rollPaperPreview) {
    const Size front = gwFrontSize(frameSetting, pageRotated);
    const int32_t side = gwSideLength(frameSetting);
    const Size outer(front.getWidth() + 2 * side, front.getHeight() + 2 * side);
    const Rect rect = printSetting.printableRect_100mm().createWithCenterOfSize(outer);
    if (!printSetting.isCurrentInputBinRollPaper()) {
        return rect;
    }
    return offsetRectForRollPaper(rect, frameSetting, printSetting, layoutSetting, pageRotated,
                                  rollPaperPreview);
}

// Size of everything that belongs to one frame: face, sides, fold line area and registration
// marks. A face of 30000 by 20000 with sides of 2494 and an area of 500 gives 35988 by 25988
// before the marks. The fold area must be added first, since the margin of the marks may depend on
// the size they surround. Only the page turn is applied here; the image turn is left to the
// caller.
Size GWDrawContentsCreator::completionSize_100mm(const IGWFrameSettingAccessor& frameSetting,
                                                 bool pageRotated) {
    const Size front = getGWFrameSize_100mm(frameSetting.getCurrentFrameSizeInfo(), false).toSize();
    const int32_t side = gwSideLength(frameSetting);
    int32_t width = front.getWidth() + 2 * side;
    int32_t height = front.getHeight() + 2 * side;
    if (frameSetting.hasFoldLine()) {
        width += 2 * frameSetting.getFoldLineAreaLength_100mm();
        height += 2 * frameSetting.getFoldLineAreaLength_100mm();
    }
    if (frameSetting.getIsUsingRegistrationMarks()) {
        if (const auto marks = frameSetting.getRegistrationMarks()) {
            const Size margin = registrationMarksMargin_100mm(*marks, Size(width, height));
            width += 2 * margin.getWidth();
            height += 2 * margin.getHeight();
        }
    }
    return pageRotated ? Size(height, width) : Size(width, height);
}

// Room the registration marks need beyond the area on each side. Corner or centre marks take 1000
// plus the offset, so an offset of 300 gives 1300. With no marks switched on the result is 0 by 0.
Size GWDrawContentsCreator::registrationMarksMargin_100mm(const RegistrationMarks& marks,
                                                          const Size& area) {
    const int32_t offset = marks.getOffsetPosition_100mm();
    const bool corner = marks.getIsUsingCornerMarks();
    const bool centre = marks.getIsUsingCenterMarks();
    const auto types = marks.getCornerMarksTypes();
    const int index = marks.getCurrentCornerMarksTypeIndex();
    // An index outside the list falls back to WesternStyle2, so an empty list is never read.
    const int type = index >= 0 && static_cast<size_t>(index) < types.size()
                         ? types[static_cast<size_t>(index)]
                         : CornerMarksType::WesternStyle2;
    // Inner corner marks don't count with the Japanese style, even when they are switched on.
    const bool inner = marks.getIsUsingInnerCornerMarks() && type != CornerMarksType::JapaneseStyle;
    const int32_t base = corner || centre ? 1000 : 0;
    const int32_t off = corner || centre || inner ? offset : 0;
    const int32_t innerBleed =
        type == CornerMarksType::WesternStyle1 && (corner || inner) ? 300 : 0;
    const int32_t total = base + off;
    if (total >= 0) {
        if (!corner && !centre && inner) {
            // Inner marks alone need only what reaches past the bleed, plus 10. With WesternStyle1
            // an offset of 500 gives 210, and an offset of 200 gives just the 10.
            const int32_t m = offset - innerBleed < 0 ? 10 : offset - innerBleed + 10;
            return Size(m, m);
        }
        return Size(total, total);
    }
    int32_t extra = 0;
    if (inner) {
        extra = innerBleed + 1000;
    } else if (corner && type == CornerMarksType::JapaneseStyle) {
        extra = 300;
    }
    // A negative total puts the marks inside the area, so room is needed only where the area is
    // too small for them. Corner marks of WesternStyle1 without inner marks and with an offset of
    // -1500 give 300 + 1500 = 1800: an area 1000 wide gets a margin of 800, one 35988 wide gets
    // none.
    const int32_t u = innerBleed - off + extra;
    return Size(std::max(u - area.getWidth(), 0), std::max(u - area.getHeight(), 0));
}

// Moves a centred rectangle to the start of the roll along each axis that is not centred, and
// leaves its size alone. What is lined up with the printable area is the completion size, not the
// rectangle, so that the sides and marks around it keep their room.
Rect GWDrawContentsCreator::offsetRectForRollPaper(
    const Rect& rect, const IGWFrameSettingAccessor& frameSetting,
    const IPrintSettingAccessor& printSetting, const std::shared_ptr<LayoutSetting>& layoutSetting,
    bool pageRotated, bool rollPaperPreview) {
    Size completion = completionSize_100mm(frameSetting, pageRotated);
    // The rectangle passed in has already been turned with the image, but completionSize_100mm
    // knows only the page turn. Without this swap the differences below would mix width with
    // height.
    if (frameSetting.isImageRotate90()) {
        completion = gwSwapped(completion);
    }
    const int32_t dx = (completion.getWidth() - rect.getWidth()) / 2;
    const int32_t dy = (completion.getHeight() - rect.getHeight()) / 2;
    const Rect printable = printSetting.printableRect_100mm();
    const int32_t bottom = printable.getTop() + printable.getHeight();
    // Without a layout setting neither direction counts as centred, and the rectangle moves along
    // both axes.
    const CenterAlignmentID current =
        layoutSetting ? gwAlignmentId(layoutSetting->getCurrentCenterAlignment()) : kGWNoCentring;
    const CenterAlignmentID previous =
        layoutSetting ? gwAlignmentId(layoutSetting->getPrevCenterAlignment()) : kGWNoCentring;
    const CenterAlignmentID alignment = changeCenterAlignmentID(current, previous);

    int32_t left = rect.getLeft();
    int32_t top = rect.getTop();
    // Turned, the left is measured from the printable area's top and the top
    // from its bottom.
    const int32_t startX = pageRotated ? printable.getTop() + dx : printable.getLeft() + dx;
    // Turned, the completion's lower edge meets the printable bottom: with a bottom of 60000, a
    // completion height of 40000 and dy of 5000, the top is 25000.
    const int32_t startY =
        pageRotated ? bottom + dy - completion.getHeight() : printable.getTop() + dy;
    // An axis moves unless the alignment centres it. Centred vertically moves x and keeps y;
    // centred horizontally does the opposite; centred both ways moves neither. On a turned page
    // the two single centrings change roles, except in the roll paper preview, which keeps the
    // unturned reading.
    const bool moveX = alignment == kGWNoCentring ||
                       (alignment == kGWCentredVertically && (!pageRotated || rollPaperPreview)) ||
                       (alignment == kGWCentredHorizontally && pageRotated && !rollPaperPreview);
    const bool moveY =
        alignment == kGWNoCentring ||
        (alignment == kGWCentredHorizontally && (!pageRotated || rollPaperPreview)) ||
        (alignment == kGWCentredVertically && pageRotated && !rollPaperPreview);
    if (moveX) {
        left = startX;
    }
    if (moveY) {
        top = startY;
    }
    return Rect(left, top, rect.getWidth(), rect.getHeight());
}

// A single centring that follows the other one, or follows both, counts as both. Current 3 after
// previous 2 gives 1, while 3 after 0 stays 3. No centring and centring both ways are returned
// whatever came before.
CenterAlignmentID GWDrawContentsCreator::changeCenterAlignmentID(CenterAlignmentID current,
                                                                 CenterAlignmentID previous) {
    if (current == kGWCentredHorizontally) {
        return previous == kGWCentredBoth || previous == kGWCentredVertically ? kGWCentredBoth
                                                                              : current;
    }
    if (current == kGWCentredVertically) {
        return previous == kGWCentredBoth || previous == kGWCentredHorizontally ? kGWCentredBoth
                                                                                : current;
    }
    return current;
}

ImageRotate GWDrawContentsCreator::getGWImageRotate(const GWImageInfo& image, bool turnBack) {
    return getGWImageRotateForImageRotate(image.rotate(), turnBack);
}

ImageRotate GWDrawContentsCreator::getGWImageRotateForImageRotate(ImageRotate rotate,
                                                                  bool turnBack) {
    // The range check guards the table index; a rotation outside 0 to 3 is returned unchanged.
    if (turnBack && rotate >= 0 && rotate <= 3) {
        return kGWTurnBack[rotate];
    }
    return rotate;
}

} // namespace qmk::model
