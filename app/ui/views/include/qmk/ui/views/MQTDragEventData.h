// The drag data view model of a drag step as a view receives it, and the
// private payload a drag that starts in this process carries.
//
// The private payload (QMKDragEventDataViewModel::kPboardType) is taken only
// from a drag this process began (Qt names its source); from any other
// application, or when it does not decode, it counts as absent and the drag
// is one of files. Files are the local files of "text/uri-list". The drag
// operations map as they do on the desktop the design comes from: Qt's copy
// is 1, its move 16. Main thread only.
#pragma once

#include <QPointF>
#include <Qt>

#include <memory>

class QDropEvent;
class QMimeData;
class QObject;
class QWidget;

namespace qmk::ui {

class QMKDragEventDataViewModel;

class MQTDragEventData {
public:
    // A new view model for the drag: the decoded private payload when the
    // drag began in this process (its source set), else one with the local
    // files of the data; in both cases a new position, the point given.
    static std::shared_ptr<QMKDragEventDataViewModel>
    dragEventDataWithMimeData(const QMimeData* data, const QObject* source,
                              const QPointF& position);
    // The same for a drag event received by the widget, the position in the
    // view's coordinates.
    static std::shared_ptr<QMKDragEventDataViewModel>
    dragEventDataWithDraggingInfo(const QDropEvent& event, const QWidget& receiver,
                                  const QWidget& view);

    // New data holding the view model's payload under the private type.
    static QMimeData* mimeDataWithDragEventData(const QMKDragEventDataViewModel& data);

    // Effects (1 copy, 16 move) as Qt's actions and back.
    static Qt::DropActions dropActionsWithEffects(int32_t effects);
    static int32_t effectsWithDropActions(Qt::DropActions actions);
    // The one action of an effect the receiver chose: move before copy, none
    // for 0.
    static Qt::DropAction dropActionWithEffects(int32_t effects);
};

} // namespace qmk::ui
