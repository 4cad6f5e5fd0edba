// The presentation model of the print history's manager: only its bound
// manager (one presentation model per manager through convert); it follows
// nothing and publishes nothing to the user interface.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/userdata/PrintHistoryInfoManager.h"

#include <memory>

namespace qmk::view_model {

class PrintHistoryInfoManagerPresentationModel : public ObjectPresentationModel,
                                                 public model::Observer {
    QMK_PM_UNMIRRORED_CLASS(PrintHistoryInfoManagerPresentationModel)
    QMK_PM_MODEL(model::PrintHistoryInfoManager, PrintHistoryInfoManagerPresentationModel)

public:
    // Bound to no manager.
    static std::shared_ptr<PrintHistoryInfoManagerPresentationModel> create();
};

} // namespace qmk::view_model
