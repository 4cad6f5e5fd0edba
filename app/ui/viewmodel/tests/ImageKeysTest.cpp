// Image keys: the platform image handle a presentation model holds passes on
// as it is; the core's image data goes through the conversion the user
// interface installs, and shows as no image without one.
#include "ProbeModels.h"

#include "qmk/image/ImageData.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKViewModelImages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using ImageKeyNames = std::vector<std::string>;
using ImageHandle = std::shared_ptr<view_model::OSImageData>;

class ImageKeys : public presentationtest::PresentationTest {
protected:
    void SetUp() override { probe::ProbeViewModel::installCallbacks(); }
    void TearDown() override { QMKViewModelImages::installConversion({}); }

    // A handle the tests compare and never open: the platform image lives
    // in the Qt adapter, out of this library's reach.
    ImageHandle makeHandle() {
        auto standIn = std::make_shared<int>(0);
        ImageHandle handle(standIn, reinterpret_cast<view_model::OSImageData*>(standIn.get()));
        return handle;
    }

    static std::shared_ptr<model::ImageData> makePicture() {
        return model::ImageData::paintImage(model::ImageDataSpec{}, model::ImageSize{2, 2},
                                            model::GWPaintColor::White);
    }
};

TEST_F(ImageKeys, APlatformImageOfThePresentationModelPassesAsItIs) {
    const auto pm = probe::ProbePresentationModel::create();
    const auto vm = QMKViewModelUtils::viewModelFrom<probe::ProbeViewModel>(pm);
    EXPECT_EQ(vm->icon(), nullptr);
    const ViewModelKey* key = vm->keys().find("icon");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->kind, KeyKind::Image);
    EXPECT_FALSE(vm->setValueForKey("icon", std::any(makeHandle())));

    probe::KeyRecorder recorder(*vm);
    const auto handle = makeHandle();
    pm->setIcon(handle);
    EXPECT_EQ(vm->icon(), handle);
    EXPECT_EQ(std::any_cast<ImageHandle>(vm->valueForKey("icon")), handle);
    pm->setIcon(nullptr);
    EXPECT_EQ(vm->icon(), nullptr);
    EXPECT_EQ(recorder.names(), (ImageKeyNames{"will icon", "did icon", "will icon", "did icon"}));
}

TEST_F(ImageKeys, ImageDataGoesThroughTheInstalledConversionAndIsNoImageWithoutOne) {
    const auto picture = makePicture();
    ASSERT_TRUE(picture);
    const auto pm = probe::ProbePresentationModel::create();
    pm->setPicture(picture);
    const auto vm = QMKViewModelUtils::viewModelFrom<probe::ProbeViewModel>(pm);
    EXPECT_EQ(vm->picture(), nullptr);

    const auto handle = makeHandle();
    std::vector<std::shared_ptr<model::ImageData>> converted;
    QMKViewModelImages::installConversion([&](const std::shared_ptr<model::ImageData>& image) {
        converted.push_back(image);
        return handle;
    });
    probe::KeyRecorder recorder(*vm);
    const auto other = makePicture();
    pm->setPicture(other);
    EXPECT_EQ(vm->picture(), handle);
    EXPECT_EQ(converted, (std::vector<std::shared_ptr<model::ImageData>>{other}));

    // No image is never handed to the conversion.
    pm->setPicture(nullptr);
    EXPECT_EQ(vm->picture(), nullptr);
    EXPECT_EQ(converted.size(), 1U);
    EXPECT_EQ(recorder.names(),
              (ImageKeyNames{"will picture", "did picture", "will picture", "did picture"}));
}

} // namespace
} // namespace qmk::ui
