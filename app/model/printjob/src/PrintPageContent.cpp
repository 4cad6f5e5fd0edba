// PrintPageContent: the page's renders in z-order, replayed per band.
#include "qmk/printjob/PrintPageContent.h"

#include "dp/Result.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/image/PixelThreads.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/printjob/ImageRequestCalc.h"
#include "qmk/printjob/PrintImageRender.h"
#include "qmk/printjob/PrintLineRender.h"
#include "qmk/printjob/PrintRectRender.h"
#include "qmk/printjob/PrintTextRender.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace qmk::model {

namespace {

// Thousandths of a dot per inch to dots per inch, to the nearest.
uint32_t dotsPerInch(uint32_t thousandths) {
    // Adding half the divisor before the integer division does the rounding: 299500 gives 300 and
    // 299499 gives 299. Without it 599999 would come out as 599 instead of 600.
    return (thousandths + 500u) / 1000u;
}

} // namespace

// Keeps what the renders will be built from; the renders themselves are made in
// updateContentRenders(), so render() before that call has nothing to draw. resolution_ is an
// object of this page's own, since its values are in another unit than outputResolution's. A null
// preProcessedImages pointer becomes a null list.
PrintPageContent::PrintPageContent(
    unsigned long pageNumber, IDrawContentsCreator* creator,
    std::shared_ptr<common::AffineTransform> transform, BitDepth bitDepth,
    std::shared_ptr<ImageDataCreator> imageDataCreator, ImageCacheSystemID cacheSystem,
    std::shared_ptr<Resolution> outputResolution, TypeID layoutCategory,
    const IImageRootAccessor& imageRoot, const IGWImageRootAccessor& gwImageRoot,
    const std::shared_ptr<PrintPreProcessedImagesList>* preProcessedImages, bool drpAvailable)
    : creator_(creator)
    , transform_(std::move(transform))
    , bitDepth_(bitDepth)
    , imageDataCreator_(std::move(imageDataCreator))
    , cacheSystem_(cacheSystem)
    , resolution_(std::make_shared<Resolution>())
    , layoutCategory_(layoutCategory)
    , imageRoot_(imageRoot)
    , gwImageRoot_(gwImageRoot)
    , preProcessedImages_(preProcessedImages ? *preProcessedImages : nullptr)
    , drpAvailable_(drpAvailable) {
    // Without an output resolution, resolution_ keeps the values a new Resolution starts with.
    if (outputResolution) {
        resolution_->horizontal = dotsPerInch(outputResolution->horizontal);
        resolution_->vertical = dotsPerInch(outputResolution->vertical);
    }
    // The rectangle and text renders call the transform without a null check, so the identity
    // transform takes the place of a null one.
    if (!transform_) {
        transform_ = std::make_shared<common::AffineTransform>(
            1.0, 0.0, 0.0, 1.0, 0.0, 0.0, common::AffineTransformRotateType::Rotate0);
    }
    // Page numbers count from 1 here and from 0 in the creator: page 1 selects page 0. Page number
    // 0 leaves the creator on its current page; subtracting 1 from it would wrap round to the
    // largest unsigned long.
    if (creator_ != nullptr && pageNumber > 0) {
        creator_->setCurrentPage(pageNumber - 1);
    }
}

// Builds all four lists before touching renders_, so an exception from one of the create calls
// leaves the previous renders in place.
void PrintPageContent::updateContentRenders() {
    RenderList images = createImageRenders();
    RenderList rects = createRectRenders();
    RenderList lines = createLineRenders();
    RenderList texts = createTextRenders();
    renders_.clear();
    renders_.reserve(images.size() + rects.size() + lines.size() + texts.size());
    for (RenderList* part : {&images, &rects, &lines, &texts}) {
        renders_.insert(renders_.end(), part->begin(), part->end());
    }
    // render() walks the list from front to back, so a low z index is painted first and a higher
    // one covers it. A background with 5 thus ends up beneath an image with 10.
    std::sort(
        renders_.begin(), renders_.end(),
        [](const std::shared_ptr<IContentRender>& a, const std::shared_ptr<IContentRender>& b) {
            return a->getZIndex() < b->getZIndex();
        });
}

// Unlike its three siblings this method is not const: besides making the renders it counts the
// draws by fit and records the handles that clearImageHandle() releases.
PrintPageContent::RenderList PrintPageContent::createImageRenders() {
    RenderList result;
    if (creator_ == nullptr) {
        return result;
    }
    // The empty list means there are no earlier draws to take pixels over from.
    for (const auto& draw : creator_->createImageDrawContents({})) {
        if (!draw) {
            continue;
        }
        const auto id = draw->getImageID();
        ImageSize size;
        // A draw without an image, or whose image size cannot be had, gets no render. This check
        // stands before the counters and handles, so those cover just the draws that are rendered.
        if (!id || !imageRoot_.imageSize(*id, &size)) {
            continue;
        }
        const auto trim = draw->getOriginalSrcRect();
        if (draw->getIsInscribed()) {
            ++inscribedCount_;
        } else {
            ++circumscribedCount_;
        }
        // The ID and item are remembered as a pair, as releaseHandle() asks for both.
        imageHandles_.emplace_back(id, draw->getImageItemId());
        const bool zoom = draw->checkZoomScale(RenderingMode::Print);
        // The request calculation gets the full image size and the trim; a draw without a trim
        // passes an empty Rect.
        auto calc = ImageRequestCalc::create(draw, size, trim ? *trim : Rect(), transform_, zoom,
                                             resolution_);
        result.push_back(std::make_shared<PrintImageRender>(
            draw, std::move(calc), imageDataCreator_, bitDepth_, cacheSystem_, resolution_,
            layoutCategory_, gwImageRoot_, imageRoot_, drpAvailable_, preProcessedImages_));
    }
    return result;
}

// The rectangle, line and text renders share the page's one transform and record nothing in the
// page. Without a creator the list stays empty.
PrintPageContent::RenderList PrintPageContent::createRectRenders() const {
    RenderList result;
    if (creator_ != nullptr) {
        for (const auto& draw : creator_->createRectDrawContents()) {
            result.push_back(std::make_shared<PrintRectRender>(draw, transform_));
        }
    }
    return result;
}

PrintPageContent::RenderList PrintPageContent::createLineRenders() const {
    RenderList result;
    if (creator_ != nullptr) {
        for (const auto& draw : creator_->createLineDrawContents()) {
            result.push_back(std::make_shared<PrintLineRender>(draw, transform_));
        }
    }
    return result;
}

PrintPageContent::RenderList PrintPageContent::createTextRenders() const {
    RenderList result;
    if (creator_ != nullptr) {
        for (const auto& draw : creator_->createTextDrawContents()) {
            result.push_back(std::make_shared<PrintTextRender>(draw, transform_));
        }
    }
    return result;
}

// Returns 0 when the band is drawn or the page has no renders, ResultOperationFailed when a draw
// fails, and throws std::logic_error when the platform offers no printRenders. The empty page is
// handled first, so it does not need that service.
int32_t PrintPageContent::render(dp::print::Context& context, const RectDouble& band) const {
    if (renders_.empty()) {
        return 0;
    }
    const auto factory = common::platformServices().printRenders;
    if (!factory) {
        throw std::logic_error("platform service missing: printRenders");
    }
    const auto renderer = factory->create(context);
    // The band's print images are made at once on the pixel threads (the
    // renders of one image one after the other, in their order), then
    // everything is drawn in z-order as before: the page is the same at any
    // thread count.
    std::vector<const PrintImageRender*> images(renders_.size(), nullptr);
    // Maps an image's ID to the positions of its renders in renders_. Images 7, 9, 7 in z-order
    // give 7: {0, 2} and 9: {1}. Renders without an ID share the key -1.
    std::map<int, std::vector<std::size_t>> byImage;
    for (std::size_t i = 0; i < renders_.size(); ++i) {
        if (const auto* image = dynamic_cast<const PrintImageRender*>(renders_[i].get())) {
            images[i] = image;
            const auto id = image->imageID();
            byImage[id ? id->getId() : -1].push_back(i);
        }
    }
    // Sized in full beforehand: each thread then assigns to elements of its own groups and the
    // vector never moves, so no lock is needed here.
    std::vector<PrintImageRender::BandImage> made(renders_.size());
    if (byImage.size() > 1) {
        // The work is handed out as index ranges, which a map cannot look up directly. The
        // pointers stay valid because byImage is not changed any more.
        std::vector<const std::vector<std::size_t>*> groups;
        for (const auto& [id, indices] : byImage) {
            groups.push_back(&indices);
        }
        // One group stays within one thread, which keeps the order of its renders. The lambda
        // works on locals by reference and made is read right below, so the call must not return
        // before the last group is done.
        parallelRows(groups.size(), 1, [&](std::size_t first, std::size_t end) {
            for (std::size_t g = first; g < end; ++g) {
                for (const std::size_t i : *groups[g]) {
                    made[i] = images[i]->makeBandImage(band);
                }
            }
        });
    } else {
        for (const auto& [id, indices] : byImage) {
            for (const std::size_t i : indices) {
                made[i] = images[i]->makeBandImage(band);
            }
        }
    }
    // Drawing stays on the calling thread, as all renders share one renderer.
    for (std::size_t i = 0; i < renders_.size(); ++i) {
        const int32_t result = images[i] != nullptr
                                   ? images[i]->drawBandImage(*renderer, band, made[i])
                                   : renders_[i]->renderIfNeeded(*renderer, band);
        // The first failure ends the band; what was drawn before it is not undone, and its own
        // code is replaced by the general one.
        if (result != 0) {
            return dp::ResultOperationFailed;
        }
        // Drawn: its pixels are let go of now, as when each was made in turn.
        made[i] = {};
    }
    return 0;
}

// Releases the handles of one processing type. imageHandles_ is left as it is, so a further call
// can release another type.
void PrintPageContent::clearImageHandle(ImageProcessingType type) const {
    if (!imageDataCreator_) {
        return;
    }
    for (const auto& [id, item] : imageHandles_) {
        if (id) {
            imageDataCreator_->releaseHandle(*id, item, type);
        }
    }
}

} // namespace qmk::model
