// The owner the edit windows hang from in these tests, as the preview's
// floating menu will be: one window property per window, so that setting one
// runs the window modally in the harness and returns once it has closed. It
// counts the windows that reported themselves closed.
#pragma once

#include "qmk/presentation/imageedittest/ImageEditOpenerBase.h"

#include <memory>

namespace qmk::view_model::imageedittest {

class ImageEditOpener : public ImageEditOpenerBase {
public:
    ImageEditOpener()
        : ImageEditOpenerBase(nullptr) {}

    static std::shared_ptr<ImageEditOpener> create() {
        return qmk::createInstance<ImageEditOpener, ImageEditOpenerBase>();
    }

    int closedTrimWindows = 0;
    int closedGwImageEditWindows = 0;

protected:
    void onCloseTrimSettingWindow() override {
        ++closedTrimWindows;
        ImageEditOpenerBase::onCloseTrimSettingWindow();
    }
    void onCloseGwImageEditWindow() override {
        ++closedGwImageEditWindows;
        ImageEditOpenerBase::onCloseGwImageEditWindow();
    }
};

} // namespace qmk::view_model::imageedittest
