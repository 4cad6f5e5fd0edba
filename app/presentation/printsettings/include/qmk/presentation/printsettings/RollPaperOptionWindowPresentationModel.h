// The roll paper options dialog: the menus filled from the copy's roll
// papers and cutting types, the paper-save button (on exactly when the
// paper save value is 0), and whether it closed through its OK command.
// Nothing is applied here; the opener applies the copy on success.
#pragma once

#include "qmk/presentation/printsettings/RollPaperOptionWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class RollPaperOptionWindowPresentationModel : public RollPaperOptionWindowPresentationModelBase {
public:
    using RollPaperOptionWindowPresentationModelBase::RollPaperOptionWindowPresentationModelBase;

    static std::shared_ptr<RollPaperOptionWindowPresentationModel>
    create(VisualPresentationModel* owner);

    bool getIsSettingSuccess() const { return isSettingSuccess_; }

    bool convertIsNoSpacesTopButton(dp::PaperSave value) const override;
    dp::PaperSave convertBackIsNoSpacesTopButton(bool on) const override;

protected:
    bool onWindowClose() override;
    void onCopyRollPaperOptionChanged() override;
    void onSetRollPaperOption() override;
    void onCancelRollPaperOption() override;
    // The copy's defaults become its current values.
    void onSetDefaultSetting() override;

private:
    bool isSettingSuccess_ = true;
};

} // namespace qmk::view_model
