/*
 * Switches a tab widget's pages with two buttons, each carrying its page index as a property.
 * After a click the selected marks are set from the page then current, not from the button
 * clicked.
 */
#include "qmk/ui/shell/MQTTabController.h"

#include "qmk/ui/views/MQTTabButton.h"

#include <QTabWidget>

namespace qmk::ui {

MQTTabController::MQTTabController(QObject* parent)
    : QObject(parent) {}

// The ok test matters because toInt gives 0 for a missing property, which would pass for the first
// page.
int MQTTabController::tagOf(const QObject* sender) {
    if (!sender) {
        return -1;
    }
    bool ok = false;
    const int tag = sender->property(kTagProperty).toInt(&ok);
    return ok ? tag : -1;
}

void MQTTabController::connectButton(MQTTabButton* button) {
    if (button) {
        QObject::connect(button, &QAbstractButton::clicked, this,
                         [this, button] { selectTab(button); });
    }
}

void MQTTabController::setGeneralSettingsButton(MQTTabButton* button) {
    if (generalSettingsButton_) {
        QObject::disconnect(generalSettingsButton_.data(), nullptr, this, nullptr);
    }
    generalSettingsButton_ = button;
    connectButton(button);
}

void MQTTabController::setColorSettingsButton(MQTTabButton* button) {
    if (colorSettingsButton_) {
        QObject::disconnect(colorSettingsButton_.data(), nullptr, this, nullptr);
    }
    colorSettingsButton_ = button;
    connectButton(button);
}

void MQTTabController::selectTab(QAbstractButton* sender) {
    const int tag = tagOf(sender);
    if (tabView_ && tag >= 0 && tag < tabView_->count()) {
        tabView_->setCurrentIndex(tag);
    }
    updateTabView();
}

void MQTTabController::updateTabView() {
    // Every index but 0 marks the colour button, even the -1 of an empty tab widget; without a tab
    // widget the general button is marked.
    const bool general = !tabView_ || tabView_->currentIndex() == 0;
    if (generalSettingsButton_) {
        generalSettingsButton_->setSelected(general);
    }
    if (colorSettingsButton_) {
        colorSettingsButton_->setSelected(!general);
    }
}

} // namespace qmk::ui
