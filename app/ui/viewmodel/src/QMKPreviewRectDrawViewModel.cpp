/*
 * Gives preview rectangles the same information text as preview images, by refreshing the item
 * list and handing it to the image view model's formatter.
 */
#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModel.h"

#include "qmk/presentation/framework/ClipAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/ui/viewmodel/QMKClipAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPreviewRectDrawViewModelBase, QMKPreviewRectDrawViewModel)

std::string QMKPreviewRectDrawViewModel::displayItemsString() {
    updateInformationDisplayItems();
    // Sharing the formatter keeps separators and null-row handling identical for both kinds of
    // drawing.
    return QMKPreviewImageDrawViewModel::tooltipStringForItems(informationDisplayItems());
}

} // namespace qmk::ui
