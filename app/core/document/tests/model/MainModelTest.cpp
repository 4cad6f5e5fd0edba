// The main model: its checks, its sixteen children and the image pipeline's
// objects, the children's properties, two models over one image manager.
#include "MainModelFixture.h"

#include "qmk/core/layout/DragOperationInfo.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printjob/Render.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/IPrintHistoryAccessor.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/userdata/PrintHistory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace qmk::model::testing {
namespace {

// Keeps each reported id in order of arrival, so a test can compare the whole sequence and a
// repeated or unexpected notification shows up as a mismatch. The source and the observer
// arguments are ignored.
class PropertyRecorder : public Observer {
public:
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    // Nothing empties this list, so a check for silence has to come before the first change that
    // is expected to notify.
    std::vector<PropertyId> ids;
};

// The order of the two checks is part of what is tested: with both arguments null, the message
// alone tells which check ran first.
TEST_F(MainModelTest, RefusesAMissingImageManagerFirstThenAMissingEnvironment) {
    startApplication();
    // Turns the outcome of a creation into text, because both refusals throw the same exception
    // type and differ only in their message. A creation that succeeds gives "nothing thrown",
    // which matches neither expected text; an exception of another type is not caught here and
    // fails the test.
    const auto message = [](const std::function<void()>& create) {
        try {
            create();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(message([] {
                  MainModel::create(ImageCacheSystemID::Main, nullptr, nullptr, PrintMode::Normal,
                                    nullptr, nullptr);
              }),
              "imageManager is null");
    // The image manager must be non-null here, otherwise the first check would answer again and
    // the environment check would never be reached.
    EXPECT_EQ(message([this] {
                  MainModel::create(ImageCacheSystemID::Main, nullptr, nullptr, PrintMode::Normal,
                                    imageManager_, nullptr);
              }),
              "environment is null");
}

TEST_F(MainModelTest, HasEveryChildAccessorAndImageObjectAfterCreation) {
    const auto model = createModel();
    // Each entry records whether one getter gave a non-null result. The entries follow the order
    // of the calls, so the position of a false in a failure's output names the getter: a false at
    // index 2 means getPrinter.
    const std::vector<bool> children = {bool(model->getMediator()),
                                        bool(model->getEnvironment()),
                                        bool(model->getPrinter()),
                                        bool(model->getLayoutCategoryType()),
                                        bool(model->getPrinterMarks()),
                                        bool(model->getLayout()),
                                        bool(model->getDragOperationInfo()),
                                        bool(model->getFavorite()),
                                        bool(model->getPrintHistory()),
                                        bool(model->getColorManagement()),
                                        bool(model->getCorrectionSettings()),
                                        bool(model->getImageRoot()),
                                        bool(model->getThumbnail()),
                                        bool(model->getRender()),
                                        bool(model->getOtherSettingData()),
                                        bool(model->getPatternPrintSettings()),
                                        bool(model->getGalleryWrap()),
                                        bool(model->getOperationHistory()),
                                        bool(model->getImageManager()),
                                        bool(model->getImageDataCreator()),
                                        bool(model->getErrorHandler()),
                                        bool(model->getTextSettingManager()),
                                        bool(model->getSlotSizeSetting())};
    // The expected vector takes its length from the list above, so a getter added there needs no
    // change here.
    EXPECT_EQ(children, std::vector<bool>(children.size(), true));
    const std::vector<bool> accessors = {model->getPrinterAccessor() != nullptr,
                                         model->getPrintSettingAccessor() != nullptr,
                                         model->getLayoutAccessor() != nullptr,
                                         model->getLayoutCategoryAccessor() != nullptr,
                                         model->getPrintHistoryAccessor() != nullptr,
                                         model->getImageRootAccessor() != nullptr,
                                         model->getCorrectionSettingsAccessor() != nullptr,
                                         model->getColorManagementAccessor() != nullptr,
                                         model->getGalleryWrapAccessor() != nullptr};
    EXPECT_EQ(accessors, std::vector<bool>(accessors.size(), true));
    // The delegate is the one pointer expected to be null: nothing in this test has set one.
    EXPECT_EQ(model->getImageDataCreatorDelegate(), nullptr);
    EXPECT_FALSE(model->isBusy());
    EXPECT_EQ(model->getPrintMode(), PrintMode::Normal);
}

TEST_F(MainModelTest, AnEqualChildNotifiesNothingAndAnotherMovesTheModelsObserver) {
    const auto model = createModel();
    PropertyRecorder recorder;
    model->addObserver(&recorder);
    // Kept beyond the replacement below, because the old printer is asked afterwards whether the
    // model still observes it.
    const auto old = model->getPrinter();
    model->setPrinter(old);
    // Unlike the printer set again above, this is a newly created object. It must stay silent
    // because it equals the one the model already has.
    model->setDragOperationInfo(DragOperationInfo::create());
    EXPECT_TRUE(recorder.ids.empty());

    const auto other = Printer::create();
    model->setPrinter(other);
    // Comparing with a one-element vector also proves that the change is reported once and under
    // no second id.
    EXPECT_EQ(recorder.ids, std::vector<PropertyId>{pid::MainModel_Printer});
    // A model left on the old printer would go on receiving changes of a printer it no longer
    // uses.
    EXPECT_FALSE(old->hasObserver(model.get()));
    EXPECT_TRUE(other->hasObserver(model.get()));
    // The recorder is declared after the model and so is destroyed first; without this line the
    // model would be left with a pointer to a dead observer.
    model->removeObserver(&recorder);
}

// Both models live at the same time, so state shared by mistake would show up as equal pointers.
TEST_F(MainModelTest, TwoModelsOverOneImageManagerHaveTheirOwnChildrenAndCacheSystems) {
    const auto application = createModel(ImageCacheSystemID::Main);
    const auto patternPrint = createModel(ImageCacheSystemID::PatternPrint);
    EXPECT_EQ(application->getImageCacheSystemID(), ImageCacheSystemID::Main);
    EXPECT_EQ(patternPrint->getImageCacheSystemID(), ImageCacheSystemID::PatternPrint);
    // The id given at creation must reach the mediator as well, not just the model's own getter.
    EXPECT_EQ(patternPrint->getMediator()->getImageCacheSystemID(),
              ImageCacheSystemID::PatternPrint);
    // The manager and the environment are shared, so the same pointers are expected; the layout,
    // mediator and image data creator below belong to one model each and must differ.
    EXPECT_EQ(application->getImageManager(), patternPrint->getImageManager());
    EXPECT_EQ(application->getEnvironment(), patternPrint->getEnvironment());
    EXPECT_NE(application->getLayout(), patternPrint->getLayout());
    EXPECT_NE(application->getMediator(), patternPrint->getMediator());
    EXPECT_NE(application->getImageDataCreator(), patternPrint->getImageDataCreator());
}

} // namespace
} // namespace qmk::model::testing
