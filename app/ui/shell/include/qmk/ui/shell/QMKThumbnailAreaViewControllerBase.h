// The generated part of the thumbnail strip's controller ("ThumbnailArea"):
// the one-time set-up flag its first load sets.
#pragma once

#include "qmk/ui/shell/QMKViewController.h"

#include <QObject>

namespace qmk::ui {

class QMKThumbnailAreaViewControllerBase : public QObject, public QMKViewController {
public:
    QMKThumbnailAreaViewControllerBase();

    bool isSetupDone() const { return isSetupDone_; }

protected:
    void viewDidLoad() override { isSetupDone_ = true; }

private:
    bool isSetupDone_ = false;
};

} // namespace qmk::ui
