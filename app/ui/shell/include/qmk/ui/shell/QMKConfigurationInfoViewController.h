// The preferences' configuration page controller: the save-data name field
// ("dataNameField") takes at most the page view model's
// "maxLengthOfSaveDataName" characters (its formatter, dataNameFormatter,
// follows the key).
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/QMKConfigurationInfoViewControllerBase.h"
#include "qmk/ui/views/MQTTextFormatter.h"

#include <QPointer>

namespace qmk::ui {

class QMKConfigurationInfoViewController : public QMKConfigurationInfoViewControllerBase {
public:
    QMKConfigurationInfoViewController();

    MQTTextFormatter* dataNameFormatter() const { return dataNameFormatter_.data(); }

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    QPointer<MQTTextFormatter> dataNameFormatter_;
    KeyPathBinding maxLength_;
};

} // namespace qmk::ui
