// The text settings area's controller: the header and footer fields'
// formatters take their length limits from the view model's
// "headerTextMaxLength" and "footerTextMaxLength", so that neither field
// takes more characters than the presentation model allows (a limit above
// what a formatter can hold is held at the formatter's largest, never
// turned into no limit). The settings panel's controller makes it; alone,
// create makes one with its view in the parent. Main thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/QMKTextSettingsAreaViewControllerBase.h"
#include "qmk/ui/views/MQTTextFormatter.h"

#include <QPointer>

#include <memory>
#include <string>

namespace qmk::ui {

class QMKTextSettingsAreaViewController : public QMKTextSettingsAreaViewControllerBase {
public:
    explicit QMKTextSettingsAreaViewController(std::string interfaceName = "TextSettingsArea");
    ~QMKTextSettingsAreaViewController() override;

    static std::shared_ptr<QMKTextSettingsAreaViewController>
    create(QWidget* parent, const std::shared_ptr<QMKTextSettingsAreaViewModel>& viewModel);

    MQTTextFormatter* headerTextFormatter() const { return headerTextFormatter_.data(); }
    MQTTextFormatter* footerTextFormatter() const { return footerTextFormatter_.data(); }

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    QPointer<MQTTextFormatter> headerTextFormatter_;
    QPointer<MQTTextFormatter> footerTextFormatter_;
    std::unique_ptr<KeyPathBinding> headerMaxLength_;
    std::unique_ptr<KeyPathBinding> footerMaxLength_;
};

} // namespace qmk::ui
