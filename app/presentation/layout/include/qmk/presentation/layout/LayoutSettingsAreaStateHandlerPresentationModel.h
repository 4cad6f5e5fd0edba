// Keeps the layout settings area's controls shown and enabled as the layout
// category, the area's slot position type, the printer's roll paper, the
// borderless layout and the current paper source say: every change of one of
// them re-evaluates the area's visibility object. A refresh waits until a
// category, a position type and a visibility object are known.
#pragma once

#include "qmk/presentation/layout/LayoutSettingsAreaStateHandlerPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class LayoutSettingsAreaStateHandlerPresentationModel
    : public LayoutSettingsAreaStateHandlerPresentationModelBase {
public:
    static std::shared_ptr<LayoutSettingsAreaStateHandlerPresentationModel> create();

    void requestRefresh();

protected:
    void onCurrentLayoutCategoryTypeChanged() override { requestRefresh(); }
    void onCurrentImagePositionTypeChanged() override { requestRefresh(); }
    void onHasRollPaperChanged() override { requestRefresh(); }
    void onIsBorderlessLayoutChanged() override { requestRefresh(); }
    void onCurrentInputBinChanged() override { requestRefresh(); }
};

} // namespace qmk::view_model
