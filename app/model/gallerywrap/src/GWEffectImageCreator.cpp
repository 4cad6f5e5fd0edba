// The side-image maker behind the gallery-wrap previews.
#include "qmk/gallerywrap/GWEffectImageCreator.h"

#include <mutex>

namespace qmk::model {

namespace {

std::mutex& makerMutex() {
    static std::mutex mutex;
    return mutex;
}

GWEffectImageCreator::PreviewImageMaker& previewMaker() {
    static GWEffectImageCreator::PreviewImageMaker maker;
    return maker;
}

GWEffectImageCreator::PrintImageMaker& printMaker() {
    static GWEffectImageCreator::PrintImageMaker maker;
    return maker;
}

} // namespace

std::shared_ptr<ImageData>
GWEffectImageCreator::createPreviewImage(const std::shared_ptr<ImageData>& image,
                                         const GWImageDataParam& param) {
    PreviewImageMaker maker;
    {
        const std::lock_guard lock(makerMutex());
        maker = previewMaker();
    }
    return maker ? maker(image, param) : image;
}

void GWEffectImageCreator::setPreviewImageMaker(PreviewImageMaker maker) {
    const std::lock_guard lock(makerMutex());
    previewMaker() = std::move(maker);
}

std::shared_ptr<ImageData>
GWEffectImageCreator::createPrintImage(const std::shared_ptr<ImageData>& image,
                                       const ImageSize& size, const GWPrintImageDataParam& param) {
    PrintImageMaker maker;
    {
        const std::lock_guard lock(makerMutex());
        maker = printMaker();
    }
    return maker ? maker(image, size, param) : image;
}

void GWEffectImageCreator::setPrintImageMaker(PrintImageMaker maker) {
    const std::lock_guard lock(makerMutex());
    printMaker() = std::move(maker);
}

} // namespace qmk::model
