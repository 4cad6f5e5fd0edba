// One image of a printed page. Made at the page start, it runs the image's
// print pre-processing once (or takes an equal result made before for the
// page, or for the whole gallery-wrap print); for each band it asks the
// image pipeline for exactly the pixels the band needs (the destination
// trim, or the source crop of a gallery-wrap image) and draws them. Bands
// the image does not reach cost one rectangle test. Runs on the print
// thread.
#pragma once

#include "qmk/image/IGWImageRootAccessor.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/PrintPreProcessedImages.h"
#include "qmk/image/PrintPreProcessedImagesList.h"
#include "qmk/printjob/IContentRender.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/ImageRequestCalc.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class ImageDataCreator;

class PrintImageRender : public IContentRender {
public:
    // resolution in dots per inch; category 3 is gallery wrap. The
    // pre-processing runs here; its result joins preProcessedImages (when
    // given) for later renders of equal requests.
    PrintImageRender(std::shared_ptr<ImageDraw> draw, std::shared_ptr<ImageRequestCalc> calc,
                     std::shared_ptr<ImageDataCreator> creator, BitDepth bitDepth,
                     ImageCacheSystemID cacheSystem, std::shared_ptr<Resolution> resolution,
                     TypeID layoutCategory, const IGWImageRootAccessor& gwImageRoot,
                     const IImageRootAccessor& imageRoot, bool drpAvailable,
                     std::shared_ptr<PrintPreProcessedImagesList> preProcessedImages);

    int32_t getZIndex() const override;
    // 0 when drawn or when the band or a zero-sized image needs nothing;
    // 100005 without an image id or without print pixels from the pipeline.
    // The same as makeBandImage followed by drawBandImage.
    int32_t renderIfNeeded(common::IPrintRender& render, const RectDouble& band) const override;

    // The band's print pixels of the image, made apart from their drawing so
    // that the images of a page can be made at once: result 0 with no image
    // when the band needs none, 100005 as renderIfNeeded fails.
    struct BandImage {
        int32_t result = 0;
        std::shared_ptr<ImageData> image;
    };
    BandImage makeBandImage(const RectDouble& band) const;
    // Draws what makeBandImage made for the same band; its result.
    int32_t drawBandImage(common::IPrintRender& render, const RectDouble& band,
                          const BandImage& made) const;
    // The image drawn; may be null.
    std::shared_ptr<ImageID> imageID() const { return draw_->getImageID(); }

    // The current printer's application filter identifier; 0 without a
    // printer.
    static int32_t getFilterID();
    // The leading hexadecimal number of the text ("0x" accepted); 0 for an
    // empty text, one not starting with a hexadecimal digit, or a number
    // beyond a signed 32-bit value.
    static int32_t filterIDFromText(const std::string& text);

    // The pre-processing this render uses; may be empty (not null) when it
    // failed, null without a data creator or for a print image with a zero
    // side, which is never pre-processed.
    std::shared_ptr<PrintPreProcessedImages> preProcessedImages() const { return preProcessed_; }

private:
    void executePreProcess(const IImageRootAccessor& imageRoot,
                           std::shared_ptr<PrintPreProcessedImagesList> list, bool drpAvailable);

    std::shared_ptr<ImageDraw> draw_;
    std::shared_ptr<ImageRequestCalc> calc_;
    std::shared_ptr<ImageDataCreator> creator_;
    BitDepth bitDepth_;
    ImageCacheSystemID cacheSystem_;
    std::shared_ptr<Resolution> resolution_;
    TypeID layoutCategory_;
    const IGWImageRootAccessor& gwImageRoot_;
    std::shared_ptr<PrintPreProcessedImages> preProcessed_;
};

} // namespace qmk::model
