#include "DialogRowFunctions.h"

#include "DialogWidgets.h"

#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/ui/views/GWImageEditPreviewView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/MQTTextFormatter.h"
#include "qmk/ui/views/MQTTrimSettingPreviewView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace qmk::ui {

void DialogRowFunctions::nameLengthFollows(QWidget* control, const std::any& value) {
    const auto length = DialogWidgets::numberOf(value);
    for (QObject* child : control->children()) {
        if (auto* formatter = dynamic_cast<MQTTextFormatter*>(child)) {
            formatter->setMaxLength(length ? static_cast<uint8_t>(*length) : 0);
        }
    }
}

QWidget* DialogRowFunctions::trimPreview(QWidget* parent) {
    return new MQTTrimSettingPreviewView(parent);
}

QWidget* DialogRowFunctions::galleryWrapPreview(QWidget* parent) {
    return new GWImageEditPreviewView(parent);
}

QWidget* DialogRowFunctions::searchAnimation(QWidget* parent) {
    auto* busy = new MQTProgressAnimationImageView(parent);
    busy->setFixedSize(24, 24);
    return busy;
}

void DialogRowFunctions::animatedWhileSearching(QWidget* control, const std::any& value) {
    const bool* searching = std::any_cast<bool>(&value);
    auto* view = static_cast<MQTProgressAnimationImageView*>(control);
    if (searching && *searching) {
        view->start();
    } else {
        view->stop();
    }
}

QWidget* DialogRowFunctions::correctionTable(QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(56);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void DialogRowFunctions::shownWhileRunning(QWidget* control, const std::any& value) {
    const bool* running = std::any_cast<bool>(&value);
    auto* view = static_cast<MQTProgressAnimationImageView*>(control);
    view->setVisible(running && *running);
    if (running && *running) {
        view->start();
    } else {
        view->stop();
    }
}

QString DialogRowFunctions::qualityLevelText(int level) {
    return QString::fromStdString(view_model::enum_localize::convertPrintQualityToString(
        static_cast<dp::PrintQuality>(level)));
}

void DialogRowFunctions::defaultWhileFlagged(QWidget* control, const std::any& value) {
    const bool* flagged = std::any_cast<bool>(&value);
    static_cast<QPushButton*>(control)->setDefault(flagged && *flagged);
}

} // namespace qmk::ui
