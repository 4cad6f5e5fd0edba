// The presentation model of the print history's manager: only its bound
// manager (one presentation model per manager through convert); it follows
// nothing and publishes nothing to the user interface.
#pragma once

// The base is generated from PrintHistoryInfoManagerPresentationModel.pm.
#include "qmk/presentation/printerhistory/PrintHistoryInfoManagerPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PrintHistoryInfoManagerPresentationModel
    : public PrintHistoryInfoManagerPresentationModelBase {
public:
    // Bound to no manager.
    static std::shared_ptr<PrintHistoryInfoManagerPresentationModel> create();
};

} // namespace qmk::view_model
