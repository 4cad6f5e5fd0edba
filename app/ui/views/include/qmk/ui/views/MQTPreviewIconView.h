// The canvas's view of one icon item: the whole picture drawn into the
// view's bounds at the item's alpha, replacing what lies beneath, without
// antialiasing. Nothing without an item or a picture. Main thread only.
#pragma once

#include "qmk/ui/views/MQTPreviewContentView.h"

#include <QPixmap>

#include <memory>

namespace qmk::view_model {
class OSImageData;
}

namespace qmk::ui {

class QMKIconDrawViewModel;

class MQTPreviewIconView : public MQTPreviewContentView {
public:
    using MQTPreviewContentView::MQTPreviewContentView;

    const std::shared_ptr<QMKIconDrawViewModel>& viewModel() const { return viewModel_; }
    void setViewModel(std::shared_ptr<QMKIconDrawViewModel> viewModel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<QMKIconDrawViewModel> viewModel_;
    std::weak_ptr<view_model::OSImageData> pixmapSource_;
    QPixmap pixmap_;
};

} // namespace qmk::ui
