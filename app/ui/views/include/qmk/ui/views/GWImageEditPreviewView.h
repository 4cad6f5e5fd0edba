// The gallery-wrap image edit window's preview: it draws what the window's
// view model (QMKGWImageEditWindowViewModel, taken once from the object
// controller at set-up) publishes, the image and the frames' editing-aid
// rectangles, in the order of their z indexes, inside a margin of 5 points
// on every side; it passes the mouse to the view model and shows the cursor
// it asks for. As in the trim preview, whose image drawing it uses, drawing
// is moved by (5, 5), the area announced as displayArea_gunit is the
// bounds' size less 10 in each direction, mouse positions are measured in
// the inset child view from its top-left corner, and a centred 48 × 48 busy
// indicator runs while the image is requested (status 1). Without a view
// model at set-up nothing is drawn or announced. Main thread only.
#pragma once

#include "qmk/ui/views/MQTPreviewView.h"

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace qmk::ui {

class KeyPathBinding;
class MQTEditPreviewMouse;
class MQTProgressAnimationImageView;
class MQTTimerScheduler;
class QMKGWImageEditWindowViewModel;
class QMKImageDrawViewModelBase;
class QMKObjectViewModel;
class QMKRectDrawDoubleViewModel;

class GWImageEditPreviewView : public MQTPreviewView {
public:
    static constexpr double kDrawAreaMargin = 5.0;

    enum ContentType : int { ImageContent = 0, AuxiliaryContent = 1 };
    struct DrawContent {
        int contentType;
        int32_t zIndex;
        std::shared_ptr<QMKObjectViewModel> object;
    };

    // The scheduler (the busy indicator's timers) must outlive the view.
    explicit GWImageEditPreviewView(QWidget* parent = nullptr,
                                    MQTTimerScheduler* scheduler = nullptr);
    ~GWImageEditPreviewView() override;

    // The controller whose content becomes windowVM at set-up (held weakly
    // until then).
    void setObjectController(const std::shared_ptr<QMKObjectViewModel>& controller);
    // The window's view model, fixed at set-up; null before or without one.
    const std::shared_ptr<QMKGWImageEditWindowViewModel>& windowVM() const { return windowVM_; }

    // The set-up, once: the cursors, the inset mouse view, windowVM, the
    // observations, the busy indicator, mouse tracking and the area announced.
    void awakeFromNib();
    // The display area written into windowVM's displayArea_gunit, the busy
    // indicator centred, the view marked for redisplay.
    void updateDrawArea();

    // The image, then the frames, sorted by z index (ascending, equal ones
    // kept in that order); empty without a view model.
    std::vector<DrawContent> sortedDrawContents() const;
    void drawImageWithViewModel(QPainter& painter,
                                const std::shared_ptr<QMKImageDrawViewModelBase>& item) const;
    void drawAuxiliaryWithViewModel(QPainter& painter,
                                    const std::shared_ptr<QMKRectDrawDoubleViewModel>& item) const;

    bool isDragging() const;
    MQTProgressAnimationImageView* progressView() const { return progressView_; }
    QWidget* mouseEventRectView() const { return mouseEventRectView_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void requestStatusChanged();
    void cursorTypeChanged();

    MQTTimerScheduler* scheduler_;
    std::weak_ptr<QMKObjectViewModel> objectController_;
    std::shared_ptr<QMKGWImageEditWindowViewModel> windowVM_;
    std::vector<std::unique_ptr<KeyPathBinding>> bindings_;
    std::unique_ptr<MQTEditPreviewMouse> mouse_;
    MQTProgressAnimationImageView* progressView_ = nullptr;
    QWidget* mouseEventRectView_ = nullptr;
    bool setUp_ = false;
};

} // namespace qmk::ui
