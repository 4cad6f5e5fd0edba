// One paper source of the print settings lists, bound to an input bin: its
// identifier and name (both written back) and whether it holds roll paper
// (a read-only mirror). Only the name is told to the user interface.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/printsettings/InputBin.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class InputBinPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(InputBinPresentationModel, "InputBinPresentationModel")
    QMK_PM_MODEL(model::InputBin, InputBinPresentationModel)
    QMK_PM_BOUND_NO_VIEW(std::string, Id, InputBin_Id)
    QMK_PM_BOUND(std::string, Name, InputBin_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_MIRROR_NO_VIEW(bool, IsRollPaper, InputBin_IsRollPaper)

public:
    static std::shared_ptr<InputBinPresentationModel> create();
};

} // namespace qmk::view_model
