// The canvas of the main window's preview: one item view per drawing item of
// the preview's view model (images, editing-aid rectangles, texts,
// rectangles, lines, editing-aid lines, icons, progress indicators), framed
// from the items' units through the model-to-canvas transform or from canvas
// points, stacked by z index (highest in front) under a transparent event
// view that is always the topmost child; image and editing-aid views are
// reused while their items stay unchanged, editing-aid rectangles moved and
// restyled in place, the others rebuilt with their list. The item views are
// transparent to the pointer. While a drag runs with a button held the whole-canvas update is held
// back and the item views clip to their visible part.
//
// Input: every mouse event over the canvas becomes a record for the view
// model (moves and drags as mouseDrag, entering and leaving, each enter and
// leave only when the pointer itself crossed the canvas's edge); a plain press
// and every release go on to the host (the display area), which sends
// mouseClick and mouseUp; a right press, or a left press with Control (Qt's
// Meta), asks the view model through mouseClick and mouseUp whether to show
// the context menu and shows it. The cursor follows the view model's cursor
// number; the tool tip shows the information lines of the image or
// rectangle under the mouse, the one of the highest z index. The floating
// menu of the selected slot is the shell's (its controller places its view
// over the canvas). Main thread only.
#pragma once

#include "qmk/ui/viewmodel/QMKMouseEventData.h"
#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/views/MQTPreviewImageViewDelegate.h"
#include "qmk/ui/views/MQTPreviewView.h"

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenu;

namespace qmk::ui {

class MQTKeyObserver;
class MQTPreviewAuxiliariesLineView;
class MQTPreviewAuxiliariesView;
class MQTPreviewContentView;
class MQTPreviewIconView;
class MQTPreviewImageView;
class MQTPreviewLineView;
class MQTPreviewProgressView;
class MQTPreviewRectView;
class MQTPreviewTextView;
class MQTTimerScheduler;
class QMKLineDrawDoubleViewModel;
class QMKMenuItemViewModel;
class QMKPreviewAreaViewModel;
class QMKPreviewImageDrawViewModel;
class QMKRectDrawDoubleViewModel;

class MQTPreviewDrawAreaView : public MQTPreviewView, public MQTPreviewImageViewDelegate {
public:
    // One tool-tip area: where (canvas points), the item (an image or a
    // rectangle item) and its z index.
    struct TooltipArea {
        QRectF rect;
        std::shared_ptr<QMKObjectViewModel> object;
        int32_t zIndex = 0;
    };

    // The cursors loaded, every list empty, not dragging, the event view on
    // top. The scheduler (for the busy animations) must outlive the canvas.
    explicit MQTPreviewDrawAreaView(QWidget* parent = nullptr,
                                    MQTTimerScheduler* scheduler = nullptr);
    ~MQTPreviewDrawAreaView() override;

    // Held weakly; the host sets it.
    std::shared_ptr<QMKPreviewAreaViewModel> viewModel() const { return viewModel_.lock(); }
    void setViewModel(const std::shared_ptr<QMKPreviewAreaViewModel>& viewModel);

    // The frame the host gave, before it is taken to whole points.
    QRectF frameRect() const { return frameRect_; }
    void setFrameRect(const QRectF& frame);

    // ---- content ----
    // Held back while a drag runs with a button held; a drag whose button is
    // up ends here. Then every list in turn; the host restacks afterwards.
    void updateAllContents();
    void updatePreviewImages();
    void updateAuxiliaries();
    void updateTexts();
    void updateRects();
    void updateLines();
    void updateAuxiliaryLines();
    void updateIcons();
    void updateProgresses();
    // Every item view by z index (highest in front), the event view above
    // all; then the tool-tip areas afresh.
    void updateOrder();
    // The clip switch of every item view but the progress indicators.
    void setNeedClip(bool needClip);

    // A rectangle in the items' units as canvas points (the bounds of the
    // transformed rectangle), rounded halves away from zero on request; the
    // zero rectangle without a transform.
    QRectF convertRectFromMm(const QRectF& rect, bool needRound) const;
    // The frame of a line view: the line's bounds (whole-point lengths) grown
    // by the larger of 10 and the width across the line's direction.
    static QRectF lineViewRectFor(const QPointF& start, const QPointF& end, double lineWidth);
    static QRectF auxiliaryLineViewRectFor(const QMKLineDrawDoubleViewModel& item);

    void imageDidLoad(MQTPreviewImageView& view) override;

    bool isDragging() const { return dragging_; }
    QWidget* eventView() const { return eventView_; }
    const std::vector<MQTPreviewImageView*>& previewImages() const { return previewImages_; }
    const std::vector<MQTPreviewAuxiliariesView*>& auxiliaries() const { return auxiliaries_; }
    const std::vector<MQTPreviewTextView*>& texts() const { return texts_; }
    const std::vector<MQTPreviewRectView*>& rects() const { return rects_; }
    const std::vector<MQTPreviewLineView*>& lines() const { return lines_; }
    const std::vector<MQTPreviewAuxiliariesLineView*>& auxiliaryLines() const {
        return auxiliaryLines_;
    }
    const std::vector<MQTPreviewIconView*>& icons() const { return icons_; }
    const std::vector<MQTPreviewProgressView*>& progresses() const { return progresses_; }

    // ---- context menu ----
    // mouseClick and mouseUp with the record; the context menu when the view
    // model then asks for one (its request cleared), else null.
    std::unique_ptr<QMenu> menuForEvent(const QMKMouseEventData& event);
    // A menu of the entries: titles of types 1 to 17 from the texts, others
    // as the entries hold them; enabled and hidden as they say; children as
    // submenus. The chosen entry goes to executeMenuAction.
    std::unique_ptr<QMenu>
    menuForMenuList(const std::optional<std::vector<std::shared_ptr<QMKMenuItemViewModel>>>& list);
    // Hands the entry's type to the context menu's view model.
    void executeMenuAction(int32_t type);
    // The context menu shown last (null before the first).
    QMenu* contextMenu() const { return contextMenu_.get(); }

    // ---- tool tips ----
    // Not during a drag. The image items with an image (fitted to the image
    // when inscribed) and the rectangle items, highest z index first.
    void updateTooltipContentAreas();
    const std::vector<TooltipArea>& tooltipAreas() const { return tooltipAreas_; }
    // The first area that holds the point (left and top edges inclusive);
    // its rectangle into rect. Null, and rect left, for none.
    std::shared_ptr<QMKObjectViewModel> tooltipContentAtPoint(const QPointF& point,
                                                              QRectF* rect) const;
    void updateCurrentToolTipWithPoint(const QPointF& point);
    void removeCurrentToolTip();
    // The information lines of the item under the mouse; none without one.
    std::optional<std::string> stringForToolTip() const;
    // The registered tool-tip rectangle's tag, 0 for none.
    int currentToolTip() const { return currentToolTip_; }
    QRectF currentToolTipRect() const { return currentToolTipRect_; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Marks the canvas as rebuilding its views for as long as it lives: the
    // enters and leaves Qt sends meanwhile are the canvas's own.
    class ContentUpdate {
    public:
        explicit ContentUpdate(MQTPreviewDrawAreaView& canvas)
            : canvas_(canvas) {
            ++canvas_.contentUpdates_;
        }
        ~ContentUpdate() { --canvas_.contentUpdates_; }
        ContentUpdate(const ContentUpdate&) = delete;
        ContentUpdate& operator=(const ContentUpdate&) = delete;

    private:
        MQTPreviewDrawAreaView& canvas_;
    };

    // The pointer is over the canvas (or one of its children) and no other
    // window or popup holds it.
    bool pointerIsOver() const;
    template <class View> void removeAll(std::vector<View*>& views);
    void addItemView(MQTPreviewContentView* view);
    void showContextMenu(const QMKMouseEventData& record, const QPointF& globalPosition);
    void updateCursor();

    std::weak_ptr<QMKPreviewAreaViewModel> viewModel_;
    MQTTimerScheduler* scheduler_;
    QRectF frameRect_;
    std::vector<MQTPreviewImageView*> previewImages_;
    std::vector<MQTPreviewAuxiliariesView*> auxiliaries_;
    std::vector<MQTPreviewTextView*> texts_;
    std::vector<MQTPreviewRectView*> rects_;
    std::vector<MQTPreviewLineView*> lines_;
    std::vector<MQTPreviewAuxiliariesLineView*> auxiliaryLines_;
    std::vector<MQTPreviewIconView*> icons_;
    std::vector<MQTPreviewProgressView*> progresses_;
    std::optional<std::vector<std::shared_ptr<QMKPreviewImageDrawViewModel>>>
        lastPreviewImageContents_;
    bool dragging_ = false;
    // The pointer's last enter has had no leave yet.
    bool pointerInside_ = false;
    int contentUpdates_ = 0;
    QWidget* eventView_ = nullptr;
    std::vector<const MQTPreviewContentView*> registered_;
    std::vector<std::unique_ptr<MQTKeyObserver>> progressObservers_;
    std::unique_ptr<QMenu> contextMenu_;
    std::vector<TooltipArea> tooltipAreas_;
    std::shared_ptr<QMKObjectViewModel> contentUnderMouse_;
    int currentToolTip_ = 0;
    int nextToolTip_ = 0;
    QRectF currentToolTipRect_;
};

} // namespace qmk::ui
