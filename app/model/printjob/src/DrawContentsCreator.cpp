/*
 * Turns one page of a layout into lists of image, rectangle, line and text draws, for the preview
 * or for a print. Selecting a page loads its image and text slots, and the image, mark and text
 * lists are then built from those same slots, so the page must be set first. The print flag
 * narrows the slots to those being printed and keeps the preview's remembered draws out of the
 * result. In preview mode each new image draw is also stored in its slot, where the next refill
 * looks for pixels to reuse.
 */
#include "qmk/printjob/DrawContentsCreator.h"

#include "qmk/image/Image.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/image/ImageItem.h"
#include "qmk/layout/ITextSettingAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/TextSlotInfo.h"
#include "qmk/layoutgen/Font.h"
#include "qmk/layoutgen/TextDecoration.h"
#include "qmk/layoutgen/TextSlotContent.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/RectDraw.h"
#include "qmk/printjob/RegistrationMarksDrawContentsCreator.h"
#include "qmk/printjob/TextDraw.h"

#include <algorithm>

namespace qmk::model {

namespace {

// Draws are layered by ascending z-index: background 5, images from 10, marks from 300, text slots
// from 3001. Images take one number each, so the 290th gets 299 and is the last below the first
// mark.
constexpr int kFirstImageZIndex = 10;
constexpr int kBackgroundZIndex = 5;
constexpr int kFirstMarkZIndex = 300;
constexpr int kFirstTextSlotZIndex = 3001;
constexpr unsigned kMarkThickness = 10;

// The trim of the slot's image item in pixels of the full image; all zero
// without image or item.
Rect trimOf(const ImageSlotInfo& slot, const IImageRootAccessor& imageRoot) {
    const auto id = slot.getImageID();
    const auto idSet = slot.getImageIDSet();
    if (!id || !idSet) {
        return Rect();
    }
    // The root may not have the image and the image may not have the item; both cases end in the
    // all-zero trim.
    const auto image = imageRoot.getImage(*id);
    const auto item = image ? image->findImageItem(idSet->getImageItemID()) : nullptr;
    return item ? item->getTrimRect_px() : Rect();
}

} // namespace

DrawContentsCreator::DrawContentsCreator(const ILayoutAccessor& layout,
                                         std::shared_ptr<IPreviewImageCreator> imageDataCreator,
                                         const IImageRootAccessor& imageRoot, bool sizeRequired,
                                         bool print)
    : layout_(layout)
    , imageDataCreator_(std::move(imageDataCreator))
    , imageRoot_(imageRoot)
    , sizeRequired_(sizeRequired)
    , print_(print) {
    // Starts on the layout's current page. If that index is refused, no slots are loaded.
    DrawContentsCreator::setCurrentPage(layout_.currentLayoutPageIndex());
}

bool DrawContentsCreator::setCurrentPage(unsigned long pageIndex) {
    // Indexes count from 0: with 3 pages, 0 to 2 are accepted and 3 is refused. A refusal leaves
    // the former page and its slots in place.
    if (pageIndex >= static_cast<unsigned long>(layout_.getTotalPageCount())) {
        return false;
    }
    pageIndex_ = pageIndex;
    imageSlots_ = layout_.getImageSlotsAtPageIndex(pageIndex);
    textSlots_ = layout_.getTextSlots(pageIndex);
    return true;
}

ImageDrawList DrawContentsCreator::createImageDrawContents(const ImageDrawList& previous) const {
    ImageDrawList draws;
    if (imageSlots_.empty()) {
        return draws;
    }
    draws.reserve(imageSlots_.size());
    const Rect emptySource;
    int z = kFirstImageZIndex;
    for (const auto& slot : imageSlots_) {
        if (!slot) {
            continue;
        }
        // Skipped slots use up no z-index: if the second of three slots is left out, the others
        // get 10 and 11.
        if ((sizeRequired_ && !slot->hasSize()) ||
            (print_ && (!slot->isPrintTarget() || !slot->hasImageItem()))) {
            continue;
        }
        const auto id = slot->getImageID();
        const Rect original = trimOf(*slot, imageRoot_);
        std::shared_ptr<ImageData> reusedData;
        std::shared_ptr<Rect> reusedSource;
        // The print never reuses preview pixels and never touches the
        // draws the slots remember for the preview.
        if (!print_) {
            const auto last = slot->getImageDraw();
            // Pixels are reused only while the slot still shows the same image id; the new draw
            // takes its rectangle, rotation and trim afresh from the slot.
            if (last && last->getImageID() && id && last->getImageID()->getId() == id->getId()) {
                reusedData = last->getImageData();
                reusedSource = last->getSrcRect();
            }
        }
        const auto slotRect = slot->getRect_100mm();
        auto draw =
            ImageDraw::create(reusedData, original, emptySource, slotRect ? *slotRect : Rect(),
                              slot->getIsInscribed(), 255, slot->getRotate(), z, id,
                              id ? imageDataCreator_ : nullptr, slot->getImageItemID());
        draws.push_back(draw);
        if (!print_) {
            slot->setImageDraw(draw);
        }
        draw->setSrcRect(reusedSource);
        ++z;
    }
    // Pairs old and new draws by list position, overriding what the slot's own last draw supplied.
    // With 3 draws and 2 previous ones the first two are overwritten and the third keeps its own
    // pixels.
    const size_t carried = std::min(draws.size(), previous.size());
    for (size_t k = 0; k < carried; ++k) {
        if (previous[k]) {
            draws[k]->setImageData(previous[k]->getImageData());
            draws[k]->setSrcRect(previous[k]->getSrcRect());
        }
    }
    return draws;
}

RectDrawList DrawContentsCreator::createRectDrawContents() const {
    const auto printable = layout_.getPrintableRect();
    const auto paper = layout_.getPaperRect();
    if (!printable || !paper || !layout_.getIsBlackBlankArea()) {
        return {};
    }
    Rect rect = *paper;
    // The printable area replaces the paper only when it is larger in both directions. Printable
    // 10200 x 15200 on paper 10000 x 15000 is used; 10200 x 14800 is not, and the paper stays.
    if (paper->getWidth() < printable->getWidth() && paper->getHeight() < printable->getHeight()) {
        rect = *printable;
    }
    const RgbaColor black(255, 0, 0, 0);
    return {RectDraw::create(rect, 1, black, black, kBackgroundZIndex)};
}

LineDrawList DrawContentsCreator::createLineDrawContents() const {
    const auto marks =
        layout_.getIsUsingRegistrationMarks() ? layout_.getRegistrationMarks() : nullptr;
    // The flag that draws the background rectangle also switches the marks to white, so they stay
    // visible on it.
    const auto color = layout_.getIsBlackBlankArea() ? RgbaColor::create(255, 255, 255, 255)
                                                     : RgbaColor::create(0, 0, 0, 255);
    return RegistrationMarksDrawContentsCreator::getRegistrationMarksDrawContents(
        print_, imageSlots_, imageRoot_, marks, kFirstMarkZIndex, color, kMarkThickness);
}

TextDrawList DrawContentsCreator::createTextDrawContents() const {
    TextDrawList draws;
    const ITextSettingAccessor* texts = layout_.getTextSettingAccessor();
    if (!texts) {
        return draws;
    }
    int z = kFirstTextSlotZIndex;
    for (const auto& slot : textSlots_) {
        // The number is taken before the tests, so a slot's z-index depends on its position alone:
        // the third slot gets 3003 even when the first two are empty.
        const int zIndex = z++;
        if (!slot) {
            continue;
        }
        // A slot without content is left out.
        if (const auto content = texts->getContentForTextSlot(slot.get())) {
            draws.push_back(
                createTextDraw(*content, *slot, texts->getTextInputSlotLineCount(), zIndex, false));
        }
    }
    int photoZ = kFirstImageZIndex;
    for (const auto& slot : imageSlots_) {
        if (!slot || (print_ && !slot->isPrintTarget())) {
            continue;
        }
        const auto photoSlot = slot->getPhotoInfoSlot();
        const auto id = slot->getImageID();
        if (!photoSlot || !id) {
            continue;
        }
        const auto content = texts->getContentForTextSlotWithImageSlot(*id, slot->getImageItemID());
        if (!content) {
            continue;
        }
        draws.push_back(
            createTextDraw(*content, *photoSlot, texts->getPhotoInfoSlotLineCount(), photoZ, true));
        ++photoZ;
    }
    return draws;
}

std::shared_ptr<TextDraw> DrawContentsCreator::createTextDraw(const TextSlotContent& content,
                                                              const TextSlotInfo& slot,
                                                              unsigned lineCount, int zIndex,
                                                              bool photoInfo) const {
    auto draw = TextDraw::create();
    draw->setTextData(content.getText());
    draw->setZIndex(zIndex);
    const auto rect = slot.getRect_100mm();
    draw->setDstRect(rect);
    const auto decoration = content.getDecoration();
    const auto font = decoration ? decoration->getFont() : nullptr;
    // Without a decoration or its font the draw keeps its initial font name and style.
    if (font) {
        draw->setFontName(font->getName());
        draw->setIsFontFamily(font->getIsFamily());
    }
    // Rotations 1 and 3 are 90 and 270 degrees, where the text runs along the rectangle's height.
    // A rectangle 3000 wide and 8000 high gives an extent of 8000 for them and 3000 otherwise;
    // without a rectangle it is 0.
    const bool turned = slot.getRotate() == 1 || slot.getRotate() == 3;
    const int extent = rect ? (turned ? rect->getHeight() : rect->getWidth()) : 0;
    draw->setFontSize(content.getFontSize(extent, photoInfo));
    if (font) {
        draw->setIsBold(font->getIsBold());
        draw->setIsItalic(font->getIsItalic());
    }
    if (decoration) {
        draw->setColor(decoration->getColor());
        draw->setAlignment(decoration->getCurrentAlignment());
    }
    draw->setRotate(slot.getRotate());
    draw->setMaxLineCount(lineCount);
    return draw;
}

} // namespace qmk::model
