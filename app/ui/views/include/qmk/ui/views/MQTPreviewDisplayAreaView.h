// The host of the preview canvas in the main window: a scroll area over the
// canvas, on the background colour of the preview's view model. It watches
// the view model's keys and tells the canvas which of its lists to bring up
// to date (the transform or the draw area all of them; the canvas framed
// from the draw area, its size cut to whole points), then restacks it; it
// reports the scroll area's bounds to the view model's display area (left,
// top, width, height, one set each) whenever the scroll area's frame
// changes; plain presses and every release on the canvas or around it
// become mouseClick and mouseUp, and a release takes the keyboard focus
// from an edited field. Drags over the canvas and drops on it go to the view
// model as drag data (MQTDragEventData): the effects it answers decide the
// operation. Main thread only.
#pragma once

#include "qmk/ui/views/MQTFlippedView.h"

#include <QColor>

#include <memory>

class QScrollArea;

namespace qmk::ui {

class MQTKeyObserver;
class MQTPreviewDrawAreaView;
class MQTTimerScheduler;
class QMKPreviewAreaViewModel;

class MQTPreviewDisplayAreaView : public MQTFlippedView {
public:
    // The scroll area and the canvas in it. The scheduler must outlive the
    // view.
    explicit MQTPreviewDisplayAreaView(QWidget* parent = nullptr,
                                       MQTTimerScheduler* scheduler = nullptr);
    ~MQTPreviewDisplayAreaView() override;

    // The canvas gets the view model, the background its colour, and the
    // view observes its keys from now on (the previous one's no longer); the
    // canvas is framed and filled from the keys as they are.
    void setViewModel(const std::shared_ptr<QMKPreviewAreaViewModel>& viewModel);
    std::shared_ptr<QMKPreviewAreaViewModel> viewModel() const { return viewModel_.lock(); }

    MQTPreviewDrawAreaView* previewView() const { return previewView_; }
    QScrollArea* scrollView() const { return scrollView_; }

    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);

    // What a change of the key does (see the class comment).
    void observeKey(std::string_view key);
    // The scroll area's bounds into the view model's display area.
    void notifyDisplayAreaRectToModel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class DropHandler;

    std::weak_ptr<QMKPreviewAreaViewModel> viewModel_;
    QScrollArea* scrollView_;
    // The ring over the scroll area while it has the keyboard focus.
    QWidget* focusRing_ = nullptr;
    MQTPreviewDrawAreaView* previewView_;
    QColor backgroundColor_;
    std::unique_ptr<MQTKeyObserver> observer_;
    std::shared_ptr<DropHandler> dropHandler_;
};

} // namespace qmk::ui
