/*
 * Gives each gallery wrap its own newly created frame setting when initialize() runs.
 */
#include "qmk/gallerywrap/GalleryWrapBase.h"

#include "qmk/gallerywrap/GWFrameSetting.h"

namespace qmk::model {

QMK_DEFINE_CHILD(GalleryWrapBase, FrameSetting)

void GalleryWrapBase::initialize() {
    setFrameSetting(GWFrameSetting::create());
}

} // namespace qmk::model
