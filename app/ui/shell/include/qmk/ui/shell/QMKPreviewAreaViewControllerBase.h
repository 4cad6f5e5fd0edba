// The generated part of the preview area's controller ("PreviewArea"): the
// first time its view loads, the information strip's controller
// ("PreviewInformationArea"), following the represented object's
// "informationArea", installed in the "informationAreaView" container when
// both exist. Main thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/QMKViewController.h"

#include <QObject>

#include <memory>

namespace qmk::ui {

class QMKPreviewAreaViewModel;

class QMKPreviewAreaViewControllerBase : public QObject, public QMKViewController {
public:
    QMKPreviewAreaViewControllerBase();
    ~QMKPreviewAreaViewControllerBase() override;

    bool isSetupDone() const { return isSetupDone_; }
    std::shared_ptr<QMKPreviewAreaViewModel> previewArea() const;
    const std::shared_ptr<QMKViewController>& informationAreaViewController() const {
        return informationAreaViewController_;
    }

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    std::shared_ptr<QMKViewController> informationAreaViewController_;
    KeyPathBinding informationArea_;
    bool isSetupDone_ = false;
};

} // namespace qmk::ui
