#include "qmk/presentation/layout/LayoutSettingsAreaStateHandlerPresentationModel.h"

#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModel.h"
#include "qmk/presentation/layout/PositionTypePresentationModel.h"
#include "qmk/printsettings/InputBin.h"

namespace qmk::view_model {

std::shared_ptr<LayoutSettingsAreaStateHandlerPresentationModel>
LayoutSettingsAreaStateHandlerPresentationModel::create() {
    return qmk::createInstance<LayoutSettingsAreaStateHandlerPresentationModel,
                               LayoutSettingsAreaStateHandlerPresentationModelBase>();
}

void LayoutSettingsAreaStateHandlerPresentationModel::requestRefresh() {
    const auto category = getCurrentLayoutCategoryType();
    const auto positionType = getCurrentImagePositionType();
    const auto visibilities = getVisibilities();
    if (!category || !positionType || !visibilities) {
        return;
    }
    const auto inputBin = getCurrentInputBin();
    visibilities->refreshVisibilities(category->getTypeID(), positionType->getId(),
                                      getIsBorderlessLayout(), getHasRollPaper(),
                                      inputBin && inputBin->getIsRollPaper());
}

} // namespace qmk::view_model
