#include "qmk/presentation/printsettings/CRPSettingDataPresentationModel.h"

#include "qmk/common/ResourceManager.h"

namespace qmk::view_model {

std::shared_ptr<CRPSettingDataPresentationModel> CRPSettingDataPresentationModel::create() {
    return qmk::createInstance<CRPSettingDataPresentationModel,
                               CRPSettingDataPresentationModelBase>();
}

void CRPSettingDataPresentationModel::onCanDRPChanged() {
    const auto data = getModel();
    // Runs as the data is bound: the row takes its image's name too.
    setName(data ? data->getName() : std::string());
    const bool lumeq = data && data->canLUMEQ();
    setDrpTitle(model::ResourceManager::getString(lumeq ? "IDS_MAIN_LUMEQ"
                                                        : "IDS_MAIN_CRP_DEPTH_INFORMATION"));
}

} // namespace qmk::view_model
