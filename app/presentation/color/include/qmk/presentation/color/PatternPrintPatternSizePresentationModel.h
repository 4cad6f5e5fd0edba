// One pattern size that the pattern print settings offer, for the pattern
// print settings panel and the user interface: its shown name, both ways
// (the identifier is not shown). One per item through convert.
#pragma once

#include "qmk/layoutgen/PatternPrintItem.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class PatternPrintPatternSizePresentationModel : public ObjectPresentationModel,
                                                 public model::Observer {
    QMK_PM_SINGLE_CLASS(PatternPrintPatternSizePresentationModel,
                        "PatternPrintPatternSizePresentationModel")
    QMK_PM_MODEL(model::PatternPrintPatternSize, PatternPrintPatternSizePresentationModel)
    QMK_PM_BOUND(std::string, Name, PatternPrintPatternSize_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)

public:
    // An empty name, no item.
    static std::shared_ptr<PatternPrintPatternSizePresentationModel> create();
};

} // namespace qmk::view_model
