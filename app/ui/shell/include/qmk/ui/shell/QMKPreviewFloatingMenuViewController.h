// The preview's floating menu beside the selected slot. Its view is a child
// of the canvas (configureConstraintForView), moved to the leading and top
// offsets whenever the view model's "drawRect" changes: the menu's right
// edge on the slot's right edge and its top on the slot's lower edge, then
// brought back into the visible part of the preview (the enclosing scroll
// area's visible origin with the view model's display area size) so that 24
// points stay free to its right and below it. The add-image-slot button
// follows "addImageSlotVisibility": 0 enabled and shown, 1 hidden with its
// room kept by a blank of its size, 2 hidden without room. The view takes
// the size its controls ask for, no wider than the visible part of the
// preview less the margin, and a new size is placed again. The preview's
// model-to-view transform (setTransform) goes on to the view model; a new
// one while the menu shows places it against its slot again.
// followPreviewArea binds both to a preview area's view model
// ("menuController.leftClickMenu", "affine_MtoV"), as the canvas's host does.
// An action the menu lacks goes to the next responder, set by whoever
// embeds the menu.
// Main thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/QMKPreviewFloatingMenuViewControllerBase.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace qmk::ui {

class QMKAffineTransformViewModel;
class QMKPreviewAreaViewModel;

class QMKPreviewFloatingMenuViewController : public QMKPreviewFloatingMenuViewControllerBase,
                                             public ViewModelObserver {
public:
    // The margin kept free to the right of and below the menu.
    static constexpr double kVisibleMargin = 24.0;

    QMKPreviewFloatingMenuViewController();
    ~QMKPreviewFloatingMenuViewController() override;

    std::shared_ptr<QMKAffineTransformViewModel> transform() const { return transform_; }
    void setTransform(std::shared_ptr<QMKAffineTransformViewModel> transform);

    // Makes the menu's view a child of the canvas at its top left.
    void configureConstraintForView(QWidget* canvas);
    // Follows the floating menu and the transform of the preview area.
    void followPreviewArea(const std::shared_ptr<QMKPreviewAreaViewModel>& previewArea);

    // 0, 1 or 2 as above; any other value changes neither button.
    void updateAddImageSlotButton(uint64_t visibility);
    // Recomputes the offsets from "drawRect" and moves the view there.
    void updatePlacement();
    // Gives the view the size its controls ask for, no wider than the
    // visible part of the preview less the margin.
    void fitToControls();
    // The maximum for a value above it, else the larger of value and minimum.
    static double getWithinRangeValue(double value, double minimum, double maximum);

    // The offsets the view was moved to last.
    double leadingOffset() const { return leading_; }
    double topOffset() const { return top_; }

    bool performAction(std::string_view name) override;
    void setNextResponder(std::function<bool(std::string_view action)> responder) {
        nextResponder_ = std::move(responder);
    }

    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    void stopObserving();
    // The width of the preview's visible part, 0 while unknown.
    double visibleWidth() const;

    std::shared_ptr<QMKAffineTransformViewModel> transform_;
    std::weak_ptr<QMKObjectViewModel> observed_;
    const QMKObjectViewModel* observedAddress_ = nullptr;
    QPointer<QWidget> canvas_;
    // Sizes the view to its controls and follows its size into the view model.
    QPointer<QObject> sizeWatch_;
    std::function<bool(std::string_view)> nextResponder_;
    KeyPathBinding menuBinding_;
    KeyPathBinding transformBinding_;
    double leading_ = 0.0;
    double top_ = 0.0;
};

} // namespace qmk::ui
