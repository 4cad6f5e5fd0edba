// The main window's binding to the images: the image root, whose flag of
// whether images may be added it reads, and the thumbnail list, which it
// follows and hands on.

#include "qmk/presentation/mainwindow/MainWindowPresentationModelBase.h"

#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/presentation/framework/Observing.h"

namespace qmk::view_model {

void MainWindowPresentationModelBase::followImageRoot() {
    Observing::follow(imageRoot_, model_ ? model_->getImageRoot() : nullptr, this);
    readCanAddImageFile();
}

void MainWindowPresentationModelBase::readCanAddImageFile() {
    const auto imageRoot = imageRoot_.lock();
    setForSelfCanAddImageFile(imageRoot && imageRoot->getCanAddImageFile());
}

void MainWindowPresentationModelBase::followThumbnail() {
    Observing::follow(thumbnail_, model_ ? model_->getThumbnail() : nullptr, this);
}

} // namespace qmk::view_model
