// The tone-curve editor of the colour panel: draws the curve and the
// anchors its own view model (QMKToneCurveViewModel) publishes in view
// coordinates over the editor's background picture, hands the mouse and the
// keys to it, shows the cursor it asks for, mirrors its input and output,
// and keeps its anchors in step with an external anchor list (the panel's
// MQTToneCurveAnchorItemModel) in both directions without echo: items are
// matched to anchors by equal point first and by order second, so a moved
// anchor keeps its item. Widgets count from the top left, as the view
// model's display points do, so display points are drawn unchanged.
//
// The interface sets the artwork and the list, then calls awakeFromNib
// once the view has its size: the editing area is inset by half the normal
// anchor image plus one point (1 without an image) and is computed once.
// Main thread only.
#pragma once

#include "qmk/ui/viewmodel/QMKKeyEventData.h"
#include "qmk/ui/viewmodel/QMKMouseEventData.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEnterEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace qmk::ui {

class MQTToneCurveAnchorItem;
class MQTToneCurveAnchorItemModel;
class MQTToneCurveViewDelegate;
class QMKToneCurveViewModel;

class MQTToneCurveView : public QWidget {
public:
    explicit MQTToneCurveView(QWidget* parent = nullptr);
    ~MQTToneCurveView() override;

    // The set-up: the view model, its area, the observations, the input and
    // output mirror, the cursors, the items copied in and mouse tracking.
    // Runs once; later calls change nothing.
    virtual void awakeFromNib();

    const std::shared_ptr<MQTToneCurveAnchorItemModel>& itemsController() const {
        return itemsController_;
    }
    // Before or after the set-up; the items are copied in once both exist.
    void setItemsController(std::shared_ptr<MQTToneCurveAnchorItemModel> controller);

    QColor toneCurveColor;
    QImage normalPointImage;
    QImage hilightPointImage;
    QImage crossCursorImage;
    QPoint crossCursorHotSpot;
    QImage moveCursorImage;
    QPoint moveCursorHotSpot;
    QString itemXMemberName = QStringLiteral("x");
    QString itemYMemberName = QStringLiteral("y");
    // The editor's background picture, drawn over the whole view.
    QImage image;
    // Told of presses; not owned, must outlive the view or be cleared.
    MQTToneCurveViewDelegate* toneCurveDelegate = nullptr;
    // Told when input or output changed (the panel's fields follow them).
    std::function<void(int32_t)> inputChanged;
    std::function<void(int32_t)> outputChanged;
    // Told when the selected anchor changed (its index, -1 for none).
    std::function<void(int32_t)> selectionChanged;

    // The selected anchor's x and y, mirrored both ways with the view
    // model's input and output.
    int32_t input() const { return input_; }
    void setInput(int32_t value);
    int32_t output() const { return output_; }
    void setOutput(int32_t value);

    // Unchanged: widgets count from the top left.
    QPointF convertToDisplayPoint(const QPointF& point) const { return point; }
    // The view model (null before awakeFromNib).
    const std::shared_ptr<QMKToneCurveViewModel>& viewModel() const { return viewModel_; }

    // The list synchronisation.
    void updateInternalItems();
    void updateExternalItems();
    QPointF getPointWithExternalItem(const MQTToneCurveAnchorItem& item) const;
    void updateCursor();

    // The record of a key event: the platform's key code (the arrows 123 to
    // 126, Tab 48, Backspace 51, Delete 117, any other key 0xFFFF) and
    // modifier bits (Shift 1 << 17, Control 1 << 18, Alt 1 << 19, Ctrl as
    // Command 1 << 20).
    static QMKKeyEventData keyRecord(const QKeyEvent& event);

    // For the panel's fields: input and output back to the selected anchor.
    void correctInputAndOutputValues();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class KeyWatcher;
    void viewModelKeyChanged(std::string_view key);
    void arrangedObjectsChanged();
    void selectionIndexChanged();
    void listenToItems();
    // The first item whose point equals the anchor, taken out of items.
    std::shared_ptr<MQTToneCurveAnchorItem>
    takeExternalItem(std::vector<std::shared_ptr<MQTToneCurveAnchorItem>>& items,
                     const QPointF& anchor) const;
    QMKMouseEventData mouseRecord(const QMouseEvent& event) const;
    QMKMouseEventData positionRecord(const QPointF& position) const;
    void drawToneCurve(class QPainter& painter) const;
    void drawAnchors(class QPainter& painter) const;

    std::shared_ptr<QMKToneCurveViewModel> viewModel_;
    std::unique_ptr<KeyWatcher> watcher_;
    std::shared_ptr<MQTToneCurveAnchorItemModel> itemsController_;
    int itemsListener_ = 0;
    std::optional<QCursor> crossCursor_;
    std::optional<QCursor> moveCursor_;
    int32_t input_ = 0;
    int32_t output_ = 0;
    // The observations the synchronisation stops around its own writes.
    bool observingAnchors_ = true;
    bool observingSelectedAnchorIndex_ = true;
    bool observingArrangedObjects_ = true;
    bool observingSelectionIndex_ = true;
};

} // namespace qmk::ui
