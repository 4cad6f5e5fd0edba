// What the areas' tests on the started application share: the process's one
// QApplication (whichever suite runs first makes it) and the thumbnails'
// pictures as the user interface makes them (the program's view-model
// classes come from the view models' tests' ProgramViewModelClasses.h).
#pragma once

#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/platform/qt/QMKImageDataConverter.h"
#include "qmk/presentation/toolbar/IThumbnailImageSource.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QApplication>

#include <memory>
#include <string>

namespace qmk::ui::areatest {

inline QApplication& application() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *running;
    }
    static int argc = 1;
    static char name[] = "ui_shell_areas_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* made = new QApplication(argc, argv);
    return *made;
}

class Pictures : public view_model::IThumbnailImageSource {
public:
    std::shared_ptr<view_model::OSImageData>
    imageWithImageData(const std::shared_ptr<model::ImageData>& image) override {
        const QImage picture = platform::QMKImageDataConverter::imageWithImageData(image, false);
        return picture.isNull() ? nullptr
                                : std::make_shared<view_model::OSImageData>(
                                      std::make_unique<common::OSImageDataImpl>(picture));
    }
    std::shared_ptr<view_model::OSImageData> imageNamed(const std::string& name) override {
        return std::make_shared<view_model::OSImageData>(
            std::make_unique<common::OSImageDataImpl>(MQTNamedImage(QString::fromStdString(name))));
    }
};

} // namespace qmk::ui::areatest
