// The print settings area's object controller: its content is the area's
// view model, and a change of "usingCRPState" or "usingDRPState" to off (0)
// or on (1) hands the state on as updateCRPSettings or updateDRPSettings;
// the mixed state (2) sends nothing. Lives as a child of the area's panel.
// Main thread only.
#pragma once

#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <QObject>

#include <memory>

namespace qmk::ui {

class QMKObjectViewModel;
class QMKPrintSettingsAreaViewModel;

class MQTPrintSettingsAreaObjectController : public QObject, public ViewModelObserver {
public:
    explicit MQTPrintSettingsAreaObjectController(QObject* parent = nullptr);
    ~MQTPrintSettingsAreaObjectController() override;

    // Only a print settings area's view model is observed.
    void setContent(const std::shared_ptr<QMKObjectViewModel>& content);
    std::shared_ptr<QMKPrintSettingsAreaViewModel> content() const { return content_.lock(); }

    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

private:
    void stopObserving();

    std::weak_ptr<QMKPrintSettingsAreaViewModel> content_;
    const QMKObjectViewModel* observed_ = nullptr;
    // A hand-on whose answer comes back as a change sends nothing again.
    bool handingOn_ = false;
};

} // namespace qmk::ui
