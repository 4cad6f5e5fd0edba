/*
 * Keeps the length limit of a typed data name equal to the represented object's
 * maxLengthOfSaveDataName value, through a formatter on the line edit.
 */
#include "qmk/ui/shell/QMKConfigurationInfoViewController.h"

#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/views/MQTTextFormatter.h"

#include <QLineEdit>

#include <cstdint>

namespace qmk::ui {

QMKConfigurationInfoViewController::QMKConfigurationInfoViewController()
    : maxLength_("maxLengthOfSaveDataName", [this](const std::any& value) {
        if (!dataNameFormatter_) {
            return;
        }
        const auto* length = std::any_cast<uint8_t>(&value);
        // Any value that is not a uint8_t, an empty one included, sets 0.
        dataNameFormatter_->setMaxLength(length ? *length : 0);
    }) {}

void QMKConfigurationInfoViewController::viewDidLoad() {
    QMKConfigurationInfoViewControllerBase::viewDidLoad();
    if (auto* field = UiFactory::outlet<QLineEdit>(view(), "dataNameField")) {
        dataNameFormatter_ = new MQTTextFormatter(field);
    }
    // Set after the formatter exists, as the callback drops values that arrive before it.
    maxLength_.setRoot(representedObject());
}

void QMKConfigurationInfoViewController::representedObjectDidChange() {
    maxLength_.setRoot(representedObject());
}

} // namespace qmk::ui
