// PrintImageRender: pre-processing at the page start, then per band the
// pipeline's print pixels of the band's part of the image.
#include "qmk/printjob/PrintImageRender.h"

#include "dp/Result.h"
#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"
#include "qmk/common/Environment.h"
#include "qmk/gallerywrap/GWPrintImageDataParam.h"
#include "qmk/image/ImageDataWrapper.h"
#include "qmk/image/ImagePreProcessSetting.h"
#include "qmk/image/PrintPreProcessingRequestParam.h"
#include "qmk/imagemodel/ImageDataCreator.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace qmk::model {

namespace {

// Returns -1 for anything but a hex digit, since 0 is a valid value; filterIDFromText uses the
// negative result to find the end of the number.
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

ImageRect printImageRectOf(const Rect& rect) {
    return ImageRect{rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()};
}

} // namespace

// Pre-processing runs in the constructor body because it reads the members set above it. A null
// resolution is replaced by a default one, so that later code can dereference resolution_ without
// a check.
PrintImageRender::PrintImageRender(std::shared_ptr<ImageDraw> draw,
                                   std::shared_ptr<ImageRequestCalc> calc,
                                   std::shared_ptr<ImageDataCreator> creator, BitDepth bitDepth,
                                   ImageCacheSystemID cacheSystem,
                                   std::shared_ptr<Resolution> resolution, TypeID layoutCategory,
                                   const IGWImageRootAccessor& gwImageRoot,
                                   const IImageRootAccessor& imageRoot, bool drpAvailable,
                                   std::shared_ptr<PrintPreProcessedImagesList> preProcessedImages)
    : draw_(std::move(draw))
    , calc_(std::move(calc))
    , creator_(std::move(creator))
    , bitDepth_(bitDepth)
    , cacheSystem_(cacheSystem)
    , resolution_(resolution ? std::move(resolution) : std::make_shared<Resolution>())
    , layoutCategory_(layoutCategory)
    , gwImageRoot_(gwImageRoot) {
    executePreProcess(imageRoot, std::move(preProcessedImages), drpAvailable);
}

int32_t PrintImageRender::getZIndex() const {
    return draw_->getZIndex();
}

// Reads the text as hexadecimal with or without a 0x prefix, so "12" gives 18 and "0x1F" gives 31.
// Parsing stops at the first other character: "1Fz" is also 31. Empty text, text that starts with
// no digit and values too large all give 0, which can't be told apart from a real 0.
int32_t PrintImageRender::filterIDFromText(const std::string& text) {
    size_t at = 0;
    // The prefix is skipped only if a hex digit follows. For a bare "0x" the leading 0 is read as
    // the number and the x ends it.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
        hexDigitValue(text[2]) >= 0) {
        at = 2;
    }
    int64_t value = 0;
    size_t digits = 0;
    for (; at < text.size(); ++at) {
        const int digit = hexDigitValue(text[at]);
        if (digit < 0) {
            break;
        }
        value = value * 16 + digit;
        // Checked after each digit, so the 64-bit value can't overflow however long the text is.
        // "7FFFFFFF" is the largest accepted; "80000000" gives 0.
        if (value > std::numeric_limits<int32_t>::max()) {
            return 0;
        }
        ++digits;
    }
    return digits == 0 ? 0 : static_cast<int32_t>(value);
}

// Asks for the current printer on each call, so the pre-processing request and each band image
// take the value valid at that moment. Without a printer the ID is 0.
int32_t PrintImageRender::getFilterID() {
    const auto printer = dp::print::PrinterManager::instance().currentPrinter();
    if (!printer) {
        return 0;
    }
    return filterIDFromText(printer->appFilterID().currentValue());
}

// Fills preProcessed_, which makeBandImage later hands to createPrintImage for each band. The
// early returns leave it unset, and the band code passes it on in that state too.
void PrintImageRender::executePreProcess(const IImageRootAccessor& imageRoot,
                                         std::shared_ptr<PrintPreProcessedImagesList> list,
                                         bool drpAvailable) {
    if (!creator_) {
        return;
    }
    const auto id = draw_->getImageID();
    // A missing image ID is replaced by a default one here, whereas makeBandImage reports it as a
    // failure.
    const auto imageID = id ? *id : ImageID();
    const int32_t itemID = draw_->getImageItemId();
    // Stays null if the creator has no colour management; the request then carries no setting.
    std::shared_ptr<ImagePreProcessSetting> setting;
    if (const auto colorManagement = creator_->colorManagement()) {
        setting = ImagePreProcessSettingFactory::createPreProcessSetting(
            imageRoot, std::make_shared<ImageID>(imageID), itemID, *colorManagement,
            creator_->isPatternPrint(), drpAvailable);
    }
    const auto size = calc_->getDstImageSize_px();
    // An image of no pixels is never drawn: nothing to pre-process.
    if (!size || size->getWidth() == 0 || size->getHeight() == 0) {
        return;
    }
    auto request = std::make_shared<PrintPreProcessingRequestParam>(
        imageID, itemID, size ? *size : Size(), *resolution_, getFilterID(), bitDepth_,
        std::move(setting));
    // Renders that share a list can reuse a result: the request is the search key, so whatever
    // distinguishes two results has to be part of it.
    if (list) {
        if (auto found = list->findPreProcessedImages(*request)) {
            preProcessed_ = std::move(found);
            return;
        }
    }
    preProcessed_ = std::make_shared<PrintPreProcessedImages>(request);
    // The creator gets the address of preProcessed_ and may replace the pointer, so the list is
    // given the member as it stands after the call. Only a successful result is added for others
    // to find.
    if (creator_->createPrintPreImage(*request, &preProcessed_) && list) {
        list->addPreProcessedImages(preProcessed_);
    }
}

int32_t PrintImageRender::renderIfNeeded(common::IPrintRender& render,
                                         const RectDouble& band) const {
    return drawBandImage(render, band, makeBandImage(band));
}

// Gives one of three outcomes: an error code without an image, an empty BandImage if there is
// nothing to draw, or 0 with the image. drawBandImage relies on this distinction.
PrintImageRender::BandImage PrintImageRender::makeBandImage(const RectDouble& band) const {
    const auto id = draw_->getImageID();
    if (!id) {
        return {dp::ResultOperationFailed, nullptr};
    }
    // Leaves before any size or trim is calculated for a band the image doesn't touch. The ID
    // check comes earlier, so a missing ID fails even for such a band.
    if (calc_->isImageDrawRectOutFromCanvasBandRect(band, Environment::launchAppType())) {
        return {};
    }
    const int32_t itemID = draw_->getImageItemId();
    const auto size = calc_->getDstImageSize_px();
    const auto trim = calc_->getDstTrim_px(band);
    if (!size || size->getWidth() == 0 || size->getHeight() == 0) {
        return {};
    }
    std::shared_ptr<GWPrintImageDataParam> gwParam;
    Rect requested = trim ? *trim : Rect();
    ImageRotate rotate = draw_->getRotate();
    // For gallery wrap the band's trim and the frame data travel in gwParam, while the requested
    // rectangle and the rotation are replaced by the source crop and the gallery wrap rotation.
    // For other layouts gwParam stays null.
    if (layoutCategory_ == kCategoryGalleryWrap) {
        int offsetX = 0;
        int offsetY = 0;
        calc_->getSrcCropOffsetInDstTrim_px(band, &offsetX, &offsetY);
        bool first = true;
        bool second = true;
        calc_->isMainRectFrameBorderInCanvasBandRect(band, &first, &second);
        const auto drawParam = draw_->gwImageDataParam();
        // Must be built before requested is overwritten by the crop below, as it takes its width
        // and height from the destination trim.
        const ImageRect dstTrim{offsetX, offsetY, requested.getWidth(), requested.getHeight()};
        gwParam = std::make_shared<GWPrintImageDataParam>(
            drawParam ? drawParam->frameSideEffectType() : GWFrameSideEffectType{},
            drawParam ? drawParam->imageType() : GWImageType{},
            drawParam ? drawParam->originalMainRect_px() : ImageRect{},
            drawParam ? drawParam->originalBackRect_px() : ImageRect{},
            calc_->getDstOutsideLength_px(), dstTrim, draw_->getRotate(), first, second,
            printImageRectOf(calc_->dstWholeTrim_px()), printImageRectOf(calc_->dstMainRect_px()));
        int cropX = 0;
        int cropY = 0;
        const auto crop = calc_->getSrcCropRect_px(band, &cropX, &cropY);
        requested = crop ? *crop : Rect();
        rotate = gwImageRoot_.gwRotate();
    }
    // Tested only after the exits above, so without a creator a band with nothing to draw still
    // isn't an error.
    if (!creator_) {
        return {dp::ResultOperationFailed, nullptr};
    }
    auto image =
        creator_->createPrintImage(cacheSystem_, *id, itemID, *size, requested, *resolution_,
                                   getFilterID(), gwParam, bitDepth_, preProcessed_, rotate);
    if (!image) {
        return {dp::ResultOperationFailed, nullptr};
    }
    return {0, std::move(image)};
}

int32_t PrintImageRender::drawBandImage(common::IPrintRender& render, const RectDouble& band,
                                        const BandImage& made) const {
    // Covers both failure and nothing to draw: the render isn't touched and the result is passed
    // on.
    if (made.result != 0 || !made.image) {
        return made.result;
    }
    const RectDouble destination = calc_->getDstTrimImageDrawRect_gunit(band);
    const ImageRect& carried = made.image->sourceRect();
    // A zero source rectangle is handed over as a default RectValue rather than field by field.
    const common::RectValue<int32_t> source =
        carried.isZero()
            ? common::RectValue<int32_t>{}
            : common::RectValue<int32_t>{carried.left, carried.top, carried.width, carried.height};
    // The rotation here comes from the draw object for every layout; the gallery wrap rotation
    // goes only into createPrintImage. The temporary wrapper lives until drawImage returns, so a
    // render must not keep a reference to it.
    render.drawImage(destination.getValue(), source, draw_->getRotateValue(),
                     ImageDataWrapper(*made.image));
    return 0;
}

} // namespace qmk::model
