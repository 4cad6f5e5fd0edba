// The canvas's view of one rectangle item: its bounds filled with the fill
// colour and outlined with the stroke colour at the item's width, the
// outline centred on the bounds' edge (its inner half shows). Main thread
// only.
#pragma once

#include "qmk/ui/views/MQTPreviewContentView.h"

#include <memory>

namespace qmk::ui {

class QMKPreviewRectDrawViewModel;

class MQTPreviewRectView : public MQTPreviewContentView {
public:
    using MQTPreviewContentView::MQTPreviewContentView;

    const std::shared_ptr<QMKPreviewRectDrawViewModel>& viewModel() const { return viewModel_; }
    void setViewModel(std::shared_ptr<QMKPreviewRectDrawViewModel> viewModel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<QMKPreviewRectDrawViewModel> viewModel_;
};

} // namespace qmk::ui
