// The dialog in which the user takes over the paper loaded in the printer:
// one row per paper source with the media type and roll paper reported in
// it. OK on a row that can be chosen hands back its id, media type and roll
// paper; anything else hands back nothing. The window changes no model.
#pragma once

#include "qmk/presentation/printsettings/SelectMediaTypeWindowPresentationModelBase.h"
#include "qmk/printsettings/InputBin.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

class SelectMediaTypeWindowPresentationModel : public SelectMediaTypeWindowPresentationModelBase {
public:
    using SelectMediaTypeWindowPresentationModelBase::SelectMediaTypeWindowPresentationModelBase;

    // No rows.
    static std::shared_ptr<SelectMediaTypeWindowPresentationModel>
    create(VisualPresentationModel* owner);
    // One row per bin, in order; the first row that can be chosen selected
    // (else the first row).
    static std::shared_ptr<SelectMediaTypeWindowPresentationModel>
    create(VisualPresentationModel* owner,
           const std::vector<std::shared_ptr<model::InputBin>>& inputBins);

protected:
    bool onWindowClose() override;
    void onOk() override;
    void onCancel() override;

private:
    void clearResults();
};

} // namespace qmk::view_model
