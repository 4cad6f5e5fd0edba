// The generated part of the select media type window: one row per paper
// source, the chosen row, and the three results the opener reads after the
// window closed (the source's id, its media type and its roll paper).
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printsettings/SelectMediaTypeWindowItemPresentationModel.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

using SelectMediaTypeWindowItems =
    std::vector<std::shared_ptr<SelectMediaTypeWindowItemPresentationModel>>;

class SelectMediaTypeWindowPresentationModelBase : public WindowPresentationModel,
                                                   public model::Observer {
    QMK_PM_CLASS(SelectMediaTypeWindowPresentationModelBase,
                 "SelectMediaTypeWindowPresentationModel")
    QMK_PM_PROPERTY(SelectMediaTypeWindowItems, Items)
    QMK_PM_FROM_VIEW_MODEL(Items)
    QMK_PM_PROPERTY(std::shared_ptr<SelectMediaTypeWindowItemPresentationModel>, SelectedItem)
    QMK_PM_FROM_VIEW_MODEL(SelectedItem)
    QMK_PM_CHILD_NO_VIEW(model::MediaTypeData, ResultMediaType)
    QMK_PM_PROPERTY_NO_VIEW(std::string, ResultInputBinId)
    QMK_PM_CHILD_NO_VIEW(model::RollPaperInfo, ResultRollPaperInfo)

public:
    explicit SelectMediaTypeWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    void ok() { onOk(); }
    void cancel() { onCancel(); }

protected:
    virtual void onOk() {}
    virtual void onCancel() {}
};

} // namespace qmk::view_model
