// The generated part of the custom print quality window: the qualities on
// offer and the index of the chosen one, with the OK and Cancel commands.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::view_model {

class CustomPrintQualityWindowPresentationModelBase : public WindowPresentationModel,
                                                      public model::Observer {
    QMK_PM_CLASS(CustomPrintQualityWindowPresentationModelBase,
                 "CustomPrintQualityWindowPresentationModel")
    QMK_PM_LIST(PrintQualityInfoPresentationModel, CustomPrintQualities)
    QMK_PM_FROM_VIEW_MODEL(CustomPrintQualities)
    QMK_PM_PROPERTY(int32_t, CurrentCustomPrintQualityIndex, -1)
    QMK_PM_FROM_VIEW_MODEL(CurrentCustomPrintQualityIndex)

public:
    explicit CustomPrintQualityWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    void oK() { onOK(); }
    void cancel() { onCancel(); }

protected:
    virtual void onOK() {}
    virtual void onCancel() {}
};

} // namespace qmk::view_model
