/*
 * Turns image data into platform images through one replaceable function. The result is null for a
 * null image or while no function is installed.
 */
#include "qmk/ui/viewmodel/QMKViewModelImages.h"

#include <utility>

namespace qmk::ui {

namespace {

// A function-local static is made on first use, so installing works even during static
// initialisation.
QMKViewModelImages::Conversion& installedImageConversion() {
    static QMKViewModelImages::Conversion conversion;
    return conversion;
}

} // namespace

void QMKViewModelImages::installConversion(Conversion conversion) {
    installedImageConversion() = std::move(conversion);
}

std::shared_ptr<view_model::OSImageData>
QMKViewModelImages::imageWithImageData(const std::shared_ptr<model::ImageData>& image) {
    const auto& conversion = installedImageConversion();
    if (!image || !conversion) {
        return nullptr;
    }
    return conversion(image);
}

} // namespace qmk::ui
