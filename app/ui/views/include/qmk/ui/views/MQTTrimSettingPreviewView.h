// The trim window's preview: it draws what the window's view model
// (QMKTrimSettingWindowViewModel, the object controller's content) publishes
// (the image, the trim rectangle's rectangles and lines) in the order of
// their z indexes, inside a margin of 5 points on every side, passes the
// mouse to the view model and shows the cursor it asks for. The drawing area
// is the bounds less the margin: drawing is moved by (5, 5), the area
// announced as drawArea_gunit is the bounds' size less 10 in each direction,
// and mouse positions are measured in the inset child view from its top-left
// corner. A busy indicator (48 × 48) stays centred and runs while the image
// is requested (status 1). Every drop is refused. The class's image drawing
// (an image fitted and turned into a destination) serves the other edit
// previews too. The interface sets the controller, then calls awakeFromNib.
// Main thread only.
#pragma once

#include "qmk/ui/views/MQTDropViewDelegate.h"
#include "qmk/ui/views/MQTPreviewView.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace qmk::ui {

class KeyPathBinding;
class MQTEditPreviewMouse;
class MQTProgressAnimationImageView;
class MQTTimerScheduler;
class QMKImageDrawViewModelBase;
class QMKLineDrawDoubleViewModel;
class QMKObjectViewModel;
class QMKRectDrawDoubleViewModel;
class QMKTrimSettingWindowViewModel;

class MQTTrimSettingPreviewView : public MQTPreviewView, public MQTDropViewDelegate {
public:
    // The margin between the bounds and the drawing area, on every side.
    static constexpr double kDrawAreaMargin = 5.0;

    enum ContentType : int { ImageContent = 0, RectContent = 1, LineContent = 2 };
    // One entry of the drawing pass's list.
    struct DrawContent {
        int contentType;
        int32_t zIndex;
        std::shared_ptr<QMKObjectViewModel> object;
    };

    // The scheduler (the busy indicator's timers) must outlive the view;
    // tests hand in their own.
    explicit MQTTrimSettingPreviewView(QWidget* parent = nullptr,
                                       MQTTimerScheduler* scheduler = nullptr);
    ~MQTTrimSettingPreviewView() override;

    // The controller whose content is the trim window's view model, held
    // weakly.
    void setObjectController(const std::shared_ptr<QMKObjectViewModel>& controller);
    // The content as the trim window's view model; null without one.
    std::shared_ptr<QMKTrimSettingWindowViewModel> viewModel() const;

    // The set-up: the cursors, the inset mouse view, the busy indicator, the
    // observations, the draw area announced and mouse tracking. Runs once.
    void awakeFromNib();
    // The draw area written into the view model's drawArea_gunit, the busy
    // indicator centred, the view marked for redisplay.
    void updateDrawArea();

    // The image, then the rectangles, then the lines, sorted by z index
    // (ascending, equal ones kept in that order); nullopt without content.
    std::optional<std::vector<DrawContent>> sortedDrawContents() const;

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
    void drawImagesWithViewModel(QPainter& painter, const QMKImageDrawViewModelBase& item) const;
    void drawFrameWithViewModel(QPainter& painter, const QMKRectDrawDoubleViewModel& item) const;
    void drawLinesWithViewModel(QPainter& painter, const QMKLineDrawDoubleViewModel& item) const;

    bool isDragging() const;
    MQTProgressAnimationImageView* progressView() const { return progressView_; }
    // The reference view of the mouse positions; null before the set-up.
    QWidget* mouseEventRectView() const { return mouseEventRectView_; }

    // Every drop is refused.
    std::optional<Qt::DropAction> dropViewValidateDrop(MQTDropView& view,
                                                       QDragMoveEvent& drag) override;
    std::optional<bool> dropViewAcceptDrop(MQTDropView& view, QDropEvent& drop) override;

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
    std::vector<std::unique_ptr<KeyPathBinding>> bindings_;
    std::unique_ptr<MQTEditPreviewMouse> mouse_;
    MQTProgressAnimationImageView* progressView_ = nullptr;
    QWidget* mouseEventRectView_ = nullptr;
    bool setUp_ = false;
};

} // namespace qmk::ui
