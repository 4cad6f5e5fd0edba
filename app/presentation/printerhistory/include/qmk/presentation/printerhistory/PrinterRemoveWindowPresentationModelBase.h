// The generated part of the printer removal window: the working list of
// printers and whether removing is offered. It is bound to no model and
// observes nothing: the marks reach it through the updateCanDelete command.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"

namespace qmk::view_model {

class PrinterRemoveWindowPresentationModelBase : public WindowPresentationModel,
                                                 public model::Observer {
    QMK_PM_CLASS(PrinterRemoveWindowPresentationModelBase, "PrinterRemoveWindowPresentationModel")
    QMK_PM_LIST(PrinterInfoPresentationModel, Printers)
    QMK_PM_FROM_VIEW_MODEL(Printers)
    QMK_PM_PROPERTY(bool, CanDelete, false)
    QMK_PM_FROM_VIEW_MODEL(CanDelete)

public:
    explicit PrinterRemoveWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    // The commands of the user interface.
    void removeItems() { onRemoveItems(); }
    void cancel() { onCancel(); }
    void ok() { onOk(); }
    void updateCanDelete() { onUpdateCanDelete(); }

    void recievePropertyChanged(model::PropertyId, model::Observable*, model::Observer*) override {}

protected:
    virtual void onRemoveItems() {}
    virtual void onCancel() {}
    virtual void onOk() {}
    virtual void onUpdateCanDelete() {}
};

} // namespace qmk::view_model
