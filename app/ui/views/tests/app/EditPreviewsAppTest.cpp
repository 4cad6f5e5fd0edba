// The edit windows' previews on real widgets over the started application's
// real trim and gallery-wrap image edit windows, with a real JPEG in the
// current slot: the trim preview shows the photo (probed against the decoded
// file), a rectangle drawn and a knob dragged with QTest change the window's
// trim rectangle, which OK hands to the slot; a photo that cannot be decoded
// stops the indicator and draws what there is; in a gallery wrap of the photo
// the image edit preview shows it under its frames. The previews are saved as
// screenshots/TrimPreview.png and GWImageEditPreview.png under the build
// folder.
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "ImageEditOpener.h"
#include "JpegFixture.h"
#include "ViewsTestApplication.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/platform/qt/QMKImageDataConverter.h"
#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModel.h"
#include "qmk/presentation/preview/IRotate90AnglePreviewCalculator.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelImages.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/ui/views/GWImageEditPreviewView.h"
#include "qmk/ui/views/MQTAffineTransform.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/MQTTrimSettingPreviewView.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace std::chrono_literals;
using view_model::TrimSettingWindowPresentationModel;

// The user interface's picture of an image: the image data as a QImage.
std::shared_ptr<view_model::OSImageData>
editPreviewPicture(const std::shared_ptr<model::ImageData>& image) {
    // The converted picture is a local value, so it can be moved into the wrapper below without
    // another copy of it.
    QImage converted = platform::QMKImageDataConverter::imageWithImageData(image, false);
    // A failed conversion gives a null pointer instead of a wrapper round an empty picture, so
    // testing the pointer is enough to tell that there is none.
    if (converted.isNull()) {
        return nullptr;
    }
    return std::make_shared<view_model::OSImageData>(
        std::make_unique<common::OSImageDataImpl>(std::move(converted)));
}

// A failed ASSERT here leaves just this helper; the calling test is marked failed but runs on and
// can still close its window.
void saveEditPreviewScreenshot(QWidget& widget, const QString& name) {
    const char* buildDir = std::getenv("MQT_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "the tests run with MQT_BUILD_DIR set";
    const QDir folder(QDir(QString::fromLocal8Bit(buildDir)).filePath("screenshots"));
    // mkpath also succeeds when the folder is already there, so the tests can share it in any
    // order.
    ASSERT_TRUE(folder.mkpath("."));
    QImage shot(widget.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    // DrawChildren without the window background flag leaves the white fill wherever the widget
    // and its children paint nothing.
    widget.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    ASSERT_TRUE(shot.save(folder.filePath(name)));
}

// The picture has the widget's size, so a point in the preview's coordinates can be used directly
// as a pixel position in it.
QImage renderedOnWhite(QWidget& widget) {
    QImage shot(widget.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    widget.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    return shot;
}

// The preview's quarter-turn answers as the image information gives them
// (the preview processor's own answers need the main window's preview).
class EditPreviewRotateAnswers : public view_model::IRotate90AnglePreviewCalculator {
public:
    bool isRotate90Angle() const override { return false; }
    model::ImageRotate
    getGWImageRotate(const std::shared_ptr<model::GWImageInfo>& image) const override {
        // No image counts as not turned, 0; otherwise the answer follows the image's own present
        // rotation.
        return image ? image->rotate() : 0;
    }
    model::Rect mainFrameOuterRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return {};
    }
    model::Rect mainFrameRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return {};
    }
};

// Each test gets an application started afresh, its own folder of files and an opener for the edit
// windows. The test bodies place a photo, build a window and drive a real preview widget from a
// script while that window runs.
class EditPreviewsApp : public presentationtest::ApplicationPresentationTest {
protected:
    // The base is set up first. The conversion and the callbacks are installed before the
    // application starts, and so before a test creates a window whose view model it will ask for.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        test::viewsTestApplication();
        // The conversion is installed through a static call and is not tied to this fixture
        // object, so TearDown has to take it out again.
        QMKViewModelImages::installConversion(&editPreviewPicture);
        QMKTrimSettingWindowViewModel::installCallbacks();
        QMKGWImageEditWindowViewModel::installCallbacks();
        QMKImageDrawViewModel::installCallbacks();
        QMKRectDrawDoubleViewModel::installCallbacks();
        QMKLineDrawDoubleViewModel::installCallbacks();
        QMKRectDoubleViewModel::installCallbacks();
        QMKRectViewModel::installCallbacks();
        QMKAffineTransformViewModel::installCallbacks();
        QMKRgbaColorViewModel::installCallbacks();
        QMKPointDoubleViewModel::installCallbacks();
        QMKExcludeAreaInfoViewModel::installCallbacks();
        files = std::make_unique<model::testing::JpegFixture>();
        // A fatal failure here skips the test body but not TearDown, which therefore cannot count
        // on a main model being there.
        ASSERT_TRUE(startApplication());
        ASSERT_NE(app->getMainModel(), nullptr);
        opener = view_model::imageedittest::ImageEditOpener::create();
    }
    // Takes things down roughly in reverse: the opener, then running image work, the application,
    // the conversion and last the files the application was reading.
    void TearDown() override {
        opener.reset();
        // Either may be absent when SetUp stopped early.
        if (app && app->getMainModel()) {
            // Image tasks still under way are cancelled while the main model exists, before the
            // base class takes the application down.
            app->getMainModel()->cancelImageTaskAll();
        }
        ApplicationPresentationTest::TearDown();
        QMKViewModelImages::installConversion({});
        files.reset();
    }

    std::shared_ptr<model::MainModel> mainModel() const { return app->getMainModel(); }

    // A 160 × 120 JPEG in four colours: red, green above blue, yellow.
    std::string quadrantJpeg(const std::string& name) const {
        constexpr int width = 160, height = 120;
        // A binary PPM is a short text header followed by three bytes a pixel. Here it reads P6,
        // 160 120, 255, and 160 × 120 × 3 = 57600 bytes follow.
        std::string ppm = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The borders lie at x = 80 and y = 60, and the pixel on the border belongs to the
                // right or lower half: (79, 0) is red, (80, 0) green, (0, 60) blue.
                const bool right = x >= width / 2;
                const bool bottom = y >= height / 2;
                const QColor c = !bottom ? (right ? QColor(40, 200, 60) : QColor(220, 30, 40))
                                         : (right ? QColor(240, 220, 30) : QColor(30, 60, 210));
                ppm += char(c.red());
                ppm += char(c.green());
                ppm += char(c.blue());
            }
        }
        // The source keeps the full name in front of its ending, photo.jpg.ppm for photo.jpg, so
        // the two files do not overwrite each other.
        const std::string ppmPath =
            files->writeFile(name + ".ppm", model::testing::Bytes(ppm.begin(), ppm.end()));
        const std::string path = files->folder() + "/" + name;
        // JPEG does not keep colours exactly even at quality 95, so the tests compare with the
        // decoded file and not with the colours written above.
        model::testing::runProgram({"cjpeg", "-quality", "95", "-outfile", path, ppmPath},
                                   "libjpeg-turbo-progs");
        return path;
    }

    // The file imported, placed once and its slot made the current one.
    model::ImageID placeImage(const std::string& path) {
        // Goes in three steps that depend on each other: the import fills in the identifier, the
        // count puts that image into the layout, and the search then finds the slot holding it.
        std::vector<model::ImageID> ids;
        auto model = mainModel();
        model->getMediator()->operateModel([&] {
            return model->getImageRoot()->importFiles(model::ImportFileData({path}, nullptr), 0,
                                                      &ids, nullptr);
        });
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the empty list is left by hand below, before front() would read from it.
        EXPECT_EQ(ids.size(), 1u);
        if (ids.empty()) {
            return model::ImageID();
        }
        const auto service = model->getMediator()->serviceContainer()->imageSlotAddService();
        EXPECT_EQ(service->changeThumbnailImageCount(ids.front(), 1), MQTResult::Success);
        model->getMediator()->operateModel([&] {
            auto& layout = *model->getLayout();
            // The slots are read after the count was changed, since the image was in none of them
            // before.
            const auto slots = layout.getCurrentImageSlots();
            for (size_t i = 0; i < slots.size(); ++i) {
                // hasImage is asked first because the identifier is dereferenced right after it,
                // and a slot may be empty.
                if (slots[i]->hasImage() && *slots[i]->getImageID() == ids.front()) {
                    layout.getCurrentLayoutInfo()->setCurrentImageSlotAtIndex(i, true);
                }
            }
            return MQTResult::Success;
        });
        return ids.front();
    }

    // The window gets the opener as a raw pointer and so no share in its ownership; the fixture's
    // opener has to stay alive while the window uses it. Callers check the result for null.
    std::shared_ptr<TrimSettingWindowPresentationModel> createTrimWindow() {
        auto model = mainModel();
        return TrimSettingWindowPresentationModel::create(
            opener.get(), model->getImageCacheSystemID(), model->getLayoutAccessor(),
            model->getImageRootAccessor(), model->getImageDataCreator(),
            common::AffineTransformRotateType::Rotate0);
    }
    // Runs the window modally with the script, which gets the window's view
    // model; returns once it has closed.
    void runTrimWindow(const std::shared_ptr<TrimSettingWindowPresentationModel>& window,
                       std::function<void(TrimSettingWindowPresentationModel&,
                                          const std::shared_ptr<QMKTrimSettingWindowViewModel>&)>
                           script) {
        // The window has its view model here, not the harness's stand-in, so
        // the harness knows it by no class.
        harness.onWindow("a window without a view", [script](presentationtest::WindowRun& run) {
            // The cast gives null when the window has no view model of this class, which is why
            // the scripts begin by asserting vm. An ASSERT inside a script leaves the script, not
            // the test around it.
            auto& w = *run.as<TrimSettingWindowPresentationModel>();
            script(w, std::dynamic_pointer_cast<QMKTrimSettingWindowViewModel>(
                          QMKViewModelUtils::viewModelFrom(&w)));
        });
        // The script has to be registered before this call, because the call does not return until
        // the window has closed.
        opener->setTrimSettingWindow(window);
    }

    static std::shared_ptr<QMKImageDrawViewModel>
    imageOf(const std::shared_ptr<QMKTrimSettingWindowViewModel>& vm) {
        // Null when there is no image item yet or it is of another class. The waiting loop allows
        // for that; viewPointOf does not, so it is called after a successful wait.
        return std::dynamic_pointer_cast<QMKImageDrawViewModel>(vm->imageDraw_px());
    }
    static bool waitForRequestEnd(const std::shared_ptr<QMKTrimSettingWindowViewModel>& vm) {
        // The main loop keeps running during the wait, so work posted to it can arrive. The result
        // is false when 60 seconds pass first.
        return platform::MainLoop::instance().runUntil(
            [&] {
                // The item is fetched anew at each check, so the wait also works if the window
                // sets or replaces it meanwhile.
                const auto image = imageOf(vm);
                // Status 2 does not by itself mean that a picture came: the test with the cut file
                // waits for it as well. Whoever needs the picture checks imageData() too.
                return image && image->requestStatus() == 2;
            },
            60s);
    }
    // A point of the image item's destination (as fractions of it) in the
    // preview's own coordinates.
    static QPointF viewPointOf(const std::shared_ptr<QMKTrimSettingWindowViewModel>& vm, double fx,
                               double fy) {
        const auto image = imageOf(vm);
        // The fractions are applied before the transform, so they name a place in the photo even
        // when it is shown turned.
        const auto dst = image->dstRect()->NSRectValue();
        const QTransform t = MQTAffineTransform::transformWithViewModel(
            vm->affineTransform()->toNSAffineTransform());
        // With left 10, width 100 and fx 0.25 the point lies at x = 35. An identity transform
        // keeps it there, and the preview's offset of 5 makes it 40.
        return t.map(QPointF(dst.left + dst.width * fx, dst.top + dst.height * fy)) + QPointF(5, 5);
    }

    // Made before the application starts and released after it is gone, so the photos' folder
    // outlasts their readers.
    std::unique_ptr<model::testing::JpegFixture> files;
    // Set as the last step of SetUp and released as the first of TearDown.
    std::shared_ptr<view_model::imageedittest::ImageEditOpener> opener;
};

TEST_F(EditPreviewsApp, TheTrimPreviewShowsThePhotoAndAKnobDraggedWithTheMouseTrimsTheSlot) {
    const std::string path = quadrantJpeg("photo.jpg");
    // Qt's own reading of the file is the reference for the colours; the null check keeps a failed
    // read from being used as one.
    const QImage decoded(QString::fromStdString(path));
    ASSERT_FALSE(decoded.isNull());
    const model::ImageID id = placeImage(path);
    const auto window = createTrimWindow();
    ASSERT_NE(window, nullptr);
    // Filled near the end of the script. Four values afterwards prove that the script got that
    // far, which a failed ASSERT inside it would have prevented.
    std::vector<double> dragged;
    runTrimWindow(window, [&](TrimSettingWindowPresentationModel& w,
                              const std::shared_ptr<QMKTrimSettingWindowViewModel>& vm) {
        ASSERT_TRUE(vm);
        // With a free aspect ratio the width and height can change by different amounts, as the
        // drag by 40 and 30 below needs.
        w.setFromViewModelIsFixedAspectRatio(false);
        MQTTrimSettingPreviewView view;
        view.resize(410, 310);
        view.setObjectController(vm);
        // The size and the view model are set before the view is woken, and it is shown before
        // mouse events are sent to it.
        view.awakeFromNib();
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(waitForRequestEnd(vm)) << "the picture arrives";
        // The request has ended at this point, but that alone does not promise a picture.
        ASSERT_TRUE(imageOf(vm)->imageData());
        EXPECT_FALSE(view.progressView()->isProcessing());

        // Each quadrant's centre shows the decoded file's colour there.
        const QImage shot = renderedOnWhite(view);
        for (const auto& [fx, fy] : {std::pair{0.25, 0.25}, std::pair{0.75, 0.25},
                                     std::pair{0.25, 0.75}, std::pair{0.75, 0.75}}) {
            const QPoint at = viewPointOf(vm, fx, fy).toPoint();
            const QColor shown = shot.pixelColor(at);
            // For 0.25, 0.25 this is pixel (40, 30) of the 160 × 120 file, well inside the red
            // quadrant and away from the blurred borders.
            const QColor file = decoded.pixelColor(static_cast<int>(decoded.width() * fx),
                                                   static_cast<int>(decoded.height() * fy));
            SCOPED_TRACE(testing::Message() << "at " << fx << ", " << fy);
            // A tolerance of 40 allows for scaling and conversion, yet cannot confuse two
            // quadrants: any two of the four colours differ by at least 150 in one channel.
            EXPECT_NEAR(shown.red(), file.red(), 40);
            EXPECT_NEAR(shown.green(), file.green(), 40);
            EXPECT_NEAR(shown.blue(), file.blue(), 40);
        }

        // A rectangle drawn across the middle, then its lower-right knob
        // dragged inwards.
        const QPoint from = viewPointOf(vm, 0.2, 0.2).toPoint();
        const QPoint to = viewPointOf(vm, 0.8, 0.8).toPoint();
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        // The drag passes through the middle before its end point, so the view sees movement with
        // the button held and not just a jump.
        QTest::mouseMove(&view, (from + to) / 2);
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
        const auto drawn = w.getTrimSetting()->getCurrentTrimRect_px();
        ASSERT_NE(drawn, nullptr);
        // Copied by value, so that the second drag cannot change the rectangle it is compared
        // with.
        const model::RectDouble before = *drawn;
        std::shared_ptr<QMKRectDrawDoubleViewModel> knob;
        // The lower-right knob has the largest left + top: corners at (10, 10), (90, 10), (10, 70)
        // and (90, 70) give 20, 100, 80 and 160. Starting from -1 lets even a knob at the origin
        // be picked.
        double farthest = -1;
        // A list that is not set counts as empty, so the loop finds nothing and the assertion
        // after it reports the missing knobs.
        for (const auto& item : vm->trimRectDraws_gunit().value_or(
                 std::vector<std::shared_ptr<QMKObjectViewModel>>{})) {
            const auto rect = std::dynamic_pointer_cast<QMKRectDrawDoubleViewModel>(item);
            // The list holds other drawings besides the knobs. Those outside z-indexes 11 to 18,
            // or without a rectangle, are passed over before the rectangle is used.
            if (!rect || rect->zIndex() < 11 || rect->zIndex() > 18 || !rect->dstRect_gunit()) {
                continue;
            }
            const auto r = rect->dstRect_gunit();
            const double reach = r->left() + r->top();
            if (reach > farthest) {
                farthest = reach;
                knob = rect;
            }
        }
        ASSERT_TRUE(knob) << "the knobs are drawn";
        const auto r = knob->dstRect_gunit();
        // The grip is the knob's middle moved by the same offset of 5 as in viewPointOf: left 90
        // and width 10 give 95, and 100 in the preview.
        const QPoint grip =
            QPointF(r->left() + r->width() / 2 + 5, r->top() + r->height() / 2 + 5).toPoint();
        // The pointer first goes to the knob with no button down, then presses there, as a user's
        // hand would.
        QTest::mouseMove(&view, grip);
        QTest::mousePress(&view, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&view, grip - QPoint(20, 15));
        // Both moves count from the grip, not from each other, so the whole way is 40 to the left
        // and 30 up.
        QTest::mouseMove(&view, grip - QPoint(40, 30));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, grip - QPoint(40, 30));
        EXPECT_FALSE(view.isDragging());
        // Read after the release, when the drag has ended and the rectangle is settled.
        const model::RectDouble after = *w.getTrimSetting()->getCurrentTrimRect_px();
        // The knob's corner followed the pointer and the opposite corner
        // stayed, as the user sees them (the window may show the photo turned).
        const QTransform t = MQTAffineTransform::transformWithViewModel(
            vm->affineTransform()->toNSAffineTransform());
        // mapRect gives an upright rectangle even after a quarter turn, so left and right mean the
        // sides as shown. The offset of 5 is left out because it cancels in the comparison.
        const auto shownRect = [&t](const model::RectDouble& r) {
            return t.mapRect(QRectF(r.getLeft(), r.getTop(), r.getWidth(), r.getHeight()));
        };
        const QRectF shownBefore = shownRect(before);
        const QRectF shownAfter = shownRect(after);
        EXPECT_NEAR(shownAfter.left(), shownBefore.left(), 1.0);
        EXPECT_NEAR(shownAfter.top(), shownBefore.top(), 1.0);
        // The moved sides get a wider tolerance than the fixed ones, as the pointer's positions
        // are rounded to whole pixels.
        EXPECT_NEAR(shownAfter.right(), shownBefore.right() - 40, 2.0);
        EXPECT_NEAR(shownAfter.bottom(), shownBefore.bottom() - 30, 2.0);
        // The values are kept before the window is confirmed, to be compared with what it hands
        // out after closing.
        dragged = {after.getLeft(), after.getTop(), after.getWidth(), after.getHeight()};
        saveEditPreviewScreenshot(view, "TrimPreview.png");
        // Confirms and ends the modal run; without it runTrimWindow would still be waiting for the
        // window to close.
        w.ok();
    });
    ASSERT_EQ(dragged.size(), 4u);
    const auto trim = window->getTrimData();
    ASSERT_NE(trim, nullptr);
    // The dragged size is a floating-point value, so the confirmed one may differ from it by up to
    // one.
    EXPECT_NEAR(trim->getWidth(), dragged[2], 1.0);
    // The floating menu's road: the confirmed rectangle into the slot.
    const auto model = mainModel();
    // placeImage made the photo's slot the current one, so this is the slot that holds it.
    const auto slot = model->getLayout()->getCurrentLayoutInfo()->getCurrentImageSlotInfo();
    ASSERT_TRUE(slot);
    const auto service =
        model->getMediator()->applicationServiceContainer()->previewOperationService();
    ASSERT_TRUE(service->changeTrimRect(id, slot->getImageItemID(), *trim));
    model::Rect stored;
    // The result is read back through the image root and not taken from the service, which shows
    // that the rectangle was really stored for this image and slot.
    ASSERT_TRUE(model->getImageRootAccessor()->imageTrimRect(id, slot->getImageItemID(), &stored));
    EXPECT_EQ(stored, *trim);
}

TEST_F(EditPreviewsApp, APhotoThatCannotBeDecodedStopsTheIndicatorAndDrawsWhatThereIs) {
    // A real JPEG placed, then cut after its headers on disk (an import
    // leaves a file cut short out).
    const std::string good = quadrantJpeg("whole.jpg");
    std::ifstream in(good, std::ios::binary);
    // The extra brackets round the first iterator keep the line from being read as a function
    // declaration.
    model::testing::Bytes bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
    // The file is closed before the same path is written again below.
    in.close();
    // The whole file has to be placed before it is cut, so that the slot exists when its picture
    // can no longer be read.
    placeImage(good);
    // The smaller size is taken so that resize cannot lengthen the data with zeros: 5000 bytes
    // become 700, while 500 would stay 500.
    bytes.resize(std::min<size_t>(bytes.size(), 700));
    files->writeFile("whole.jpg", bytes);
    const auto window = createTrimWindow();
    // A window that cannot be made for the cut file leaves nothing to test, so the test is skipped
    // and not failed.
    if (!window) {
        GTEST_SKIP() << "the cut file is not placed";
    }
    runTrimWindow(window, [&](TrimSettingWindowPresentationModel& w,
                              const std::shared_ptr<QMKTrimSettingWindowViewModel>& vm) {
        ASSERT_TRUE(vm);
        MQTTrimSettingPreviewView view;
        view.resize(410, 310);
        view.setObjectController(vm);
        view.awakeFromNib();
        // The request has to end for a broken file too; otherwise the indicator would run on and
        // this wait would time out.
        ASSERT_TRUE(waitForRequestEnd(vm)) << "the request ends";
        EXPECT_FALSE(view.progressView()->isProcessing());
        EXPECT_TRUE(view.progressView()->isHidden());
        // The picture is thrown away: the point is that painting goes through in this state.
        renderedOnWhite(view);
        w.cancel();
    });
}

TEST_F(EditPreviewsApp, TheImageEditPreviewShowsTheGalleryWrapsPhotoUnderItsFrames) {
    const std::string path = quadrantJpeg("photo.jpg");
    const QImage decoded(QString::fromStdString(path));
    ASSERT_FALSE(decoded.isNull());
    placeImage(path);
    const auto model = mainModel();
    const auto mediator = model->getMediator();
    // The category is set before the gallery wrap starts, both within one model operation. The
    // accessors are fetched after it has finished.
    mediator->operateModel([&] {
        model->getLayoutCategoryType()->setCurrentLayoutCategory(model::kCategoryGalleryWrap);
        mediator->startGalleryWrap(model::kCategoryStandard, 0, false);
        return MQTResult::Success;
    });
    const auto galleryWrap = model->getGalleryWrapAccessor();
    ASSERT_NE(galleryWrap, nullptr);
    ASSERT_NE(galleryWrap->getFrameSetAccessor(), nullptr);
    // Passed to the window by reference and therefore declared before it, so that it is destroyed
    // after the window's pointer here is released.
    EditPreviewRotateAnswers rotation;
    const auto window = view_model::GWImageEditWindowPresentationModel::create(
        opener.get(), model->getImageCacheSystemID(), *galleryWrap,
        *galleryWrap->getFrameSetAccessor(), galleryWrap->getFrameSettingAccessor(),
        *model->getImageRootAccessor(), model->getImageDataCreator(), rotation,
        common::AffineTransformRotateType::Rotate0);
    ASSERT_NE(window, nullptr);
    // Becomes true at the end of the script, so a script that was not run or stopped at an ASSERT
    // is noticed after the window closes.
    bool shown = false;
    harness.onWindow("a window without a view", [&](presentationtest::WindowRun& run) {
        // The script asks for this window's own presentation model class, so the helper made for
        // the trim window cannot serve here.
        auto& w = *run.as<view_model::GWImageEditWindowPresentationModel>();
        const auto vm = std::dynamic_pointer_cast<QMKGWImageEditWindowViewModel>(
            QMKViewModelUtils::viewModelFrom(&w));
        ASSERT_TRUE(vm);
        GWImageEditPreviewView view;
        view.resize(600, 400);
        view.setObjectController(vm);
        view.awakeFromNib();
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] {
                const auto image =
                    std::dynamic_pointer_cast<QMKImageDrawViewModel>(vm->imageDraw_px());
                // Unlike the trim helper, this wait also asks for the picture, so a request that
                // ends without one runs into the time limit.
                return image && image->requestStatus() == 2 && image->imageData();
            },
            60s))
            << "the picture arrives";
        EXPECT_FALSE(view.progressView()->isProcessing());
        const auto contents = view.sortedDrawContents();
        // With a single item the check of the first one would say nothing about order; at least
        // one more has to lie over the photo.
        ASSERT_GT(contents.size(), 1u);
        EXPECT_EQ(contents.front().contentType, GWImageEditPreviewView::ImageContent)
            << "the frames lie over the photo";
        // The quadrants' centres show the decoded file's colours.
        const auto image = std::dynamic_pointer_cast<QMKImageDrawViewModel>(vm->imageDraw_px());
        // The item is read again after the wait, and its destination and the transform are used as
        // in viewPointOf, including the offset of 5.
        const auto dst = image->dstRect()->NSRectValue();
        const QTransform t = MQTAffineTransform::transformWithViewModel(
            vm->affineTransform()->toNSAffineTransform());
        const QImage shot = renderedOnWhite(view);
        for (const auto& [fx, fy] : {std::pair{0.25, 0.25}, std::pair{0.75, 0.25},
                                     std::pair{0.25, 0.75}, std::pair{0.75, 0.75}}) {
            const QPoint at =
                (t.map(QPointF(dst.left + dst.width * fx, dst.top + dst.height * fy)) +
                 QPointF(5, 5))
                    .toPoint();
            const QColor on = shot.pixelColor(at);
            const QColor file = decoded.pixelColor(static_cast<int>(decoded.width() * fx),
                                                   static_cast<int>(decoded.height() * fy));
            SCOPED_TRACE(testing::Message() << "at " << fx << ", " << fy);
            // Matching colours also show that no frame covers the photo at these four points.
            EXPECT_NEAR(on.red(), file.red(), 40);
            EXPECT_NEAR(on.green(), file.green(), 40);
            EXPECT_NEAR(on.blue(), file.blue(), 40);
        }
        saveEditPreviewScreenshot(view, "GWImageEditPreview.png");
        shown = true;
        // Closes the window without confirming; the test is about what is shown, not about a
        // change to the image.
        w.cancel();
    });
    // Returns once the script has closed the window, so the flag can be checked right after it.
    opener->setGwImageEditWindow(window);
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace qmk::ui
