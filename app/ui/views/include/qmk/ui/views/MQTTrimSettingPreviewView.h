// The trim window's preview, an edit preview: it draws what the window's
// view model (QMKTrimSettingWindowViewModel, the object controller's content)
// publishes (the image, the trim rectangle's rectangles and lines) in the
// order of their z indexes, inside the edit previews' margin, passes the
// mouse to the view model and shows the cursor it asks for. Drawing is moved
// by (5, 5) and the area announced is drawArea_gunit. Every drop is refused.
// The interface sets the controller, then calls awakeFromNib. Main thread
// only.
#pragma once

#include "qmk/ui/views/MQTDropViewDelegate.h"
#include "qmk/ui/views/MQTEditPreviewView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace qmk::ui {

class KeyPathBinding;
class MQTTimerScheduler;
class QMKImageDrawViewModelBase;
class QMKLineDrawDoubleViewModel;
class QMKObjectViewModel;
class QMKRectDrawDoubleViewModel;
class QMKTrimSettingWindowViewModel;

class MQTTrimSettingPreviewView : public MQTEditPreviewView, public MQTDropViewDelegate {
public:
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

    // The set-up: the edit preview's, the observations, the draw area
    // announced and mouse tracking. Runs once.
    void awakeFromNib();

    // The image, then the rectangles, then the lines, sorted by z index
    // (ascending, equal ones kept in that order); nullopt without content.
    std::optional<std::vector<DrawContent>> sortedDrawContents() const;

    void drawImagesWithViewModel(QPainter& painter, const QMKImageDrawViewModelBase& item) const;
    void drawFrameWithViewModel(QPainter& painter, const QMKRectDrawDoubleViewModel& item) const;
    void drawLinesWithViewModel(QPainter& painter, const QMKLineDrawDoubleViewModel& item) const;

    // Every drop is refused.
    std::optional<Qt::DropAction> dropViewValidateDrop(MQTDropView& view,
                                                       QDragMoveEvent& drag) override;
    std::optional<bool> dropViewAcceptDrop(MQTDropView& view, QDropEvent& drop) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    std::shared_ptr<QMKRectDoubleViewModel> drawAreaViewModel() const override;
    void sendMouse(MQTEditPreviewMouse::Command command, const QMKMouseEventData& record) override;

private:
    void cursorTypeChanged();

    std::weak_ptr<QMKObjectViewModel> objectController_;
    std::vector<std::unique_ptr<KeyPathBinding>> bindings_;
};

} // namespace qmk::ui
