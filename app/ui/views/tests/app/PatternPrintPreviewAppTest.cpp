// The pattern print window's preview on a real widget over the started
// application's real pattern print window, opened from the colour panel with
// a photo in the current slot: once isLoading is NO the sheet's images are
// drawn inside the paper where the window's transform puts them, and the
// preview is saved to screenshots/ under the build folder.
#include "ColorPanelAppFixture.h"
#include "ViewsTestApplication.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/platform/qt/QMKImageDataConverter.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintColorBalanceTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintParameterSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintPatternSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintSettingsPanelViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelImages.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"
#include "qmk/ui/views/MQTPatternPrintPreviewView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

namespace qmk::ui::colorapptest {
namespace {

using namespace std::chrono_literals;

// The window controller: the pattern print window loaded, shown and run by
// the script inside its key's change.
class PatternPreviewWindowRunner : public ViewModelDelegate {
public:
    // The whole life of the window passes inside this one call: it is loaded, shown, handed to the
    // script and closed before the change of the key returns. Changes of other keys are ignored,
    // and so is a change to no window, so a report that the key was cleared would run nothing.
    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        if (!window || key != "patternPrintWindow") {
            return;
        }
        window->windowLoaded();
        window->windowShowedFirstTime();
        // With no script set the window is still loaded, shown and closed. The cast gives null for
        // a window of another class, so the script has to check its argument before using it.
        if (script) {
            script(std::dynamic_pointer_cast<QMKPatternPrintWindowViewModel>(window));
        }
        // Reached after a failed ASSERT in the script too, because that returns only from the
        // script's own function. A window that was loaded is therefore closed even when the test
        // fails part way.
        window->windowClosed();
    }
    // Empty until a test sets it, which has to happen before the window is opened. A script that
    // captures a test's locals by reference may run only while that test's body is still running.
    std::function<void(const std::shared_ptr<QMKPatternPrintWindowViewModel>&)> script;
};

class PatternPrintPreviewApp : public ColorPanelAppFixture {
protected:
    // The colour panel fixture's start-up with the pattern print window's
    // classes installed before the application starts, so that every list
    // entry made from then on has its view model.
    void SetUp() override {
        // The base fixture's own SetUp is passed over and the steps below stand in for it, while
        // TearDown still goes through ColorPanelAppFixture. The members filled here, such as
        // files, window, vm and model, are inherited ones.
        ApplicationPresentationTest::SetUp();
        // A fatal failure inside a called function returns from that function alone, so it has to
        // be asked for here, and again after placeImage, before the start-up goes on.
        if (HasFatalFailure()) {
            return;
        }
        QMKColorSettingsPanelUserControlViewModel::installCallbacks();
        QMKToneCurveChannelViewModel::installCallbacks();
        QMKMonochroToneDataViewModel::installCallbacks();
        QMKMonochromeContrastyDataViewModel::installCallbacks();
        QMKPointViewModel::installCallbacks();
        QMKToneCurveViewModel::installCallbacks();
        QMKRectDoubleViewModel::installCallbacks();
        QMKPatternPrintWindowViewModel::installCallbacks();
        QMKPatternImageDrawViewModel::installCallbacks();
        QMKPatternTextDrawViewModel::installCallbacks();
        QMKPatternPrintSettingsPanelViewModel::installCallbacks();
        QMKPatternPrintColorBalanceTypeViewModel::installCallbacks();
        QMKPatternPrintPatternSizeViewModel::installCallbacks();
        QMKPatternPrintParameterSizeViewModel::installCallbacks();
        QMKPaperSizeDataViewModel::installCallbacks();
        QMKSize100mmViewModel::installCallbacks();
        QMKLength100mmViewModel::installCallbacks();
        QMKRectViewModel::installCallbacks();
        QMKRgbaColorViewModel::installCallbacks();
        QMKAffineTransformViewModel::installCallbacks();
        QMKRectDrawDoubleViewModel::installCallbacks();
        QMKExcludeAreaInfoViewModel::installCallbacks();
        QMKPrintConfirmWindowViewModel::installCallbacks();
        QMKPrintProgressWindowViewModel::installCallbacks();
        // The core's images as the views draw them, as the shell installs it.
        QMKViewModelImages::installConversion([](const std::shared_ptr<model::ImageData>& image)
                                                  -> std::shared_ptr<view_model::OSImageData> {
            QImage converted = platform::QMKImageDataConverter::imageWithImageData(image, false);
            // An image that cannot be converted is passed on as no image at all, not as an object
            // holding an empty picture.
            if (converted.isNull()) {
                return nullptr;
            }
            return std::make_shared<view_model::OSImageData>(
                std::make_unique<common::OSImageDataImpl>(std::move(converted)));
        });
        ASSERT_TRUE(startApplication());
        files = std::make_unique<model::testing::JpegFixture>();
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        panel = window->getColorSettingsPanelUserControlViewModel();
        ASSERT_NE(panel, nullptr);
        vm = QMKViewModelUtils::viewModelFrom<QMKColorSettingsPanelUserControlViewModel>(panel);
        ASSERT_TRUE(vm);
        model = app->getMainModel();
        corrections = model->getCorrectionSettings();
        placeImage();
        if (HasFatalFailure()) {
            return;
        }
        // The work begun by placing the photo runs on the main loop, so the loop is turned until
        // the model is idle. If it is still busy after 120 seconds the set-up fails and the test
        // body is not run.
        ASSERT_TRUE(
            platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s));
        // Set last, so the runner hears of no key changes made during the start-up. The fixture's
        // own pointer keeps the runner alive for the whole test.
        vm->setDelegate(runner);
    }
    void TearDown() override {
        // The conversion is set through a static function and would outlive this fixture, so it is
        // taken out again for the tests that follow.
        QMKViewModelImages::installConversion({});
        ColorPanelAppFixture::TearDown();
    }

    // Initialised when the fixture is constructed, thus before SetUp, since Qt needs its
    // application object before a widget is made.
    QApplication& application = test::viewsTestApplication();
    std::shared_ptr<PatternPreviewWindowRunner> runner =
        std::make_shared<PatternPreviewWindowRunner>();
};

TEST_F(PatternPrintPreviewApp, ShowsTheSheetsImagesOnceTheyAreLoaded) {
    ASSERT_TRUE(vm->patternPrintEnabled());
    // The checks live in the script, so a window that never opened would let the test pass without
    // making them. This flag, checked at the end, rules that out.
    bool ran = false;
    runner->script = [&](const std::shared_ptr<QMKPatternPrintWindowViewModel>& window) {
        ASSERT_TRUE(window);
        ran = true;
        MQTPatternPrintPreviewView view;
        // The size is given before the controller is set and the view is woken, and the 640
        // expected of the display area below is this width. The view is never shown, only rendered
        // into an image.
        view.resize(640, 480);
        view.setObjectController(window);
        view.awakeFromNib();
        ASSERT_TRUE(window->displayArea_gunit());
        EXPECT_DOUBLE_EQ(window->displayArea_gunit()->width(), 640.0);
        const auto loaded = [&] {
            const auto& items = window->patternImageDraws_mm();
            // An empty list counts as not loaded. Without that test the loop below would have
            // nothing to refuse and would report success before the first image was listed.
            if (window->isLoading() || !items || items->empty()) {
                return false;
            }
            for (const auto& item : *items) {
                if (!item->imageData()) {
                    return false;
                }
            }
            return true;
        };
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(loaded, 120s));
        EXPECT_TRUE(view.progressView()->isHidden());

        QImage shot(view.size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. White is also the colour that fails the probe
        // below, so a place where nothing was drawn cannot pass for a photo.
        shot.fill(Qt::white);
        // With DrawChildren alone the widget's own background is not painted, so the white fill
        // stays wherever the view draws nothing.
        view.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        // Each image's centre, through the window's transform, shows the
        // photo's grey, not the paper's white.
        ASSERT_TRUE(window->affine_MtoV());
        const auto sheet = window->affine_MtoV()->toNSAffineTransform();
        int probed = 0;
        for (const auto& item : *window->patternImageDraws_mm()) {
            ASSERT_TRUE(item->dstRect());
            const double x = item->dstRect()->left() + item->dstRect()->width() / 2;
            const double y = item->dstRect()->top() + item->dstRect()->height() / 2;
            // The usual affine product, from the sheet's millimetres to the view's pixels. With
            // M11 and M22 at 2, M12 and M21 at 0 and offsets of 10 and 20, a centre at (50, 30)
            // lands on pixel (110, 80).
            const int px =
                static_cast<int>(sheet.getM11() * x + sheet.getM21() * y + sheet.getOffsetX());
            const int py =
                static_cast<int>(sheet.getM12() * x + sheet.getM22() * y + sheet.getOffsetY());
            // A centre outside the picture has no pixel to read and is passed over. The count
            // after the loop demands that at least one was probed.
            if (!shot.rect().contains(px, py)) {
                continue;
            }
            const QColor colour = shot.pixelColor(px, py);
            // The three channels must add up to less than 750. Paper white gives 765 and fails,
            // while a middle grey of 128 gives 384 and passes.
            EXPECT_LT(colour.red() + colour.green() + colour.blue(), 3 * 250) << px << ", " << py;
            ++probed;
        }
        EXPECT_GT(probed, 0);

        const char* buildDir = std::getenv("MQT_BUILD_DIR");
        ASSERT_NE(buildDir, nullptr) << "the tests run with MQT_BUILD_DIR set";
        const QDir folder(QDir(QString::fromLocal8Bit(buildDir)).filePath("screenshots"));
        // Makes the folder itself with its missing parents, and succeeds when it is already there.
        ASSERT_TRUE(folder.mkpath("."));
        EXPECT_TRUE(shot.save(folder.filePath("PatternPrintPreview.png")));
        window->cancel();
    };
    // The runner's script runs inside this call, so its result can be checked straight after it.
    // By then the window has been closed and the view model must have let go of it.
    vm->openPatternPrintWindow();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(vm->patternPrintWindow());
}

} // namespace
} // namespace qmk::ui::colorapptest
