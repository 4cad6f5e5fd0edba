#include "qmk/ui/views/MQTDragEventData.h"

#include "qmk/presentation/toolbar/DragEventDataPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"

#include <QDropEvent>
#include <QMimeData>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {

namespace {

QString dragPrivateType() {
    return QString::fromUtf8(QMKDragEventDataViewModel::kPboardType.data(),
                             static_cast<qsizetype>(QMKDragEventDataViewModel::kPboardType.size()));
}

} // namespace

std::shared_ptr<QMKDragEventDataViewModel>
MQTDragEventData::dragEventDataWithMimeData(const QMimeData* data, const QObject* source,
                                            const QPointF& position) {
    std::shared_ptr<QMKDragEventDataViewModel> made;
    if (data && source && data->hasFormat(dragPrivateType())) {
        const QByteArray payload = data->data(dragPrivateType());
        made = QMKDragEventDataViewModel::decodePayload(
            std::string_view(payload.constData(), static_cast<size_t>(payload.size())));
    }
    if (!made) {
        made = QMKDragEventDataViewModel::create();
        std::vector<std::optional<std::string>> files;
        if (data && data->hasUrls()) {
            for (const QUrl& url : data->urls()) {
                if (url.isLocalFile()) {
                    files.emplace_back(url.toLocalFile().toStdString());
                }
            }
        }
        made->setFiles(files.empty() ? std::nullopt : std::make_optional(std::move(files)));
    }
    auto point = std::make_shared<QMKPointDoubleViewModel>();
    point->setX(position.x());
    point->setY(position.y());
    made->setPosition(point);
    return made;
}

std::shared_ptr<QMKDragEventDataViewModel>
MQTDragEventData::dragEventDataWithDraggingInfo(const QDropEvent& event, const QWidget& receiver,
                                                const QWidget& view) {
    const QPointF position = view.mapFromGlobal(receiver.mapToGlobal(event.position()));
    return dragEventDataWithMimeData(event.mimeData(), event.source(), position);
}

QMimeData* MQTDragEventData::mimeDataWithDragEventData(const QMKDragEventDataViewModel& data) {
    auto* mime = new QMimeData;
    mime->setData(dragPrivateType(), QByteArray::fromStdString(data.encodedPayload()));
    return mime;
}

Qt::DropActions MQTDragEventData::dropActionsWithEffects(int32_t effects) {
    Qt::DropActions actions = Qt::IgnoreAction;
    if (effects & view_model::kDragDropEffectsCopy) {
        actions |= Qt::CopyAction;
    }
    if (effects & view_model::kDragDropEffectsMove) {
        actions |= Qt::MoveAction;
    }
    return actions;
}

int32_t MQTDragEventData::effectsWithDropActions(Qt::DropActions actions) {
    int32_t effects = view_model::kDragDropEffectsNone;
    if (actions & Qt::CopyAction) {
        effects |= view_model::kDragDropEffectsCopy;
    }
    if (actions & Qt::MoveAction) {
        effects |= view_model::kDragDropEffectsMove;
    }
    return effects;
}

Qt::DropAction MQTDragEventData::dropActionWithEffects(int32_t effects) {
    if (effects & view_model::kDragDropEffectsMove) {
        return Qt::MoveAction;
    }
    if (effects & view_model::kDragDropEffectsCopy) {
        return Qt::CopyAction;
    }
    return Qt::IgnoreAction;
}

} // namespace qmk::ui
