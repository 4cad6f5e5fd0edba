// One parameter size (the correction step between neighbouring patterns) that the pattern print
// settings offer, for the pattern print settings panel and the user interface: its shown name, both
// ways (the identifier is not shown). One per item through convert.
#pragma once

#include "qmk/layoutgen/PatternPrintItem.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class PatternPrintParameterSizePresentationModel : public ObjectPresentationModel,
                                                   public model::Observer {
    QMK_PM_SINGLE_CLASS(PatternPrintParameterSizePresentationModel,
                        "PatternPrintParameterSizePresentationModel")
    QMK_PM_MODEL(model::PatternPrintParameterSize, PatternPrintParameterSizePresentationModel)
    QMK_PM_BOUND(std::string, Name, PatternPrintParameterSize_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)

public:
    // An empty name, no item.
    static std::shared_ptr<PatternPrintParameterSizePresentationModel> create();
};

} // namespace qmk::view_model
