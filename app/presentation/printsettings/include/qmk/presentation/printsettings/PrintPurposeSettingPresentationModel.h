// One print purpose of the print settings lists, bound to a print-purpose
// record: its name, mirrored in both directions.
#pragma once

// The base is generated from PrintPurposeSettingPresentationModel.pm.
#include "qmk/presentation/printsettings/PrintPurposeSettingPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PrintPurposeSettingPresentationModel : public PrintPurposeSettingPresentationModelBase {
public:
    static std::shared_ptr<PrintPurposeSettingPresentationModel> create();
};

} // namespace qmk::view_model
