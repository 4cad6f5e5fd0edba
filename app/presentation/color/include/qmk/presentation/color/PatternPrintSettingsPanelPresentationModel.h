// The pattern print window's settings panel: whether the colour-balance
// direction can be chosen (only for the colour-balance pattern in a colour
// mode), the full paper-size change through the print setting's service
// once the user picked a paper, and the reset to the default paper and the
// pattern print defaults, which runs the paper-size change again when the
// reset changed the paper.
#pragma once

#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PatternPrintSettingsPanelPresentationModel
    : public PatternPrintSettingsPanelPresentationModelBase {
public:
    using PatternPrintSettingsPanelPresentationModelBase::
        PatternPrintSettingsPanelPresentationModelBase;

    static std::shared_ptr<PatternPrintSettingsPanelPresentationModel>
    create(VisualPresentationModel* parent);

protected:
    void onIsColorBalanceChanged() override;
    void onReset() override;
    void onSelectedPaperSize() override;
};

} // namespace qmk::view_model
