// The main window's binding to the images: the image root, whose flag of
// whether images may be added it reads, and the thumbnail list, which it
// follows and hands on; and its answers to their changes.

#include "qmk/presentation/mainwindow/MainWindowPresentationModelBase.h"

#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/presentation/framework/Observing.h"

namespace qmk::view_model {

void MainWindowPresentationModelBase::followImageRoot() {
    Observing::follow(imageRoot_, model_ ? model_->getImageRoot() : nullptr, this);
    const auto imageRoot = imageRoot_.lock();
    setForSelfCanAddImageFile(imageRoot && imageRoot->getCanAddImageFile());
}

void MainWindowPresentationModelBase::followThumbnail() {
    Observing::follow(thumbnail_, model_ ? model_->getThumbnail() : nullptr, this);
}

bool MainWindowPresentationModelBase::receiveImageChange(model::PropertyId id) {
    if (id == model::pid::MainModel_ImageRoot || id == model::pid::ImageRoot_CanAddImageFile) {
        if (model_) {
            if (id == model::pid::MainModel_ImageRoot) {
                Observing::follow(imageRoot_, model_->getImageRoot(), this);
            }
            const auto imageRoot = imageRoot_.lock();
            setForSelfCanAddImageFile(imageRoot && imageRoot->getCanAddImageFile());
            notifyCanAddImageFileChanged(nullptr);
            if (id == model::pid::MainModel_ImageRoot) {
                announce(model::pid::MainWindowPresentationModel_ImageRoot);
            }
        }
        return true;
    }
    if (id == model::pid::MainModel_Thumbnail) {
        if (model_) {
            followThumbnail();
            announce(model::pid::MainWindowPresentationModel_Thumbnail);
        }
        return true;
    }
    return false;
}

} // namespace qmk::view_model
