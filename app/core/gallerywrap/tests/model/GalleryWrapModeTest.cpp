// The gallery-wrap services over a started main model with imported JPEGs
// and the shipped image splits and frame sizes: choosing the wrapped image
// and its position, the frame-set size by side effect, the frame setting
// changes and when they re-fit the image, and the mode's start and stop
// through the mediator.
#include "HandingOverHost.h"
#include "JpegFixture.h"
#include "MainModelFixture.h"
#include "qmk/gallerywrap/GWFrameSideEffect.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/IMainMediatorDelegate.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/gallerywrap/GWFrameSettingOperationService.h"
#include "qmk/core/gallerywrap/GWFrameSettingUpdateService.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GWPreviewTypeUpdateService.h"
#include "qmk/core/gallerywrap/TargetImageUpdateService.h"
#include "qmk/core/layout/PagingService.h"
#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWFrameThickness.h"
#include "qmk/gallerywrap/GWFrameThicknessInfo.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/imagemodel/ThumbnailItem.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/Memento.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qmk::model::testing {
namespace {

// The real gallery wrap, with the answers of some frame setting changes
// replaced after the real change ran, and the default frame size recorded.
class AnsweringGalleryWrap : public IGalleryWrapModifier {
public:
    explicit AnsweringGalleryWrap(GalleryWrap& real)
        : real_(real) {}
    // While this is empty the real results pass through. Once set, it replaces the result of the
    // methods that go through answered, but not that of start, of changePreviewType or of the
    // default frame size.
    std::optional<MQTResult> answer;
    // Kept apart from answer because a split change can call both methods in a row, and a test
    // needs the first to be refused with one code and the second to answer with another.
    std::optional<MQTResult> defaultFrameSizeAnswer;
    int defaultFrameSizeCalls = 0;

    MQTResult start() override { return real_.start(); }
    void stop() override { real_.stop(); }
    void updateGalleryWrapByPrintSettingChanged() override {
        real_.updateGalleryWrapByPrintSettingChanged();
    }
    void updateGalleryWrapByLayoutCategoryChanged() override {
        real_.updateGalleryWrapByLayoutCategoryChanged();
    }
    void assignImageToFrameSet(const Size& size,
                               const std::shared_ptr<GWImageInfo>& image) override {
        real_.assignImageToFrameSet(size, image);
    }
    void changeCurrentFrame(int32_t frameNo) override { real_.changeCurrentFrame(frameNo); }
    MQTResult changeCurrentImageSplit(const std::shared_ptr<GWImageSplitInfo>& split,
                                      bool force) override {
        // The real change runs first, as the argument of answered. A test that is given a refusal
        // therefore still works on a model that has really changed.
        return answered(real_.changeCurrentImageSplit(split, force));
    }
    MQTResult changeCurrentFrameSize(const std::shared_ptr<GWFrameSizeInfo>& size) override {
        return answered(real_.changeCurrentFrameSize(size));
    }
    MQTResult changeCurrentFrameSizeToDefaultFrameSize() override {
        ++defaultFrameSizeCalls;
        const MQTResult result = real_.changeCurrentFrameSizeToDefaultFrameSize();
        // The real fallback runs here too, and then its own replacement answer applies if one is
        // set.
        return defaultFrameSizeAnswer.value_or(result);
    }
    std::string generateCustomFrameSizeId() override { return real_.generateCustomFrameSizeId(); }
    MQTResult updateCustomFrameSizes(const GWFrameSizeInfoList& sizes) override {
        return answered(real_.updateCustomFrameSizes(sizes));
    }
    MQTResult changeIsImageRotate90(bool rotate) override {
        return answered(real_.changeIsImageRotate90(rotate));
    }
    MQTResult
    changeCurrentFrameThickness(const std::shared_ptr<GWFrameThicknessInfo>& thickness) override {
        return answered(real_.changeCurrentFrameThickness(thickness));
    }
    MQTResult changeCurrentFrameThickness(int32_t thickness) override {
        return answered(real_.changeCurrentFrameThickness(thickness));
    }
    MQTResult changeIsUsingFoldingAmount(bool isUsing) override {
        return answered(real_.changeIsUsingFoldingAmount(isUsing));
    }
    MQTResult changeFoldingAmount(int32_t length) override {
        return answered(real_.changeFoldingAmount(length));
    }
    MQTResult
    changeCurrentFrameSideEffect(const std::shared_ptr<GWFrameSideEffectInfo>& effect) override {
        return answered(real_.changeCurrentFrameSideEffect(effect));
    }
    MQTResult changeHasFoldLine(bool hasFoldLine) override {
        return answered(real_.changeHasFoldLine(hasFoldLine));
    }
    MQTResult changePreviewType(GWPreviewType type) override {
        return real_.changePreviewType(type);
    }
    // This hands out the real modifier, so changes made through it bypass the replaced answers.
    IGWFrameSetModifier* getFrameSetModifier() override { return real_.getFrameSetModifier(); }
    MQTResult setDefaultFrameSettings() override {
        return answered(real_.setDefaultFrameSettings());
    }
    void changeCurrentPreviewType(GWPreviewType type) override {
        real_.changeCurrentPreviewType(type);
    }

private:
    MQTResult answered(MQTResult real) const { return answer.value_or(real); }
    // Not owned: the model that holds the real gallery wrap has to outlive this object.
    GalleryWrap& real_;
};

// The fixture for the mode's tests. A test usually takes a model from startInGalleryWrap, fetches
// services from its container and compares the image root and the frame set before and after a
// call. The static helpers read the state of a model and change nothing.
class GalleryWrapMode : public MainModelTest {
protected:
    void SetUp() override {
        MainModelTest::SetUp();
        // The loader and the printer are registered before the application starts, so the models
        // made later find both.
        ASSERT_TRUE(imageManager_->registerImageLoader(&loader_));
        registerRollPrinter("SN-A");
        startApplication();
    }
    void TearDown() override {
        // Image tasks still running are cancelled before the presets and the base fixture are
        // taken down, so that none of them works on state that is going away.
        for (const auto& model : models_) {
            model->cancelImageTaskAll();
        }
        // The presets are static and shared between models. Without the reset the lists loaded by
        // one test would still be there for the next.
        GWImageSplit::resetPresetImageSplitsForTesting();
        GWFrameSize::resetPresetFrameSizesForTesting();
        MainModelTest::TearDown();
    }

    // A started model with two imported JPEGs, in gallery wrap at the image
    // of that index (none for an index without an image).
    std::shared_ptr<MainModel> startInGalleryWrap(int imageIndex = 0) {
        // Each model's start-up takes the presets read before it.
        EXPECT_EQ(GWImageSplit::loadFromPresetImageSplitListFile(), MQTResult::Success);
        EXPECT_EQ(GWFrameSize::loadFromPresetFrameSizeListFile(), MQTResult::Success);
        auto model = createModel();
        model->initializeAtStartup();
        // Both files have the same content, so differences seen between image 0 and image 1 come
        // from the selection and not from the pictures.
        const std::vector<std::string> paths = {files_.writeFile("a.jpg", files_.plainJpeg()),
                                                files_.writeFile("b.jpg", files_.plainJpeg())};
        const auto mediator = model->getMediator();
        EXPECT_EQ(mediator->operateModel([&] {
            return model->getImageRoot()->importFiles(ImportFileData(paths, nullptr), 1, nullptr,
                                                      nullptr);
        }),
                  MQTResult::Success);
        EXPECT_EQ(model->getImageRoot()->mainImages().size(), 2u);
        // The category is set directly on the layout and the mode is then started by hand, so the
        // mediator is told that the category before was the standard one. An index such as -1,
        // which names no image, gives a mode without an image.
        mediator->operateModel([&] {
            model->getLayoutCategoryType()->setCurrentLayoutCategory(kCategoryGalleryWrap);
            // What the start-up favourite gives the frame setting.
            model->getGalleryWrap()->getFrameSetting()->setDefault();
            mediator->startGalleryWrap(kCategoryStandard, imageIndex, false);
            return MQTResult::Success;
        });
        return model;
    }
    // Ends the models made so far, for a case of a table to start afresh.
    void dropModels() {
        // Tasks are cancelled before the shared pointers are dropped. In the table tests the model
        // is a local of the loop body, so by the next round the fixture holds the remaining
        // reference and clearing the list lets the model go.
        for (const auto& model : models_) {
            model->cancelImageTaskAll();
        }
        models_.clear();
    }
    // The container hands out a service that the caller owns. Calling this twice gives two objects
    // that work on the same model, which is why tests can create one just for a single call.
    static std::unique_ptr<service::GWImageRootImageUpdateService> images(const MainModel& model) {
        return model.getMediator()->serviceContainer()->gwImageRootImageUpdateService();
    }
    static ImageID idAt(const MainModel& model, int index) {
        return model.getImageRoot()->imageID(index);
    }
    static std::shared_ptr<Image> imageAt(const MainModel& model, int index) {
        return model.getImageRoot()->getImage(idAt(model, index));
    }
    static double scaleOf(const MainModel& model) {
        // The -1.0 is a value no fitted scale has, so a read that wrote nothing would show up in
        // the expectations.
        double scale = -1.0;
        Point center;
        model.getImageRoot()->getFrameSetPosition(&scale, &center);
        return scale;
    }
    static Point centerOf(const MainModel& model) {
        double scale = -1.0;
        // Starting from (-1, -1) has the same purpose as the start value in scaleOf.
        Point center(-1, -1);
        model.getImageRoot()->getFrameSetPosition(&scale, &center);
        return center;
    }
    static std::shared_ptr<GWImageSplitInfo> splitWithParts(const MainModel& model, int parts) {
        for (const auto& split :
             model.getGalleryWrap()->getFrameSetting()->getImageSplit()->getImageSplits()) {
            // Rows times columns gives the number of parts, so a request for 2 is met by one row
            // of two or by two rows of one, whichever is listed first.
            if (split->getNumOfRows() * split->getNumOfColumns() == parts) {
                return split;
            }
        }
        // The failure is recorded but does not end the test, so the caller goes on with a null
        // split.
        ADD_FAILURE() << "no split of " << parts << " parts";
        return nullptr;
    }

    // Registered by address in SetUp, so it is a member and lives through TearDown.
    SingleConnectionProvider loader_;
    JpegFixture files_;
};

TEST_F(GalleryWrapMode, StartsAtTheImageWithItsDefaultPositionAndEveryPartPrinted) {
    const auto model = startInGalleryWrap();
    const auto image = imageAt(*model, 0);
    // These are assertions and not expectations, because the lines that follow dereference the
    // image and its information.
    ASSERT_TRUE(image && image->isGWTarget());
    const auto info = image->getGWImageInfo();
    ASSERT_TRUE(info);
    // The frame set has to share the very information object of the image, not an equal one.
    EXPECT_EQ(model->getGalleryWrap()->getFrameSetAccessor()->getImageInfo(), info);
    EXPECT_EQ(info->splitImageCount(), images(*model)->getImageSplitCount());
    // A newly chosen image has its parts marked for printing, so the number of marks equals the
    // number of parts.
    EXPECT_EQ(info->printTargetCount(), info->splitImageCount());
    // The small image is scaled up to cover the frame set, centred.
    EXPECT_GT(scaleOf(*model), 1.0);
    EXPECT_EQ(centerOf(*model).getX(), 8);
    EXPECT_EQ(centerOf(*model).getY(), 4);
    // Use counts are reset for the mode.
    EXPECT_EQ(model->getImageRoot()->getImageCount(idAt(*model, 1)), 0);
}

// Four things decide the outcome: whether the image was the target, whether a reposition is asked
// for, the centre set beforehand and the print mark taken away beforehand. The table varies the
// first two and states what happens to the others.
TEST_F(GalleryWrapMode, SelectingAnImageKeepsTheUsersPositionOnlyForTheTargetWithoutReposition) {
    struct Case {
        const char* name;
        int index;
        bool reposition;
        // Tells whether the centre (9, 5) set by the test survives the selection.
        bool keepsCenter;
        // Tells whether part 0, switched off before, stays off. A reposition resets the place of
        // the image but not the marks, as the second row shows.
        bool keepsPrintMarks;
    };
    const Case cases[] = {
        {"the target again", 0, false, true, true},
        {"the target, repositioned", 0, true, false, true},
        {"another image", 1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dropModels();
        const auto model = startInGalleryWrap();
        auto service = images(*model);
        const auto root = model->getImageRoot();
        // For the row with another image the mark has to be missing on image 1 while image 0 is
        // the target. So image 1 is chosen, loses the mark of part 0, and image 0 is chosen again.
        // The selection under test then has to switch that mark back on.
        if (c.index == 1) {
            // Image b was the target once, with a part left unprinted.
            service->selectCurrentImage(idAt(*model, 1), false);
            root->setPrintTargetToSplitImage(0, false);
            service->selectCurrentImage(idAt(*model, 0), false);
        } else {
            root->setPrintTargetToSplitImage(0, false);
        }
        // The start position is centred at (8, 4), so (9, 5) can be told apart from a default one.
        // The scale of 500 is far from a fitted one and has to be replaced even when the centre is
        // kept.
        service->changeFrameSetPosition(500.0, Point(9, 5));

        service->selectCurrentImage(idAt(*model, c.index), c.reposition);
        const auto image = imageAt(*model, c.index);
        ASSERT_TRUE(image->isGWTarget());
        // Both sides are booleans: the centre has to be (9, 5) exactly when the row says that it
        // is kept.
        EXPECT_EQ(centerOf(*model).getX() == 9 && centerOf(*model).getY() == 5, c.keepsCenter);
        const auto info = image->getGWImageInfo();
        // The mark was cleared before, so keeping the marks means that part 0 is not a print
        // target, hence the negation.
        EXPECT_EQ(info->isPrintTarget(0), !c.keepsPrintMarks);
        if (c.keepsCenter) {
            // Only the scale is re-fitted.
            EXPECT_NE(scaleOf(*model), 500.0);
        }
        // Whichever way the selection took, the frame set has to show the chosen image.
        EXPECT_EQ(model->getGalleryWrap()->getFrameSetAccessor()->getImageInfo(), info);
    }
}

TEST_F(GalleryWrapMode, AnImageTheStripMarkedInvalidLeavesTheFrameSetWithoutAnImage) {
    const auto model = startInGalleryWrap();
    // The file went away after the import; the thumbnail strip's load marks it.
    const auto image = imageAt(*model, 1);
    // The mark is set by hand, which gives the state of a failed load without removing the file.
    image->setIsInvalid(true);
    // An invalid image is still held by the image root, so this takes the path where the image is
    // found but marked, and the frame set is given a null image.
    EXPECT_NO_THROW(images(*model)->selectCurrentImage(idAt(*model, 1), false));
    EXPECT_EQ(model->getGalleryWrap()->getFrameSetAccessor()->getImageInfo(), nullptr);
    EXPECT_EQ(model->getGalleryWrap()->getCurrentImageID(), nullptr);

    // An id the image root does not hold does the same.
    images(*model)->selectCurrentImage(idAt(*model, 0), false);
    // Image 0 was chosen again just above, so the frame set had an image to lose and the null
    // expected below comes from this call. The default id is not valid, so the target is not
    // moved, and no image is found for it.
    EXPECT_NO_THROW(images(*model)->selectCurrentImage(ImageID(), false));
    EXPECT_EQ(model->getGalleryWrap()->getFrameSetAccessor()->getImageInfo(), nullptr);
}

// Goes through the side effects one after another on the same model and compares the size that the
// image has to cover with the two sizes the frame set offers.
TEST_F(GalleryWrapMode, TheFrameSetSizeIsTheFramesForFlatSidesAndTheOuterSizeForWrappedOnes) {
    const auto model = startInGalleryWrap();
    const auto gallery = model->getGalleryWrap();
    const auto effects = gallery->getFrameSetting()->getFrameSideEffect()->getFrameSideEffects();
    // Six effects match the six enumerators handled in getFrameSetSize_100mm. A new effect stops
    // the test here until its size has been decided.
    ASSERT_EQ(effects.size(), 6u);
    const auto frameSetting =
        model->getMediator()->serviceContainer()->gwFrameSettingUpdateService();
    for (const auto& effect : effects) {
        SCOPED_TRACE(static_cast<int>(effect->getType()));
        auto service = images(*model);
        ASSERT_EQ(frameSetting->changeCurrentFrameSideEffect(effect, *service), MQTResult::Success);
        const auto* frameSet = gallery->getFrameSetAccessor();
        const Size outer = frameSet->getOuterSize();
        const Size frames = frameSet->getFramesCircumscribedSize();
        // The two sizes must differ, otherwise the expectations below would hold whichever of them
        // was returned.
        ASSERT_GT(outer.getWidth(), frames.getWidth());
        // Image and BlurImage are the two effects that take the outer size. The remaining four,
        // mirrored or plain, take the size around the frames.
        const bool wrapped = effect->getType() == GWFrameSideEffectType::Image ||
                             effect->getType() == GWFrameSideEffectType::BlurImage;
        const Size expected = wrapped ? outer : frames;
        EXPECT_EQ(service->getFrameSetSize_100mm().getWidth(), expected.getWidth());
        EXPECT_EQ(service->getFrameSetSize_100mm().getHeight(), expected.getHeight());
    }
}

TEST_F(GalleryWrapMode, SplitPartsCountFromZeroAndFramesFromOne) {
    const auto model = startInGalleryWrap();
    auto service = images(*model);
    const auto frameSetting =
        model->getMediator()->serviceContainer()->gwFrameSettingUpdateService();
    // With two parts there is a second frame to move to.
    frameSetting->changeCurrentImageSplit(splitWithParts(*model, 2), *service);
    EXPECT_EQ(imageAt(*model, 0)->getGWImageInfo()->splitImageCount(), 2);
    const auto* frameSet = model->getGalleryWrap()->getFrameSetAccessor();
    // The second part comes first and the first part after it, so both calls have to move the
    // current frame. Had part 0 come first, frame 1 might simply have been current already.
    service->selectSplitImage(1);
    EXPECT_EQ(frameSet->getCurrentFrameNo(), 2);
    service->selectSplitImage(0);
    EXPECT_EQ(frameSet->getCurrentFrameNo(), 1);
}

TEST_F(GalleryWrapMode, RotatingTheImageTurnsItAndReFitsItsScale) {
    const auto model = startInGalleryWrap();
    const double before = scaleOf(*model);
    // From an unturned image, operation 0 leads to a rotation value of 1.
    images(*model)->rotateCurrentImage(0);
    EXPECT_EQ(model->getImageRoot()->gwRotate(), 1);
    // The wide image turned upright covers the upright frame set at a smaller scale.
    EXPECT_LT(scaleOf(*model), before);
    // Together with the check above, the new scale lies strictly between 1.0 and the earlier one,
    // so it was calculated again and still enlarges the image.
    EXPECT_GT(scaleOf(*model), 1.0);
}

// Each row makes a real change through a gallery wrap whose answer is fixed, and then looks at the
// scale to see whether a fit followed. This pins down which setters accept
// ImageSizeFrameNotAllowed and which want Success.
TEST_F(GalleryWrapMode, FrameSettingChangesReFitTheImageOnlyOnTheResultsThatAllowIt) {
    struct Case {
        const char* name;
        // The image service and the model are passed in because each row works on a model of its
        // own, which does not exist yet when the table is written.
        std::function<MQTResult(service::GWFrameSettingUpdateService&,
                                service::GWImageRootImageUpdateService&, MainModel&)>
            change;
        MQTResult answer;
        bool refits;
    };
    const auto sideEffect = [](service::GWFrameSettingUpdateService& s,
                               service::GWImageRootImageUpdateService& i, MainModel& m) {
        const auto effects =
            m.getGalleryWrap()->getFrameSetting()->getFrameSideEffect()->getFrameSideEffects();
        // The last effect in the list is taken; which one that is does not matter here, since the
        // answer is replaced.
        return s.changeCurrentFrameSideEffect(effects.back(), i);
    };
    const auto frameSize = [](service::GWFrameSettingUpdateService& s,
                              service::GWImageRootImageUpdateService& i, MainModel& m) {
        const auto sizes =
            m.getGalleryWrap()->getFrameSetting()->getFrameSize()->getPresetFrameSizes();
        return s.changeCurrentFrameSize(sizes.back(), i);
    };
    const auto foldLine = [](service::GWFrameSettingUpdateService& s,
                             service::GWImageRootImageUpdateService& i,
                             MainModel&) { return s.changeHasFoldLine(false, i); };
    const auto thickness = [](service::GWFrameSettingUpdateService& s,
                              service::GWImageRootImageUpdateService& i,
                              MainModel&) { return s.changeCurrentFrameThickness(2000, i); };
    // The same code, ImageSizeFrameNotAllowed, gives no fit for the side effect and the frame size
    // but does give one for the fold line and the thickness. The last row shows that a setter
    // accepting two results still does nothing after a third one.
    const Case cases[] = {
        {"side effect, 0", sideEffect, MQTResult::Success, true},
        {"side effect, 28", sideEffect, MQTResult::ImageSizeFrameNotAllowed, false},
        {"frame size, 0", frameSize, MQTResult::Success, true},
        {"frame size, 28", frameSize, MQTResult::ImageSizeFrameNotAllowed, false},
        {"fold line, 28", foldLine, MQTResult::ImageSizeFrameNotAllowed, true},
        {"thickness, 28", thickness, MQTResult::ImageSizeFrameNotAllowed, true},
        {"thickness, refused", thickness, MQTResult::Nothing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dropModels();
        const auto model = startInGalleryWrap();
        // The service is built by hand around the answering gallery wrap, because the one from the
        // container would use the real object. The image service does come from the container, so
        // the fit itself is real.
        AnsweringGalleryWrap gallery(*model->getGalleryWrap());
        gallery.answer = c.answer;
        service::GWFrameSettingUpdateService service(*model->getMediator(), gallery,
                                                     *model->getLayoutCategoryType());
        auto imageService = images(*model);
        // A scale far too small for the frame set: a re-fit raises it.
        imageService->changeFrameSetPosition(0.5, centerOf(*model));
        // The answer has to come back unchanged, whether or not a fit followed it.
        EXPECT_EQ(c.change(service, *imageService, *model), c.answer);
        // The scale was set to exactly 0.5 and nothing else in the row writes it, so the direct
        // comparison of doubles tells whether the fit ran.
        EXPECT_EQ(scaleOf(*model) != 0.5, c.refits);
    }
}

TEST_F(GalleryWrapMode, ASplitTheFrameSizeCannotKeepFallsBackToTheDefaultFrameSize) {
    const auto model = startInGalleryWrap();
    AnsweringGalleryWrap gallery(*model->getGalleryWrap());
    // The split change is answered with the code that triggers the fallback, and the fallback with
    // Nothing. The result expected below can therefore only be the answer of the fallback, since
    // the first answer was a different one.
    gallery.answer = MQTResult::ImageSizeFrameNotAllowed;
    gallery.defaultFrameSizeAnswer = MQTResult::Nothing;
    service::GWFrameSettingUpdateService service(*model->getMediator(), gallery,
                                                 *model->getLayoutCategoryType());
    auto imageService = images(*model);
    imageService->changeFrameSetPosition(0.5, centerOf(*model));
    EXPECT_EQ(service.changeCurrentImageSplit(splitWithParts(*model, 2), *imageService),
              MQTResult::Nothing);
    // One refused split leads to one fallback, without a further try.
    EXPECT_EQ(gallery.defaultFrameSizeCalls, 1);
    // Re-fitted and split whatever the fallback answered.
    EXPECT_NE(scaleOf(*model), 0.5);
    EXPECT_EQ(imageAt(*model, 0)->getGWImageInfo()->splitImageCount(), 2);
}

TEST_F(GalleryWrapMode, OutsideGalleryWrapAFrameSettingChangeAnswersZeroAndChangesNothing) {
    const auto model = startInGalleryWrap();
    // Only the category changes and the mode is not stopped, so the frame setting is still there
    // to be changed. What holds the change back is the category check in operateInGalleryWrap.
    model->getLayoutCategoryType()->setCurrentLayoutCategory(kCategoryStandard);
    const auto setting = model->getGalleryWrap()->getFrameSetting();
    // The fold line has to be on at first, otherwise finding it on at the end would prove nothing.
    ASSERT_TRUE(setting->hasFoldLine());
    const auto service = model->getMediator()->serviceContainer()->gwFrameSettingUpdateService();
    // Success here means that there was nothing to do, which the check after it confirms.
    EXPECT_EQ(service->changeHasFoldLine(false, *images(*model)), MQTResult::Success);
    EXPECT_TRUE(setting->hasFoldLine());
}

TEST_F(GalleryWrapMode, RestartingFromGalleryWrapReselectsTheImageTargetedBefore) {
    struct Case {
        const char* name;
        // The category the mode is said to be entered from. It is passed to the mediator as an
        // argument and need not match the real course of events.
        TypeID previous;
        bool reselect;
        // True in just one row: the earlier image comes back only when the mode is entered from
        // gallery wrap and reselecting is asked for as well.
        bool reselected;
    };
    const Case cases[] = {
        {"from gallery wrap, reselecting", kCategoryGalleryWrap, true, true},
        {"from gallery wrap, not reselecting", kCategoryGalleryWrap, false, false},
        {"from another category", kCategoryStandard, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dropModels();
        const auto model = startInGalleryWrap();
        // Image 1 is made the target, so an image shown afterwards cannot be mistaken for a plain
        // start at image 0.
        images(*model)->selectCurrentImage(idAt(*model, 1), false);
        // The index -1 names no image, so an image on the frame set can only stem from the
        // reselection.
        model->getMediator()->startGalleryWrap(c.previous, -1, c.reselect);
        const auto shown = model->getGalleryWrap()->getFrameSetAccessor()->getImageInfo();
        EXPECT_EQ(shown != nullptr, c.reselected);
        if (shown) {
            EXPECT_EQ(shown, imageAt(*model, 1)->getGWImageInfo());
        }
    }
}

// Walks one model through leaving, entering and staying, in that order. Each step starts from the
// state the one before left behind, so the steps cannot be reordered.
TEST_F(GalleryWrapMode, FavouritesEnterRestartAndLeaveTheMode) {
    const auto model = startInGalleryWrap();
    const auto favorite = model->getFavorite();
    const auto mediator = model->getMediator();
    // Null means either that there is no frame set or that the frame set has no image. Where the
    // difference matters, the frame set is checked separately.
    const auto shownImage = [&] {
        const auto frameSet = model->getGalleryWrap()->getFrameSetAccessor();
        return frameSet ? frameSet->getImageInfo() : nullptr;
    };
    const auto targets = [&] {
        int n = 0;
        for (const auto& image : model->getImageRoot()->mainImages()) {
            // The flag adds 0 or 1, so the sum is the number of targeted images.
            n += image->isGWTarget();
        }
        return n;
    };
    useDriverColorMode(*model);
    // The presentation names the thicknesses a favourite records.
    for (const auto& thickness :
         model->getGalleryWrap()->getFrameSetting()->getFrameThickness()->getFrameThicknesses()) {
        thickness->setDisplayName("Thickness " +
                                  std::to_string(static_cast<int>(thickness->getId())));
    }
    ASSERT_EQ(favorite->registerCurrentSetting("Wrap A"), MQTResult::Success);
    // The name is read right after the registration, while the new favourite is still the current
    // one. The second registration below makes another one current.
    const std::string wrapA = favorite->getCurrentFavorite()->getFileName();
    ASSERT_EQ(favorite->registerCurrentSetting("Wrap B"), MQTResult::Success);
    const std::string wrapB = favorite->getCurrentFavorite()->getFileName();
    ASSERT_NE(wrapA, wrapB);

    // Leaving: the printer default's standard layout stops the mode.
    ASSERT_EQ(mediator->changeCurrentFavorite(FavoriteTypePrinterDefault, ""), MQTResult::Success);
    EXPECT_EQ(model->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(), kCategoryStandard);
    // A missing frame set shows that the mode was really stopped, beyond the changed category.
    EXPECT_EQ(model->getGalleryWrap()->getFrameSetAccessor(), nullptr);
    EXPECT_EQ(targets(), 0);

    // Entering: the mode starts without an image.
    // Applied, or applied with a substitute for what the frame set cannot take.
    const auto applied = [](MQTResult result) {
        return result == MQTResult::Success || result == MQTResult::FavoriteSubstituted;
    };
    ASSERT_TRUE(applied(mediator->changeCurrentFavorite(FavoriteTypeRegistered, wrapA)));
    EXPECT_EQ(model->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(),
              kCategoryGalleryWrap);
    ASSERT_NE(model->getGalleryWrap()->getFrameSetAccessor(), nullptr);
    EXPECT_EQ(shownImage(), nullptr);
    // Leaving the mode cleared the targets, so there is no earlier image to choose when it is
    // entered again.
    EXPECT_EQ(targets(), 0);

    // Staying: the image targeted just before is chosen again.
    images(*model)->selectCurrentImage(idAt(*model, 1), false);
    ASSERT_EQ(shownImage(), imageAt(*model, 1)->getGWImageInfo());
    // The other favourite is applied here, so the current favourite changes while the category
    // stays gallery wrap.
    ASSERT_TRUE(applied(mediator->changeCurrentFavorite(FavoriteTypeRegistered, wrapB)));
    ASSERT_NE(shownImage(), nullptr);
    EXPECT_EQ(shownImage(), imageAt(*model, 1)->getGWImageInfo());
}

TEST_F(GalleryWrapMode, LeavingGalleryWrapWhileAFavouriteIsAppliedStopsTheMode) {
    const auto model = startInGalleryWrap();
    const auto mediator = model->getMediator();
    mediator->operateModel([&] {
        model->getLayoutCategoryType()->setCurrentLayoutCategory(kCategoryStandard);
        // The category is set and the notification is called by hand, in one operation, which
        // reproduces this one step without a complete favourite. The earlier category is the first
        // argument and the new one the second.
        mediator->onCurrentLayoutCategoryTypeChangedInApplyingFavorite(kCategoryGalleryWrap,
                                                                       kCategoryStandard);
        return MQTResult::Success;
    });
    EXPECT_EQ(model->getGalleryWrap()->getFrameSetAccessor(), nullptr);
    for (const auto& image : model->getImageRoot()->mainImages()) {
        // Stopping both clears the targets and releases the gallery-wrap information, so each
        // image is checked for the two of them.
        EXPECT_FALSE(image->isGWTarget());
        EXPECT_EQ(image->getGWImageInfo(), nullptr);
    }
}

} // namespace
} // namespace qmk::model::testing

namespace qmk::model::testing {
namespace {

TEST_F(GalleryWrapMode, PagingTurnsFramesToTheLastAndKeepsTheCategoryItWasMadeIn) {
    const auto model = startInGalleryWrap();
    const auto container = model->getMediator()->serviceContainer();
    // Two parts give two frames, the smallest number with a next page and an end.
    container->gwFrameSettingUpdateService()->changeCurrentImageSplit(splitWithParts(*model, 2),
                                                                      *images(*model));
    const auto paging = container->pagingService();
    // The paging service was made just before, while gallery wrap was current. The category is
    // changed only now, so pages that still turn frames show that the service goes by the category
    // it was made in.
    model->getLayoutCategoryType()->setCurrentLayoutCategory(kCategoryStandard);
    const auto* frameSet = model->getGalleryWrap()->getFrameSetAccessor();
    ASSERT_EQ(frameSet->getCurrentFrameNo(), 1);
    paging->gotoNextPage();
    EXPECT_EQ(frameSet->getCurrentFrameNo(), 2);
    paging->gotoNextPage();
    // The frame number stays at 2 instead of going on to 3 or back to 1.
    EXPECT_EQ(frameSet->getCurrentFrameNo(), 2) << "past the last frame";
    paging->gotoPreviousPage();
    EXPECT_EQ(frameSet->getCurrentFrameNo(), 1);
}

TEST_F(GalleryWrapMode, SwitchingThePreviewTypeLeavesTheFavouritesNotificationsAsFound) {
    // Both starting states are needed. From false the service switches the ignoring on and off
    // again; from true it must leave it alone. A service that simply ended with false would pass
    // the first round and fail the second.
    for (const bool ignoring : {false, true}) {
        SCOPED_TRACE(ignoring ? "already ignored" : "not ignored");
        dropModels();
        const auto model = startInGalleryWrap();
        const auto favorite = model->getFavorite();
        favorite->setIgnoreUpdateNotifications(ignoring);
        EXPECT_EQ(model->getMediator()
                      ->serviceContainer()
                      ->gwPreviewTypeUpdateService()
                      ->updatePreviewType(kGWPrintPreview),
                  MQTResult::Success);
        EXPECT_EQ(model->getGalleryWrap()->gwPreviewType(), kGWPrintPreview);
        // Checked after the switch has succeeded, so the flag is seen as a later caller would find
        // it.
        EXPECT_EQ(favorite->isIgnoringUpdateNotifications(), ignoring);
    }
}

TEST_F(GalleryWrapMode, ARefusedFrameSettingChangeIsAnsweredAndStillEmptiesTheUndoHistory) {
    const auto model = startInGalleryWrap();
    const auto& container = *model->getMediator()->serviceContainer();
    AnsweringGalleryWrap gallery(*model->getGalleryWrap());
    gallery.answer = MQTResult::Nothing;
    // The operation service owns its three services. The history and the image service come from
    // the container, while the update service is built around the answering gallery wrap to obtain
    // the refusal.
    application_service::GWFrameSettingOperationService operations(
        container.operationHistoryService(),
        std::make_unique<service::GWFrameSettingUpdateService>(*model->getMediator(), gallery,
                                                               *model->getLayoutCategoryType()),
        container.gwImageRootImageUpdateService());
    const auto history = model->getOperationHistory();
    // One entry is pushed first, so the size of 0 below shows that the history was emptied and had
    // not been empty from the start.
    history->push(std::make_unique<Memento>(nullptr));
    // The refusal has to reach the caller through the wrapper unchanged.
    EXPECT_EQ(operations.changeIsUsingFoldingAmount(true), MQTResult::Nothing);
    EXPECT_EQ(history->size(), 0u);
}

} // namespace
} // namespace qmk::model::testing

namespace qmk::model::testing {
namespace {

// Takes over only the start-up favourite, whose settings leave gallery wrap
// current.
class GalleryWrapStartUpFavorite : public IMainMediatorDelegate {
public:
    // The model is kept by reference and has to outlive the delegate.
    explicit GalleryWrapStartUpFavorite(MainModel& model)
        : model_(model) {}
    bool mainMediatorApplyFavoriteAtStartup(const MainMediator&, Layout&) override {
        model_.getLayoutCategoryType()->setCurrentLayoutCategory(kCategoryGalleryWrap);
        model_.getGalleryWrap()->getFrameSetting()->setDefault();
        // True reports that the start-up favourite has been dealt with here. The other hooks
        // answer false or null and so take nothing over.
        return true;
    }
    bool mainMediatorInitializeOtherSettingData(const MainMediator&, OtherSettingData&) override {
        return false;
    }
    bool mainMediatorInitializePatternPrintSettings(const MainMediator&,
                                                    PatternPrintSettings&) override {
        return false;
    }
    bool mainMediatorInitializeThumbnail(const MainMediator&, Thumbnail&) override { return false; }
    bool mainMediatorProhibitToChangeCurrentLayouCategory(const MainMediator&) override {
        return false;
    }
    bool mainMediatorProhibitToUseSlotSizeSettingsAtLaunch(const MainMediator&) override {
        return false;
    }
    bool mainMediatorInitializeFavoritePost(const MainMediator&, Favorite&) override {
        return false;
    }
    bool mainMediatorInitializeLastSlotSizeSetting(const MainMediator&) override { return false; }
    bool mainMediatorUpdateFavoriteOnModelRelation(const MainMediator&) override { return false; }
    bool mainMediatorUpdateColorManagementOnModelRelation(const MainMediator&) override {
        return false;
    }
    bool mainMediatorUpdateCorrectionSettingOnModelRelation(const MainMediator&) override {
        return false;
    }
    bool mainMediatorUpdateThumbnailOnModelRelation(const MainMediator&) override { return false; }
    bool mainMediatorUpdateOtherSettingOnModelRelation(const MainMediator&) override {
        return false;
    }
    bool mainMediatorUpdateTextSettingManagerOnModelRelation(const MainMediator&) override {
        return false;
    }
    IPrintMediatorDelegate* mainMediatorGetPrintMediatorDelegate(const MainMediator&) override {
        return nullptr;
    }
    service::IContainerDelegate* mainMediatorGetContainerDelegate(const MainMediator&) override {
        return nullptr;
    }

private:
    MainModel& model_;
};

TEST_F(GalleryWrapMode, AStartUpThatLeavesGalleryWrapCurrentStartsTheMode) {
    // The presets are loaded before the model is made, because its start-up takes them from there.
    ASSERT_EQ(GWImageSplit::loadFromPresetImageSplitListFile(), MQTResult::Success);
    ASSERT_EQ(GWFrameSize::loadFromPresetFrameSizeListFile(), MQTResult::Success);
    const auto model = createModel();
    GalleryWrapStartUpFavorite favorite(*model);
    model->getMediator()->setDelegate(&favorite);
    model->initializeAtStartup();
    // The delegate is a local of the test while the fixture also holds the model, so the pointer
    // is taken back before the delegate goes out of scope.
    model->getMediator()->setDelegate(nullptr);
    EXPECT_EQ(model->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(),
              kCategoryGalleryWrap);
    // The mode's frame set, without an image: no file was opened.
    ASSERT_NE(model->getGalleryWrap()->getFrameSetAccessor(), nullptr);
    // The frame set exists but has no image, so starting the mode does not depend on an image
    // being there.
    EXPECT_EQ(model->getGalleryWrap()->getFrameSetAccessor()->getImageInfo(), nullptr);
}

} // namespace
} // namespace qmk::model::testing

namespace qmk::model::testing {
namespace {

// Sends the same item through three states of one model: outside gallery wrap, in the whole
// preview and in the print preview. The order matters, because the first step has to find image 1
// not yet targeted and the second has to leave frame 1 current for the third.
TEST_F(GalleryWrapMode, AChosenThumbnailIsTheImageOrTheSplitPartByPreviewAndNothingOutside) {
    const auto model = startInGalleryWrap();
    const auto& container = *model->getMediator()->serviceContainer();
    container.gwFrameSettingUpdateService()->changeCurrentImageSplit(splitWithParts(*model, 2),
                                                                     *images(*model));
    const auto* frameSet = model->getGalleryWrap()->getFrameSetAccessor();
    // An item that stands for image b and, in the print preview, its second part.
    const auto item = ThumbnailItem::create(imageAt(*model, 1), nullptr);
    // The index 1 is the second part and so belongs to frame 2. In the whole preview it has to be
    // ignored.
    item->setSplitIndex(1);

    // Only the category is changed, so the frame set and the images are still there and just the
    // category check can stop the choice.
    model->getLayoutCategoryType()->setCurrentLayoutCategory(kCategoryStandard);
    container.targetImageUpdateService()->selectImage(*item);
    EXPECT_FALSE(imageAt(*model, 1)->isGWTarget()) << "outside gallery wrap";

    model->getLayoutCategoryType()->setCurrentLayoutCategory(kCategoryGalleryWrap);
    container.targetImageUpdateService()->selectImage(*item);
    EXPECT_TRUE(imageAt(*model, 1)->isGWTarget()) << "whole preview";
    // The item carries a split index, but the whole preview chooses by image, so the first frame
    // stays current.
    EXPECT_EQ(frameSet->getCurrentFrameNo(), 1);

    // The preview type is changed directly on the gallery wrap, without the service that also
    // looks after the favourite.
    model->getGalleryWrap()->changeCurrentPreviewType(kGWPrintPreview);
    container.targetImageUpdateService()->selectImage(*item);
    // Frame 2 is part 1 of the item. This also shows that the service asks for the preview type at
    // the moment of the choice.
    EXPECT_EQ(model->getGalleryWrap()->getFrameSetAccessor()->getCurrentFrameNo(), 2)
        << "print preview";
}

} // namespace
} // namespace qmk::model::testing

namespace qmk::model::testing {
namespace {

// A start-up by a launching host with three images, its current one the
// last, and a start-up favourite in gallery wrap.
struct HostLaunch {
    const char* name;
    LaunchAppType launch;
    // The index in the image root of the image that the mode has to start with.
    int expectedImage;
};

// The fixture for start-ups by another application. It differs from GalleryWrapMode in that the
// images come from the host and not from an import, and in that the launch type is the parameter
// of the test.
class GalleryWrapHostStartUp : public MainModelTest,
                               public ::testing::WithParamInterface<HostLaunch> {
protected:
    void SetUp() override {
        MainModelTest::SetUp();
        registerRollPrinter("SN-A");
        std::vector<std::string> paths;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            paths.push_back(files_.writeFile(name, files_.plainJpeg()));
        }
        // The 2 is the index of the host's current image, the last of the three. It differs from
        // the first image, so the two launches lead to different results.
        host_ = std::make_unique<HandingOverHost>(paths, 2);
        ASSERT_TRUE(imageManager_->registerImageLoader(host_.get()));
        // The launch type has to be known when the application starts, so it is passed here and
        // not set on the model.
        startApplication(GetParam().launch);
    }
    void TearDown() override {
        for (const auto& model : models_) {
            model->cancelImageTaskAll();
        }
        MainModelTest::TearDown();
        // The static presets are reset here too, so that the next test does not find them loaded.
        GWImageSplit::resetPresetImageSplitsForTesting();
        GWFrameSize::resetPresetFrameSizesForTesting();
    }

    JpegFixture files_;
    // A pointer, because the host needs the file paths, which exist only once SetUp has written
    // the files.
    std::unique_ptr<HandingOverHost> host_;
};

TEST_P(GalleryWrapHostStartUp, StartsTheModeAtTheImageTheLaunchNames) {
    ASSERT_EQ(GWImageSplit::loadFromPresetImageSplitListFile(), MQTResult::Success);
    ASSERT_EQ(GWFrameSize::loadFromPresetFrameSizeListFile(), MQTResult::Success);
    const auto model = createModel();
    // The delegate makes gallery wrap current during the start-up, so the mode starts while the
    // images of the host are being taken over.
    GalleryWrapStartUpFavorite favorite(*model);
    model->getMediator()->setDelegate(&favorite);
    model->initializeAtStartup();
    // Taken back at once, since the delegate is a local and the model is also held by the fixture.
    model->getMediator()->setDelegate(nullptr);
    ASSERT_EQ(model->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(),
              kCategoryGalleryWrap);
    const auto root = model->getImageRoot();
    // The three images have to have arrived, otherwise index 2 would name nothing.
    ASSERT_EQ(root->getMasterImages().size(), 3u);
    const auto frameSet = model->getGalleryWrap()->getFrameSetAccessor();
    ASSERT_NE(frameSet, nullptr);
    const auto shown = frameSet->getImageInfo();
    ASSERT_NE(shown, nullptr);
    const auto expected = root->getImage(root->imageID(GetParam().expectedImage));
    ASSERT_NE(expected, nullptr);
    // Compares the information objects themselves, so the frame set has to show exactly the image
    // that the launch names. For Photoshop that is index 2, for the Lightroom folder index 0.
    EXPECT_EQ(shown, expected->getGWImageInfo());
}

// The image at the host's current index for a Photoshop launch, the first
// image for a Lightroom folder.
INSTANTIATE_TEST_SUITE_P(
    Launches, GalleryWrapHostStartUp,
    ::testing::Values(HostLaunch{"LightroomFolder", LaunchAppType::LightroomFolder, 0},
                      HostLaunch{"Photoshop", LaunchAppType::Photoshop, 2}),
    [](const ::testing::TestParamInfo<HostLaunch>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qmk::model::testing
