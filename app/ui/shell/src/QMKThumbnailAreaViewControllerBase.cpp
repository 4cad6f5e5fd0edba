/*
 * Gives thumbnail area controllers the fixed interface name ThumbnailArea.
 */
#include "qmk/ui/shell/QMKThumbnailAreaViewControllerBase.h"

namespace qmk::ui {

QMKThumbnailAreaViewControllerBase::QMKThumbnailAreaViewControllerBase()
    : QMKViewController("ThumbnailArea") {}

} // namespace qmk::ui
