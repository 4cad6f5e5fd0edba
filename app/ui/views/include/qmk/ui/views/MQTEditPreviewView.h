// The base of the edit windows' previews (the trim window's and the
// gallery-wrap image edit window's): a drawing area inside a margin of 5
// points on every side, announced to the window's view model as the bounds'
// size less 10 in each direction; mouse positions measured in the inset
// child view from its top-left corner and passed on by the edit previews'
// mouse rule (MQTEditPreviewMouse) to the subclass's view model; a centred
// 48 × 48 busy indicator that runs while the image is requested (status 1).
// Its image drawing (an image fitted and turned into a destination) serves
// the other previews too. The subclass's set-up calls setUpEditPreview once
// and then announces the area. Main thread only.
#pragma once

#include "qmk/ui/viewmodel/QMKMouseEventData.h"
#include "qmk/ui/views/MQTEditPreviewMouse.h"
#include "qmk/ui/views/MQTPreviewView.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <memory>

class QPainter;

namespace qmk::ui {

class MQTProgressAnimationImageView;
class MQTTimerScheduler;
class QMKAffineTransformViewModel;
class QMKImageDrawViewModelBase;
class QMKObjectViewModel;
class QMKRectDoubleViewModel;

class MQTEditPreviewView : public MQTPreviewView {
public:
    // The margin between the bounds and the drawing area, on every side.
    static constexpr double kDrawAreaMargin = 5.0;

    ~MQTEditPreviewView() override;

    // The draw area written into the view model's rectangle
    // (drawAreaViewModel), the busy indicator centred, the view marked for
    // redisplay.
    void updateDrawArea();

    // Draws the image fitted (aspect kept, centred) and turned by the
    // quarter-turn index into the destination, through the transform
    // concatenated onto the painter's, copying it at alpha / 255 (the target
    // cleared first). An empty source is the whole image, otherwise the part
    // of it (top-down, as Qt's images count). respectFlipped false draws it
    // upside down, as into a view that counts from the bottom. Nothing is
    // drawn without an active painter, an image or a destination of some
    // size; the painter's state is left as it was.
    static void drawImagesWithImage(QPainter& painter, const QImage& image, const QRectF& source,
                                    const QRectF& destination, int32_t rotateType, uint32_t alpha,
                                    const QTransform& transform, bool respectFlipped);

    bool isDragging() const;
    MQTProgressAnimationImageView* progressView() const { return progressView_; }
    // The reference view of the mouse positions; null before the set-up.
    QWidget* mouseEventRectView() const { return mouseEventRectView_; }

protected:
    // The scheduler (the busy indicator's timers) must outlive the view.
    MQTEditPreviewView(QWidget* parent, MQTTimerScheduler* scheduler);

    // The shared part of the set-up: the cursors, the inset mouse view and
    // the busy indicator (hidden). False when the set-up ran already.
    bool setUpEditPreview();
    bool isSetUp() const { return setUp_; }

    // The view model's rectangle the draw area goes into; null without one.
    virtual std::shared_ptr<QMKRectDoubleViewModel> drawAreaViewModel() const = 0;
    // Where the mouse rule's commands go (sendMouseTo the window's view model).
    virtual void sendMouse(MQTEditPreviewMouse::Command command,
                           const QMKMouseEventData& record) = 0;
    // The command as the view model's call of the same name; nothing without
    // a view model.
    template <class ViewModel>
    static void sendMouseTo(ViewModel* viewModel, MQTEditPreviewMouse::Command command,
                            const QMKMouseEventData& record) {
        if (!viewModel) {
            return;
        }
        switch (command) {
        case MQTEditPreviewMouse::Command::Down:
            viewModel->mouseDown(record);
            break;
        case MQTEditPreviewMouse::Command::Drag:
            viewModel->mouseDrag(record);
            break;
        case MQTEditPreviewMouse::Command::Up:
            viewModel->mouseUp(record);
            break;
        case MQTEditPreviewMouse::Command::DragEnd:
            viewModel->mouseDragEnd(record);
            break;
        case MQTEditPreviewMouse::Command::Leave:
            viewModel->mouseLeave(record);
            break;
        }
    }

    // The busy indicator runs while the image item (an image draw, or none)
    // is requested; then the draw area is announced again.
    void imageRequestChanged(const std::shared_ptr<QMKObjectViewModel>& imageDraw);
    // The item's image fitted and turned into its destination through the
    // window's transform (none for the identity), at the item's alpha.
    static void drawImageItem(QPainter& painter, const QMKImageDrawViewModelBase& item,
                              const std::shared_ptr<QMKAffineTransformViewModel>& affine);

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    MQTTimerScheduler* scheduler_;
    std::unique_ptr<MQTEditPreviewMouse> mouse_;
    MQTProgressAnimationImageView* progressView_ = nullptr;
    QWidget* mouseEventRectView_ = nullptr;
    bool setUp_ = false;
};

} // namespace qmk::ui
