// Switches the gallery-wrap preview between the whole view (mode 0) and the
// print view (mode 1) with two tab buttons whose tag (the "mqtTag"
// property) is their mode, in step both ways with the preview area's view
// model: a click marks its button and sets the mode; a mode the
// presentation model switches marks its button without a click. A tag that
// is neither mode marks neither button and leaves the mode alone. Lives as
// a child of the panel that holds it. Main thread only.
#pragma once

#include "qmk/ui/viewmodel/ViewModelObserver.h"
#include "qmk/ui/views/MQTTabButton.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>

class QAbstractButton;

namespace qmk::ui {

class QMKObjectViewModel;
class QMKPreviewAreaViewModel;

class GWPreviewTabBarController : public QObject, public ViewModelObserver {
public:
    explicit GWPreviewTabBarController(QObject* parent = nullptr);
    ~GWPreviewTabBarController() override;

    void setWholeTabButton(MQTTabButton* button);
    void setPrintTabButton(MQTTabButton* button);
    MQTTabButton* wholeTabButton() const { return wholeTabButton_.data(); }
    MQTTabButton* printTabButton() const { return printTabButton_.data(); }

    // The object controller's content: set up only for a preview area view
    // model (null, or any other, takes the old one away).
    void setContent(const std::shared_ptr<QMKObjectViewModel>& content);
    std::shared_ptr<QMKPreviewAreaViewModel> viewModel() const { return viewModel_.lock(); }

    int64_t gwPreviewMode() const;
    void setGwPreviewMode(int64_t mode);
    void updateState(int64_t mode);
    void tabButtonDidClick(QAbstractButton* sender);

    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

private:
    void connectButton(MQTTabButton* button);
    void stopObserving();

    QPointer<MQTTabButton> wholeTabButton_;
    QPointer<MQTTabButton> printTabButton_;
    std::weak_ptr<QMKPreviewAreaViewModel> viewModel_;
    const QMKObjectViewModel* observed_ = nullptr;
};

} // namespace qmk::ui
