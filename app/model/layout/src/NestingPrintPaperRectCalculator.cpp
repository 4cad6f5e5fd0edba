/*
 * Computes how much roll a nesting print takes. calcPaperRect() goes through the image slots of
 * the current page, finds how far down each printed image, its photo information and its
 * registration marks reach, and keeps the largest value up to the longest roll. sourceSizeOf()
 * supplies the image size for inscribed slots and calcRegistrationMarkOuterLength() the room of
 * the marks. The bottom margin and then the minimum length are applied after that limit.
 */
#include "NestingPrintPaperRectCalculator.h"

#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/ITextSettingAccessor.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printjob/DrawUtil.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <algorithm>

namespace qmk::common {

namespace {

// The size of the image an inscribed slot shows, in 1/100 mm; 0 x 0 when it
// cannot be known.
model::Size sourceSizeOf(const model::ImageSlotInfo& slot,
                         const model::IImageRootAccessor* imageRoot) {
    const auto draw = slot.getImageDraw();
    if (draw) {
        // A source rectangle that is not empty takes precedence, so the image root is needed only
        // as a fallback.
        const auto src = draw->getOriginalSrcRect();
        if (src && !src->isEmpty()) {
            return src->getSize();
        }
    }
    if (!imageRoot) {
        return model::Size(0, 0);
    }
    // The slot's own ID is used only when there is no draw object; a draw object without an ID
    // leads to 0 x 0.
    std::shared_ptr<model::ImageID> id = draw ? draw->getImageID() : slot.getImageID();
    if (!id) {
        return model::Size(0, 0);
    }
    const auto size = imageRoot->originalImageSize_100mm(*id);
    return size ? size->toSize() : model::Size(0, 0);
}

} // namespace

// Either pointer may be null when only one value is wanted. Without marks both lengths are 0.
void NestingPrintPaperRectCalculator::calcRegistrationMarkOuterLength(
    const model::LayoutSetting& setting, int* above, int* below) const {
    int up = 0;
    int down = 0;
    if (const auto marks = setting.getRegistrationMarks()) {
        const bool corner = marks->isUsingCornerMarks();
        const bool center = marks->isUsingCenterMarks();
        const auto types = marks->getCornerMarksTypes();
        const int index = marks->getCurrentCornerMarksTypeIndex();
        // An index outside the list names no known type.
        const int type =
            index >= 0 && static_cast<size_t>(index) < types.size() ? types[index] : -1;
        // Type 2 is not treated as inner marks, so it falls through to the corner and center case.
        const bool inner = marks->isUsingInnerCornerMarks() && type != 2;
        if (inner) {
            up = type == 0 ? 1600 : 1000;
            // The value can be negative: inner marks of type 0 without corner or center marks give
            // -280, so they end above the lower edge of the image.
            down = corner || center ? 1000 : (type == 0 ? -280 : 20);
        } else if (corner || center) {
            up = corner ? (type == 0 || type == 2 ? 320 : 20) : 0;
            down = 1000;
        }
    }
    if (above) {
        *above = up;
    }
    if (below) {
        *below = down;
    }
}

std::shared_ptr<model::Rect> NestingPrintPaperRectCalculator::calcPaperRect(
    const model::LayoutSetting& setting, const model::ITextSettingAccessor& text,
    const model::LayoutInfo& layoutInfo, unsigned int paperWidth, bool suppressBottomMargin,
    int minLength, const model::IImageRootAccessor* imageRoot) const {
    const int32_t kLongestRoll = model::LayoutCalc::getMaxSlotSize_100mm().getHeight();
    const bool marksUsed = setting.getIsUsingRegistrationMarks();
    int offset = 0;
    int above = 0;
    int below = 0;
    if (marksUsed) {
        if (const auto marks = setting.getRegistrationMarks()) {
            offset = marks->getOffsetPosition_100mm();
        }
        calcRegistrationMarkOuterLength(setting, &above, &below);
    }

    // Summed in 64 bits so that adding offsets and margins to 32-bit edges cannot overflow. A page
    // without printed images stays at 0.
    int64_t length = 0;
    if (const auto page = layoutInfo.getCurrentLayoutPageInfo()) {
        for (const auto& slot : page->getImageSlots()) {
            // The rectangle test also protects the dereference further down.
            if (!slot || !slot->isPrintTarget() || !slot->hasImage() || !slot->getRect_100mm()) {
                continue;
            }
            int64_t photoInfoBottom = 0;
            if (text.isDisplayPrintPhotoInfo() && slot->getPhotoInfoSlot() &&
                slot->getPhotoInfoSlot()->getRect_100mm()) {
                photoInfoBottom = slot->getPhotoInfoSlot()->getRect_100mm()->getBottom();
            }
            // Works on a copy, so the slot keeps its own rectangle when the drawn one replaces it.
            model::Rect drawn = *slot->getRect_100mm();
            if (slot->getIsInscribed()) {
                const model::Size src = sourceSizeOf(*slot, imageRoot);
                // An image of unknown size is measured by its slot.
                if (src.getWidth() > 0 && src.getHeight() > 0) {
                    const auto draw = slot->getImageDraw();
                    drawn = model::DrawUtil::getDstRectForSlot(
                        drawn, model::Rect(0, 0, src.getWidth(), src.getHeight()), true, false,
                        draw ? draw->getRotate() : slot->getRotate());
                }
            }
            int64_t marksReach = 0;
            if (marksUsed && (above != 0 || below != 0)) {
                // The offset moves the marks outward at both ends. With top 0, bottom 20000, above
                // 320, below 1000 and offset 500 the reaches are -180 and 21500, so 21500 counts.
                marksReach = std::max<int64_t>(int64_t{drawn.getTop()} + above - offset,
                                               int64_t{drawn.getBottom()} + below + offset);
            }
            length = std::max({length, int64_t{drawn.getBottom()}, photoInfoBottom, marksReach});
            // Limits the images, texts and marks only; the margin and the minimum length below can
            // still exceed it.
            length = std::min<int64_t>(length, kLongestRoll);
        }
    }
    if (!suppressBottomMargin) {
        const auto info = setting.getPaperSizeInfo();
        if (info && info->getPaperRect() && info->getPrintableRect()) {
            // The margin is the strip under the printable area: a paper bottom of 29700 and a
            // printable bottom of 29400 add 300.
            length += info->getPaperRect()->getBottom() - info->getPrintableRect()->getBottom();
        }
    }
    // Comes last, so the minimum includes the margin: 5000 plus 300 with a minimum of 10000 gives
    // 10000, not 10300.
    length = std::max<int64_t>(length, minLength);
    return model::Rect::create(0, 0, static_cast<int32_t>(paperWidth),
                               static_cast<int32_t>(length));
}

} // namespace qmk::common
