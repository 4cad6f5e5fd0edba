// The canvas's view of one text item: the text laid out in the item's
// rectangle (turned for sideways text), at its angle, in its font, colour and
// alignment (1 centre, 2 right, any other left), wrapped at characters with
// the last visible line cut, drawn through the canvas's transform shifted by
// the view's position. Nothing without text, rectangle or font, or while the
// view is out of sight. Main thread only.
#pragma once

#include "qmk/ui/views/MQTPreviewContentView.h"

#include <QFont>

#include <memory>
#include <optional>

namespace qmk::ui {

class QMKAffineTransformViewModel;
class QMKPreviewTextDrawViewModel;

class MQTPreviewTextView : public MQTPreviewContentView {
public:
    using MQTPreviewContentView::MQTPreviewContentView;

    // The item's font: by family (bold and italic as the family has them,
    // the system font of the size for a family not installed), or by name
    // (none when no installed font has it).
    static std::optional<QFont> getFont(const QMKPreviewTextDrawViewModel& item);

    const std::shared_ptr<QMKPreviewTextDrawViewModel>& viewModel() const { return viewModel_; }
    void setViewModel(std::shared_ptr<QMKPreviewTextDrawViewModel> viewModel);
    const std::shared_ptr<QMKAffineTransformViewModel>& affine() const { return affine_; }
    void setAffine(std::shared_ptr<QMKAffineTransformViewModel> affine);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<QMKPreviewTextDrawViewModel> viewModel_;
    std::shared_ptr<QMKAffineTransformViewModel> affine_;
};

} // namespace qmk::ui
