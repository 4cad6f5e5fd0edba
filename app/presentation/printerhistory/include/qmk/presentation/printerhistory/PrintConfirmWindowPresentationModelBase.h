// The generated part of the print confirmation window: the summary lines,
// the roll-paper and contrast-reproduction warnings, and the do-not-show-
// again box. Bound to no model.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"

#include <string>
#include <vector>

namespace qmk::view_model {

class PrintConfirmWindowPresentationModelBase : public WindowPresentationModel,
                                                public model::Observable,
                                                public model::Observer {
    QMK_PM_CLASS(PrintConfirmWindowPresentationModelBase, "PrintConfirmWindowPresentationModel")
    QMK_PM_PROPERTY(std::vector<std::string>, PrintInfoItems, )
    QMK_PM_PROPERTY(std::string, RollPaperWarningMessage, )
    QMK_PM_PROPERTY(std::string, CrpWarningMessage, )
    QMK_PM_PROPERTY(bool, IsNotShowPrintConfirmWindow, false)
    QMK_PM_FROM_VIEW_MODEL(IsNotShowPrintConfirmWindow)

public:
    explicit PrintConfirmWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    // The commands of the user interface.
    void ok() { onOk(); }
    void cancel() { onCancel(); }

    void recievePropertyChanged(model::PropertyId, model::Observable*, model::Observer*) override {}

protected:
    virtual void onOk() {}
    virtual void onCancel() {}
};

} // namespace qmk::view_model
