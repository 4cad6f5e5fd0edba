// The address entry window: edits a search setting of its own, which the
// search window copies in before it is shown and copies back after it
// closed unless it was cancelled. Register closes it whether or not the
// address is usable; cancel and the close box close it as cancelled.
#pragma once

#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PrinterIPInputWindowPresentationModel : public PrinterIPInputWindowPresentationModelBase {
public:
    using PrinterIPInputWindowPresentationModelBase::PrinterIPInputWindowPresentationModelBase;

    static std::shared_ptr<PrinterIPInputWindowPresentationModel>
    create(VisualPresentationModel* parent);

    // Makes and binds the window's own setting (automatic search at 0.0.0.0).
    void initialize() override;

    std::shared_ptr<model::SearchSetting> getSearchSetting() const { return ownSetting_; }
    bool getIsSettingCancel() const { return isSettingCancel_; }

protected:
    bool onWindowClose() override;
    void onCancelIP() override;
    void onRegisterIP() override;

private:
    std::shared_ptr<model::SearchSetting> ownSetting_;
    bool isSettingCancel_ = false;
};

} // namespace qmk::view_model
