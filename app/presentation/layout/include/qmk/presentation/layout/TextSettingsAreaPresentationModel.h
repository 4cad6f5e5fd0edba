// The text settings area of the settings panel: the print-settings
// information, photo information, header and footer switches and texts, the
// edge header and footer run along (long edge, short edge) and the alignment
// of the photo information with it. Every user change goes to the text
// operation service; what the model accepted comes back through the mirrors.
// The header print-settings row shows exactly while the footer rows do not.
#pragma once

#include "qmk/presentation/layout/TextSettingsAreaPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class TextSettingsAreaPresentationModel : public TextSettingsAreaPresentationModelBase {
public:
    using TextSettingsAreaPresentationModelBase::TextSettingsAreaPresentationModelBase;

    static std::shared_ptr<TextSettingsAreaPresentationModel>
    create(VisualPresentationModel* parent);

    void initialize() override;

    // The name the design gives the user interface's member for the align flag.
    void setFromrViewModelIsAlignPhotoInfoWithHFPosition(bool value) {
        setFromViewModelIsAlignPhotoInfoWithHFPosition(value);
    }

protected:
    void onFooterSettingsVisibilityChanged() override;

    void setForObservableIsPrintPrintSettings(bool value, model::Observer*) override;
    void setForObservableIsPrintPhotoInfo(bool value, model::Observer*) override;
    void setForObservableIsPrintHeaderSettings(bool value, model::Observer*) override;
    void setForObservableIsPrintFooterSettings(bool value, model::Observer*) override;
    void setForObservableHeaderText(std::string value, model::Observer*) override;
    void setForObservableFooterText(std::string value, model::Observer*) override;
    void setForObservableCurrentHeaderFooterPositionIndex(model::HeaderFooterPositionID value,
                                                          model::Observer*) override;
    void setForObservableIsAlignPhotoInfoWithHFPosition(bool value, model::Observer*) override;
};

} // namespace qmk::view_model

namespace qmk::model {
// The observable the area follows the text settings as (the text settings
// model of the layout generation, an observable).
Observable& observableOf(ITextSettingModel& textSetting);
} // namespace qmk::model
