// The opener the dialogs hang from in these tests, as the print settings
// area will be: one window property per dialog, so that setting one runs
// the dialog modally in the harness and returns when it has closed.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printsettings/CRPSettingWindowPresentationModel.h"
#include "qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeEditWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h"
#include "qmk/presentation/printsettings/RollPaperOptionWindowPresentationModel.h"
#include "qmk/presentation/printsettings/SelectMediaTypeWindowPresentationModel.h"

#include <memory>

namespace qmk::view_model::testing {

class DialogOpenerBase : public WindowPresentationModel,
                         public model::Observer,
                         public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(DialogOpenerBase, "DialogOpenerPresentationModel")
    QMK_PM_WINDOW_OWNER()
    QMK_PM_WINDOW(PaperSizeSettingWindowPresentationModel, PaperSizeSettingWindow)
    QMK_PM_WINDOW(PaperSizeEditWindowPresentationModel, PaperSizeEditWindow)
    QMK_PM_WINDOW(CustomPrintQualityWindowPresentationModel, CustomPrintQualityWindow)
    QMK_PM_WINDOW(SelectMediaTypeWindowPresentationModel, SelectMediaTypeWindow)
    QMK_PM_WINDOW(RollPaperOptionWindowPresentationModel, RollPaperOptionWindow)
    QMK_PM_WINDOW(CRPSettingWindowPresentationModel, CRPSettingWindow)

public:
    DialogOpenerBase()
        : WindowPresentationModel(nullptr) {}
};

QMK_PM_DEFINE_INLINE_CALLBACKS(DialogOpenerBase)

class DialogOpener : public DialogOpenerBase {
public:
    static std::shared_ptr<DialogOpener> create() {
        return qmk::createInstance<DialogOpener, DialogOpenerBase>();
    }
};

} // namespace qmk::view_model::testing
