// The gallery-wrap image edit window's preview, an edit preview: it draws
// what the window's view model (QMKGWImageEditWindowViewModel, taken once
// from the object controller at set-up) publishes, the image and the frames'
// editing-aid rectangles, in the order of their z indexes, inside the edit
// previews' margin; it passes the mouse to the view model and shows the
// cursor it asks for. Drawing is moved by (5, 5) and the area announced is
// displayArea_gunit. Without a view model at set-up nothing is drawn or
// announced. Main thread only.
#pragma once

#include "qmk/ui/views/MQTEditPreviewView.h"

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace qmk::ui {

class KeyPathBinding;
class MQTTimerScheduler;
class QMKGWImageEditWindowViewModel;
class QMKImageDrawViewModelBase;
class QMKObjectViewModel;
class QMKRectDrawDoubleViewModel;

class GWImageEditPreviewView : public MQTEditPreviewView {
public:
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

    // The set-up, once: the edit preview's, windowVM, the observations, mouse
    // tracking and the area announced.
    void awakeFromNib();

    // The image, then the frames, sorted by z index (ascending, equal ones
    // kept in that order); empty without a view model.
    std::vector<DrawContent> sortedDrawContents() const;
    void drawImageWithViewModel(QPainter& painter,
                                const std::shared_ptr<QMKImageDrawViewModelBase>& item) const;
    void drawAuxiliaryWithViewModel(QPainter& painter,
                                    const std::shared_ptr<QMKRectDrawDoubleViewModel>& item) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    std::shared_ptr<QMKRectDoubleViewModel> drawAreaViewModel() const override;
    void sendMouse(MQTEditPreviewMouse::Command command, const QMKMouseEventData& record) override;

private:
    void cursorTypeChanged();

    std::weak_ptr<QMKObjectViewModel> objectController_;
    std::shared_ptr<QMKGWImageEditWindowViewModel> windowVM_;
    std::vector<std::unique_ptr<KeyPathBinding>> bindings_;
};

} // namespace qmk::ui
