// The preview area's controller on the started application with real
// JPEGs: a thumbnail dropped on the preview is taken and gives the area's
// view the focus, a text file dragged and dropped on the canvas is refused
// and leaves the focus alone, a click on a slot shows the floating menu
// beside it above the canvas's items, the main window's controller with
// the shell's controllers registered shows every area in its container, and
// the floating menu's trim and gallery-wrap image-edit windows show the
// slot's photograph in their previews.
#include "qmk/common/Rect.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/Printer.h"

#include "AreaTestSupport.h"
#include "ProgramViewModelClasses.h"

#include "JpegFixture.h"
#include "qmk/image/Image.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/platform/qt/QMKImageDataConverter.h"
#include "qmk/platform/qt/ResourceStrings.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/CallbackTable.h"
#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModelBase.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/toolbar/IThumbnailImageSource.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/MQTStepperController.h"
#include "qmk/ui/shell/QMKBasicSettingsPanelUserControlViewController.h"
#include "qmk/ui/shell/QMKLayoutSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKMainWindowController.h"
#include "qmk/ui/shell/QMKPreviewAreaViewController.h"
#include "qmk/ui/shell/QMKPreviewFloatingMenuViewController.h"
#include "qmk/ui/shell/QMKThumbnailAreaViewController.h"
#include "qmk/ui/shell/ShellControllers.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKApplicationViewModel.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKImageDrawViewModelBase.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelImages.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/ui/views/GWImageEditPreviewView.h"
#include "qmk/ui/views/MQTDragEventData.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTPreviewDisplayAreaView.h"
#include "qmk/ui/views/MQTPreviewDrawAreaView.h"
#include "qmk/ui/views/MQTPreviewImageView.h"
#include "qmk/ui/views/MQTSkinImages.h"
#include "qmk/ui/views/MQTSlider.h"
#include "qmk/ui/views/MQTTrimSettingPreviewView.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace std::chrono_literals;

// Drives the preview area the way a user does: files or a thumbnail are dropped on the canvas, the
// model places them in slots, and the tests run the main loop until the views have followed before
// they compare widgets, grabbed pixels and the model. The fixture starts the application, imports
// two JPEGs and holds the view models. showPreview then hosts a controller in a window of its own;
// canvas, thumbnailDrag and selectDroppedPhoto depend on it. The tests of the whole main window
// build a QMKMainWindowController instead and empty the area maker again themselves. Tests that
// look at drawn photographs keep an ImageConversion alive for their whole length.
class PreviewAreaController : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        areatest::application();
        // The items get a plain pointer to a member of this fixture, so TearDown has to take it
        // back before the fixture is destroyed.
        view_model::ThumbnailItemPresentationModel::setImageSource(&pictures_);
        apptest::installProgramViewModelClasses();
        files_ = std::make_unique<model::testing::JpegFixture>();
        ASSERT_TRUE(startApplication());
        window_ = openMainWindow();
        ASSERT_NE(window_, nullptr);
        thumbnailsPm_ = std::dynamic_pointer_cast<view_model::ThumbnailAreaPresentationModel>(
            window_->getThumbnailArea());
        ASSERT_TRUE(thumbnailsPm_);
        thumbnails_ = QMKViewModelUtils::viewModelFrom<QMKThumbnailAreaViewModel>(thumbnailsPm_);
        preview_ =
            QMKViewModelUtils::viewModelFrom<QMKPreviewAreaViewModel>(window_->getPreviewArea());
        ASSERT_TRUE(thumbnails_);
        ASSERT_TRUE(preview_);
        // Both files hold the same picture under different names. A test that has to tell
        // photographs apart by their colours writes its own with halvesJpeg.
        ASSERT_TRUE(import({files_->writeFile("a.jpg", files_->plainJpeg()),
                            files_->writeFile("b.jpg", files_->plainJpeg())},
                           2));
    }
    // Goes against the order of making: the controller before the host widget it was created in,
    // the view models before the presentation models, and the application after all of them.
    // Google Test also runs this when SetUp stopped at a failed ASSERT, so some of the pointers
    // may still be null; resetting those does nothing.
    void TearDown() override {
        controller_.reset();
        host_.reset();
        // Widgets given to deleteLater wait for an event loop. Sending the deferred deletes here
        // ends them while the view models below are still held, instead of at some later point in
        // another test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        preview_.reset();
        thumbnails_.reset();
        thumbnailsPm_.reset();
        window_.reset();
        ApplicationPresentationTest::TearDown();
        view_model::ThumbnailItemPresentationModel::setImageSource(nullptr);
        files_.reset();
    }

    bool import(const std::vector<std::string>& paths, size_t count) {
        return areatest::importFiles(*app, *thumbnails_, paths, count);
    }

    // The slots of the layout's current page.
    static auto currentPageSlots(const auto& layout) {
        // Plain `auto` as the return type gives the list back by value, so it does not depend on
        // `info`, which ends with this function. The argument is generic and needs nothing but
        // getCurrentLayoutInfo.
        const auto info = layout.getCurrentLayoutInfo();
        return info->getImageSlotsAtPageIndex(info->getCurrentPageIndex());
    }

    // The preview area shown in a window of its own, its canvas framed.
    void showPreview() {
        host_ = std::make_unique<QWidget>();
        host_->resize(900, 700);
        controller_ = QMKPreviewAreaViewController::create(host_.get(), preview_);
        host_->show();
        ASSERT_NE(canvas(), nullptr);
        // show() does not promise a finished layout; sizes settle while events are handled. Drop
        // and click points are computed from the canvas's rectangle, so a canvas that still had
        // its starting size would put them in the wrong place.
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return canvas()->width() > 100 && canvas()->height() > 100; }, 20s));
    }
    // controller_ is null until showPreview has run, so this and everything built on it must come
    // after that call.
    MQTPreviewDrawAreaView* canvas() const { return controller_->previewDrawAreaView(); }
    // In the canvas's own coordinates, because rect() starts at 0,0: a canvas of 600 x 400 gives
    // (299, 199). The tests use the same point for drops on the canvas and for clicks on its event
    // view.
    QPoint canvasMiddle() const { return canvas()->rect().center(); }

    // What a drag of the first thumbnail from the strip carries.
    std::shared_ptr<QMKDragEventDataViewModel> thumbnailDrag(const QPoint& at) {
        // An absent list counts as an empty one. The loop then writes the selection of every item,
        // not just the first, so that two imported thumbnails end as selected and not selected
        // whatever was chosen before, and the drag is prepared with one item.
        const Items items = thumbnails_->arrangedThumbnailItems().value_or(Items{});
        for (size_t index = 0; index < items.size(); ++index) {
            items[index]->setIsSelected(index == 0);
        }
        auto prepared = QMKDragEventDataViewModel::create();
        thumbnails_->draggingPrepare(prepared);
        // The mime data belongs to this function and is freed on return, after the drag data has
        // been made from it. The host stands as the source widget, so showPreview must have made
        // it.
        std::unique_ptr<QMimeData> mime(MQTDragEventData::mimeDataWithDragEventData(*prepared));
        // The strip is the drag's source in this process.
        return MQTDragEventData::dragEventDataWithMimeData(mime.get(), host_.get(), QPointF(at));
    }

    // A red and blue photograph written and dropped on the canvas, then its
    // view clicked until the floating menu shows; false when it never shows.
    bool selectDroppedPhoto(const QString& name);

    using Items = std::vector<std::shared_ptr<QMKThumbnailItemViewModel>>;
    // Declared first among the members and therefore destroyed last, after the view models and the
    // controller that may have drawn through it.
    areatest::Pictures pictures_;
    std::unique_ptr<model::testing::JpegFixture> files_;
    std::shared_ptr<view_model::MainWindowPresentationModel> window_;
    std::shared_ptr<view_model::ThumbnailAreaPresentationModel> thumbnailsPm_;
    std::shared_ptr<QMKThumbnailAreaViewModel> thumbnails_;
    std::shared_ptr<QMKPreviewAreaViewModel> preview_;
    std::unique_ptr<QWidget> host_;
    std::shared_ptr<QMKPreviewAreaViewController> controller_;
};

// The refusals come first and the accepted drop last, so the focus seen at the end can be put down
// to the thumbnail alone. The events are sent straight to the canvas, which means the drop reaches
// it even though the enter before it was refused; Qt's own drag handling would not deliver that
// drop.
TEST_F(PreviewAreaController, AThumbnailDroppedOnThePreviewTakesTheFocusARefusedFileDoesNot) {
    showPreview();
    QWidget* area = controller_->view();
    // The focus has to start elsewhere, or the final check would hold without the drop having done
    // anything.
    ASSERT_NE(host_->focusWidget(), area);

    // A text file over the canvas and dropped on it: refused.
    const std::string text = files_->writeFile("notes.txt", {'n', 'o', 't', 'e', 's'});
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(text))});
    // The event keeps a pointer to the mime data, which must outlive it. sendEvent delivers at
    // once, so isAccepted can be read straight afterwards without running the loop.
    QDragEnterEvent enter(canvasMiddle(), Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(canvas(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(QPointF(canvasMiddle()), Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(canvas(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_NE(host_->focusWidget(), area);
    // Data of a type the canvas does not take is refused without asking.
    QMimeData plain;
    plain.setText(QStringLiteral("words"));
    QDragEnterEvent words(canvasMiddle(), Qt::CopyAction, &plain, Qt::LeftButton, {});
    QApplication::sendEvent(canvas(), &words);
    EXPECT_FALSE(words.isAccepted());

    // One thumbnail from the strip over the page, then dropped there.
    EXPECT_EQ(controller_->validateDrop(thumbnailDrag(canvasMiddle())), 1);
    // Each call gets a drag prepared afresh, so the drop does not lean on what validating the
    // first one left behind.
    EXPECT_TRUE(controller_->acceptDrop(thumbnailDrag(canvasMiddle())));
    EXPECT_EQ(host_->focusWidget(), area);
}

// The thumbnail is dropped and the click made at the same point, the canvas's middle, so the click
// meets the slot that took the photo. Both the filling of the slot and the menu's appearance are
// waited for, as neither is promised by the time the call returns.
TEST_F(PreviewAreaController, TheFloatingMenuAppearsBesideTheSelectedSlotAboveTheCanvas) {
    showPreview();
    const auto& menu = controller_->floatingMenuViewController();
    ASSERT_NE(menu->view(), nullptr);
    EXPECT_EQ(menu->view()->parentWidget(), canvas());
    ASSERT_TRUE(controller_->acceptDrop(thumbnailDrag(canvasMiddle())));
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] { return !canvas()->previewImages().empty(); }, 20s));
    // A click on the slot selects it and shows its menu.
    QTest::mouseClick(canvas()->eventView(), Qt::LeftButton, {}, canvasMiddle());
    ASSERT_TRUE(
        platform::MainLoop::instance().runUntil([&] { return menu->view()->isVisible(); }, 20s));
    // Comparing the pointers shows that the menu's controller presents the very object the
    // preview's menu controller holds for a left click, not one that merely looks alike.
    const auto floating =
        std::dynamic_pointer_cast<QMKPreviewFloatingMenuViewModel>(menu->representedObject());
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating, preview_->menuController()->leftClickMenu());
    // Its top at the slot's lower edge and its right edge at the slot's,
    // inside the visible part of the canvas.
    const QRect placed = menu->view()->geometry();
    // The casts cut off any fraction, so an offset of 120.7 would stand for pixel 120.
    EXPECT_EQ(placed.topLeft(),
              QPoint(static_cast<int>(menu->leadingOffset()), static_cast<int>(menu->topOffset())));
    // geometry() is in the parent's coordinates. The parent was checked above to be the canvas, so
    // the rectangle can be compared with the canvas's own without mapping.
    EXPECT_TRUE(canvas()->rect().contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    // Above the canvas's items and its event view.
    EXPECT_TRUE(menu->view()->isAncestorOf(canvas()->childAt(placed.center())) ||
                canvas()->childAt(placed.center()) == menu->view());
}

// Uses the fixture's window_ but not showPreview: the preview controller checked here is the one
// the main window makes for itself through the registered maker.
TEST_F(PreviewAreaController, TheMainWindowShowsEveryRegisteredAreaInItsContainer) {
    registerShellControllers();
    const auto mainWindow = QMKViewModelUtils::viewModelFrom<QMKMainWindowViewModel>(window_);
    ASSERT_TRUE(mainWindow);
    auto controller = std::make_shared<QMKMainWindowController>();
    controller->setModelObject(mainWindow);
    QWidget* root = controller->window();
    ASSERT_NE(root, nullptr);
    using Area = QMKMainWindowControllerBase;
    // A failed cast gives an empty pointer, so this checks at once that the area has a controller
    // and that it is of the registered class.
    EXPECT_TRUE(std::dynamic_pointer_cast<QMKPreviewAreaViewController>(
        controller->areaController(Area::PreviewArea)));
    EXPECT_TRUE(std::dynamic_pointer_cast<QMKThumbnailAreaViewController>(
        controller->areaController(Area::ThumbnailArea)));
    // The layout settings the window shows are the basic settings panel's.
    const auto basic = std::dynamic_pointer_cast<QMKBasicSettingsPanelUserControlViewController>(
        controller->areaController(Area::BasicSettingsPanel));
    ASSERT_TRUE(basic);
    const auto layout = basic->layoutSettingsAreaViewModelViewController();
    ASSERT_TRUE(layout);
    ASSERT_TRUE(layout->representedObject());
    for (const char* name : {"previewDisplayAreaView", "informationAreaView", "collectionView",
                             "layoutPopUpButton", "imageRectLeftTextField"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(UiFactory::outlet<QWidget>(root, name), nullptr);
    }
    // The areas follow their keys of the window's view model, and their
    // bindings stay rooted at their own view models, not at the window's.
    EXPECT_EQ(controller->areaController(Area::ThumbnailArea)->representedObject(),
              mainWindow->thumbnailArea());
    auto* left = UiFactory::outlet<QWidget>(root, "imageRectLeftTextField");
    ASSERT_NE(left, nullptr);
    // The text field is reached through the window's root, yet each of its bindings must start
    // from the layout settings' view model. A binding rooted at the window's view model would
    // resolve its key path against the wrong object.
    for (WidgetBinding* binding : WidgetBinding::bindingsIn(left)) {
        EXPECT_EQ(binding->keyPathBinding().root(), layout->representedObject());
    }
    // The maker is static and would carry over into later tests, so it is emptied. The controller
    // is then dropped and its widgets' deferred deletes are sent while mainWindow is still held by
    // this function; `root` and `left` must not be used after that.
    QMKMainWindowControllerBase::setAreaControllerMaker({});
    controller.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- the canvas with real photographs ----

// The plain JPEG up to the end of its scan header, without its picture.
model::testing::Bytes withoutPicture(const model::testing::Bytes& jpeg) {
    // Walks the JPEG's segments, starting behind the two-byte start marker. A segment is FF, a
    // marker code and a two-byte length that counts itself but not the marker, so the next one
    // lies at `at + 2 + length`: a first segment at 2 with length 16 leads to 20. The loop
    // condition keeps the four bytes read here inside the data, and even a length of 0 moves on by
    // 2, so the walk ends.
    for (size_t at = 2; at + 3 < jpeg.size();) {
        // Without FF the walk is no longer at the start of a segment. It stops, and the empty
        // result makes the caller's ASSERT fail.
        if (jpeg[at] != 0xFF) {
            break;
        }
        // High byte first: 00 and 10 in hexadecimal make 16.
        const size_t length = (static_cast<size_t>(jpeg[at + 2]) << 8) | jpeg[at + 3];
        // DA starts the scan, and the compressed picture follows its header. The copy ends right
        // behind that header: for a scan marker at 600 with length 12 it holds the first 614
        // bytes, so every header is whole and no picture data is left.
        if (jpeg[at + 1] == 0xDA) {
            return model::testing::Bytes(
                jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(at + 2 + length));
        }
        at += 2 + length;
    }
    return {};
}

// The arrange category, where files dropped beside the slots become slots.
void arrangeCategory(const std::shared_ptr<view_model::MainWindowPresentationModel>& window) {
    // The tests call this before showPreview, so the canvas is created over the arrange category's
    // page and its preset slots.
    const auto model = window->getModel();
    // All steps run as one operation of the mediator. The list of categories is renewed before one
    // of them is made current, and the layout is updated after the choice because that is the
    // change it has to follow; the preset layout is then set up before the update for the print
    // settings.
    model->getMediator()->operateModel([&] {
        const auto categories = model->getLayoutCategoryType();
        categories->updateLayoutCategoryTypes(
            model->getPrinter()->getPrintSetting()->isAvailableNesting());
        categories->setCurrentLayoutCategory(model::kCategoryArrange);
        model->getLayout()->updateLayoutByLayoutCategoryChanged();
        model->getLayout()->initializePresetLayout();
        model->getLayout()->updateLayoutByPrintSettingChanged();
        return MQTResult::Success;
    });
}

// The core's images as the views draw them, as the program installs it.
struct ImageConversion {
    // The conversion is installed for the whole process and refers to `pictures`, which must
    // outlive this object. Two of these should not overlap, since the first to end removes the
    // conversion for both.
    explicit ImageConversion(areatest::Pictures& pictures) {
        QMKViewModelImages::installConversion(
            [&pictures](const std::shared_ptr<model::ImageData>& image) {
                return pictures.imageWithImageData(image);
            });
    }
    // Runs on every way out of a test body, including the early return of a failed ASSERT, so no
    // later test draws through a reference to a fixture that is gone.
    ~ImageConversion() { QMKViewModelImages::installConversion({}); }
};

// A 600 x 400 photograph, red on its left half and blue on its right (or
// the colours given), written as a JPEG into the folder; its path, or an
// empty one.
QString halvesJpeg(const std::string& folder, const QString& name,
                   const QColor& left = QColor(200, 40, 40),
                   const QColor& right = QColor(40, 60, 200)) {
    QImage picture(600, 400, QImage::Format_RGB32);
    // The whole picture takes the right-hand colour and the left 300 of its 600 columns are
    // painted over.
    picture.fill(right);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before save reads it.
    QPainter(&picture).fillRect(0, 0, 300, 400, left);
    const QString path = QDir(QString::fromStdString(folder)).filePath(name);
    return picture.save(path, "JPEG", 95) ? path : QString();
}

// An uncompressed 8-bit RGB TIFF of one grey, in one strip, little-endian.
model::testing::Bytes greyTiff(uint32_t width, uint32_t height, uint8_t grey) {
    model::testing::Bytes out;
    // Low byte first, as the "II" at the start of the file announces: 300 is 0x012C and is written
    // as 2C 01. The cast drops the higher bits, so a larger value is cut to 16 bits.
    const auto put16 = [&](uint32_t value) {
        out.push_back(static_cast<uint8_t>(value));
        out.push_back(static_cast<uint8_t>(value >> 8));
    };
    const auto put32 = [&](uint32_t value) {
        put16(value & 0xFFFF);
        put16(value >> 16);
    };
    // The layout is computed before anything is written. The header takes 8 bytes, so the
    // directory starts at 8; it needs 2 bytes for its count, 10 x 12 for the entries and 4 for the
    // next directory's offset, which puts the bit depths at 134 and the pixels, 6 bytes later, at
    // 140. `entries` has to equal the number of entry calls below, or both offsets point to the
    // wrong place.
    const uint32_t entries = 10;
    const uint32_t ifd = 8;
    const uint32_t bits = ifd + 2 + entries * 12 + 4;
    const uint32_t pixels = bits + 6;
    out.insert(out.end(), {'I', 'I'});
    put16(42);
    put32(ifd);
    put16(entries);
    // Always 12 bytes: 2 + 2 + 4 + 4. A 16-bit value belongs in the first bytes of the last field,
    // and writing it as 32 bits low byte first puts it there.
    const auto entry = [&](uint32_t tag, uint32_t type, uint32_t count, uint32_t value) {
        put16(tag);
        put16(type);
        put32(count);
        put32(value);
    };
    // TIFF asks for the entries in ascending order of their tags, so a new one goes in by its
    // number and not at the end. Type 3 is a 16-bit value and type 4 a 32-bit one.
    entry(256, 4, 1, width);
    entry(257, 4, 1, height);
    // Three 16-bit depths take 6 bytes and do not fit the entry's 4-byte field, so the field holds
    // the offset where they are written after the directory.
    entry(258, 3, 3, bits);
    entry(259, 3, 1, 1);
    entry(262, 3, 1, 2);
    entry(273, 4, 1, pixels);
    entry(277, 3, 1, 3);
    // As many rows per strip as the picture has lines makes a single strip, which is why one
    // offset and one byte count are enough. For 300 x 200 the byte count is 180000.
    entry(278, 4, 1, height);
    entry(279, 4, 1, width * height * 3);
    entry(284, 3, 1, 1);
    // An offset of 0 says that no further directory follows. The three depths after it land at
    // 134, as computed above.
    put32(0);
    put16(8);
    put16(8);
    put16(8);
    // Red, green and blue are all the same value, so one run of equal bytes is the whole picture.
    // The width is widened before multiplying, which keeps the product out of 32-bit arithmetic.
    out.insert(out.end(), static_cast<size_t>(width) * height * 3, grey);
    return out;
}

// The files entering, moving over and dropped at the point; whether the
// drop was taken.
bool dropFiles(QWidget* target, const QList<QUrl>& urls, const QPoint& at) {
    QMimeData files;
    files.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, {});
    // All three events are sent whatever the answer to the one before, and the result is true only
    // if each was accepted. A false therefore does not mean that nothing was imported: the drop
    // has reached the widget either way.
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent over(at, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(target, &over);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted() && over.isAccepted() && drop.isAccepted();
}

// A photo dropped with a JPEG whose picture is cut off: the photo is placed
// and shown, the cut one left out and named in one message; nothing hangs.
TEST_F(PreviewAreaController, APhotoDroppedWithACutOneShowsAndTheCutOneIsNamedAsLeftOut) {
    // Made first so that it is in place before the canvas draws and is the last local to go. It
    // still ends before TearDown, which runs after the test body.
    const ImageConversion conversion(pictures_);
    arrangeCategory(window_);
    ASSERT_EQ(window_->getModel()->getLayout()->getSetting()->getLayoutCategoryType(),
              model::kCategoryArrange);
    showPreview();
    const QString soundPath = halvesJpeg(files_->folder(), "halves.jpg");
    ASSERT_FALSE(soundPath.isEmpty());
    QFile written(soundPath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray whole = written.readAll();
    // The broken file is the good one cut short, so both have the same headers and size on paper,
    // and only the absent picture data sets them apart.
    const model::testing::Bytes cut =
        withoutPicture(model::testing::Bytes(whole.begin(), whole.end()));
    ASSERT_FALSE(cut.empty());
    const std::string broken = files_->writeFile("cut.jpg", cut);

    // The preset slots' rectangles are kept so that the new view can be recognised later: it is
    // one whose rectangle is not in this list.
    QList<QRect> presetSlots;
    for (MQTPreviewImageView* view : canvas()->previewImages()) {
        presetSlots.append(view->geometry());
    }
    // Patterns of the test's own, with the file's name in the second, make the name appear in the
    // message's text, where it is searched for below.
    harness.setString("IDS_MESSAGE_ERR_FILES_LEFT_OUT", "Left out:%1$@");
    harness.setString("IDS_MESSAGE_IMPORT_LEFT_OUT_FILE", "%1$@ (%2$@)");
    // Counting from here lets the test require exactly one new message. The answer is given before
    // the drop because the question may come up while the drop is still being handled.
    const size_t messagesBefore = harness.messageBoxes().size();
    harness.answerMessageBox(common::MessageBoxResult::OK);
    // The import answers that files were left out: the drop itself is not
    // taken as accepted, what could be imported is placed.
    static_cast<void>(dropFiles(
        canvas(),
        {QUrl::fromLocalFile(soundPath), QUrl::fromLocalFile(QString::fromStdString(broken))},
        canvasMiddle()));

    MQTPreviewImageView* shown = nullptr;
    // Asked again and again while the loop runs, so `shown` is cleared each time: a view found in
    // an earlier round may have been replaced since.
    const auto settled = [&] {
        shown = nullptr;
        for (MQTPreviewImageView* view : canvas()->previewImages()) {
            const auto& item = view->viewModel();
            if (item && !presetSlots.contains(view->geometry()) && item->imageData() &&
                item->requestStatus() == 2) {
                shown = view;
            }
        }
        // One view more than the presets, and no longer busy, means that the import has ended and
        // the cut file got no view. With two presets the canvas must show exactly three.
        return shown && !window_->getModel()->isBusy() &&
               canvas()->previewImages().size() == static_cast<size_t>(presetSlots.size()) + 1;
    };
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(settled, 60s));
    ASSERT_EQ(harness.messageBoxes().size(), messagesBefore + 1);
    EXPECT_NE(harness.messageBoxes().back().text.find("cut.jpg"), std::string::npos)
        << harness.messageBoxes().back().text;
    EXPECT_EQ(harness.messageBoxes().back().text.find("halves.jpg"), std::string::npos);

    // The photo's halves where the view shows them.
    const QImage photo = shown->grab().toImage();
    // The points lie at a quarter and three quarters of the width, well away from the border in
    // the middle where compression and scaling mix the colours. The red half was written as (200,
    // 40, 40), a lead of 160 over blue, so asking for more than 80 leaves half of it for such
    // losses; the blue half has the same lead over red.
    const QColor left = photo.pixelColor(photo.width() / 4, photo.height() / 2);
    const QColor right = photo.pixelColor(photo.width() * 3 / 4, photo.height() / 2);
    EXPECT_GT(left.red(), left.blue() + 80) << left.name().toStdString();
    EXPECT_GT(right.blue(), right.red() + 80) << right.name().toStdString();

    const QImage shot = canvas()->grab().toImage();
    // The test needs this variable in its environment and fails without it. mkpath also succeeds
    // when the folder is already there, and each run writes the picture under the same name.
    const char* buildDir = std::getenv("MQT_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr);
    const QString folder = QDir(QString::fromLocal8Bit(buildDir)).filePath("screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(shot.save(QDir(folder).filePath("PreviewCanvas.png"), "PNG"));
}

// Compares the drag at both ends: the view must move by the mouse's distance and the slot must
// move in the layout's own units, with both sizes unchanged.
TEST_F(PreviewAreaController, ASlotDraggedWithTheMouseMovesInTheLayoutAndItsViewFollows) {
    const ImageConversion conversion(pictures_);
    arrangeCategory(window_);
    showPreview();
    const auto layout = window_->getModel()->getLayout();
    // Asks the layout afresh at each call, so the same name gives the state before the drop, while
    // waiting and after the drag.
    const auto slotsNow = [&] { return currentPageSlots(*layout); };
    const size_t before = slotsNow().size();
    const QString path = halvesJpeg(files_->folder(), "dragged.jpg");
    ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(dropFiles(canvas(), {QUrl::fromLocalFile(path)}, canvasMiddle()));
    // Looks the view up by its image data every time instead of keeping a pointer, because the
    // canvas may make new views when the layout changes. Null means that the photo has not arrived
    // yet, and the wait below uses this.
    const auto photoView = [&]() -> MQTPreviewImageView* {
        for (MQTPreviewImageView* view : canvas()->previewImages()) {
            if (view->viewModel() && view->viewModel()->imageData()) {
                return view;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] { return slotsNow().size() == before + 1 && photoView(); }, 60s));
    // The new slot is taken to be the last in the list. Its rectangle and its view's are copied
    // out as values here, so the drag cannot change what they are compared with.
    const auto placed = slotsNow().back();
    const model::Rect was = *placed->getRect_100mm();
    const QRect viewWas = photoView()->geometry();

    // Pressed inside the photo, moved 60 right and 40 down in steps, released.
    QWidget* events = canvas()->eventView();
    const QPoint from = viewWas.center();
    const QPoint by(60, 40);
    QTest::mousePress(events, Qt::LeftButton, {}, from);
    // The product is taken before the division, and QPoint rounds the quotient: for (60, 40) the
    // steps are (10, 7), (20, 13), (30, 20), (40, 27), (50, 33) and (60, 40). The last one is the
    // release point, so the release itself adds no movement.
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(events, from + by * step / 6);
    }
    QTest::mouseRelease(events, Qt::LeftButton, {}, from + by);

    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] {
            MQTPreviewImageView* view = photoView();
            return view && view->geometry().topLeft() != viewWas.topLeft();
        },
        20s))
        << "the photo's view follows after the release";
    const QRect viewNow = photoView()->geometry();
    // The position goes through the layout's units and back to pixels, so two pixels of rounding
    // are allowed. The size has no such allowance and must stay the same.
    EXPECT_NEAR(viewNow.x() - viewWas.x(), by.x(), 2);
    EXPECT_NEAR(viewNow.y() - viewWas.y(), by.y(), 2);
    EXPECT_EQ(viewNow.size(), viewWas.size());
    const auto after = slotsNow();
    ASSERT_EQ(after.size(), before + 1);
    // Read from the slot object held since before the drag: this shows that the slot itself was
    // moved, not swapped for another at the new place.
    const model::Rect now = *placed->getRect_100mm();
    EXPECT_GT(now.getLeft(), was.getLeft()) << "the slot moved right in the layout";
    EXPECT_GT(now.getTop(), was.getTop()) << "and down";
    EXPECT_EQ(now.getWidth(), was.getWidth());
    EXPECT_EQ(now.getHeight(), was.getHeight());
}

// The pictures are recognised by their colours and not by their order, so the test leaves open
// which slot each file gets.
TEST_F(PreviewAreaController, TwoJpegsAndATiffDroppedBesideTheSlotsBecomeThreeSlotsAtThePoint) {
    const ImageConversion conversion(pictures_);
    arrangeCategory(window_);
    showPreview();
    const auto layout = window_->getModel()->getLayout();
    const auto slotsNow = [&] { return currentPageSlots(*layout); };
    const size_t before = slotsNow().size();
    QList<QRect> presetSlots;
    for (MQTPreviewImageView* view : canvas()->previewImages()) {
        presetSlots.append(view->geometry());
    }
    const QString redBlue = halvesJpeg(files_->folder(), "redblue.jpg");
    const QString greenYellow =
        halvesJpeg(files_->folder(), "greenyellow.jpg", QColor(40, 190, 40), QColor(230, 220, 30));
    const std::string scan = files_->writeFile("scan.tif", greyTiff(300, 200, 128));
    // An empty path means the JPEG could not be written.
    ASSERT_FALSE(redBlue.isEmpty() || greenYellow.isEmpty());
    // Between the page's two preset slots.
    const QPoint at = canvasMiddle();
    for (const QRect& slot : presetSlots) {
        ASSERT_FALSE(slot.contains(at)) << "the point lies beside the slots";
    }
    // All three files can be read, so here the drop must be reported as accepted.
    ASSERT_TRUE(dropFiles(canvas(),
                          {QUrl::fromLocalFile(redBlue), QUrl::fromLocalFile(greenYellow),
                           QUrl::fromLocalFile(QString::fromStdString(scan))},
                          at));

    std::vector<MQTPreviewImageView*> placed;
    // Waits for both sides: the model's page must have three more slots, and the canvas three
    // views outside the presets with their image data. The list is emptied each round so that no
    // view is counted twice and none from an earlier round is kept.
    const auto settled = [&] {
        placed.clear();
        for (MQTPreviewImageView* view : canvas()->previewImages()) {
            const auto& item = view->viewModel();
            if (item && !presetSlots.contains(view->geometry()) && item->imageData() &&
                item->requestStatus() == 2) {
                placed.push_back(view);
            }
        }
        return slotsNow().size() == before + 3 && placed.size() == 3;
    };
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(settled, 60s));
    // Placed from the drop point: the new slots lie around it.
    QRect around;
    // `around` starts as a null rectangle, which the first union simply replaces with that view's
    // geometry; later ones widen it to enclose all three.
    for (MQTPreviewImageView* view : placed) {
        around |= view->geometry();
    }
    EXPECT_TRUE(around.contains(at))
        << around.x() << "," << around.y() << " " << around.width() << "x" << around.height();

    // Each photo's halves, and the scan's grey, where their views show them.
    int redBlues = 0;
    int greenYellows = 0;
    int greys = 0;
    for (MQTPreviewImageView* view : placed) {
        const QImage shown = view->grab().toImage();
        const QColor left = shown.pixelColor(shown.width() / 4, shown.height() / 2);
        const QColor right = shown.pixelColor(shown.width() * 3 / 4, shown.height() / 2);
        // Each test leaves room for compression. The green half (40, 190, 40) leads red by 150,
        // and yellow (230, 220, 30) leads blue by 200 in red and 190 in green. Grey must have
        // nearly equal channels and lie within 50 of the 128 written, so between 79 and 177. A
        // view that fits none is not counted, and the sums below then fall short.
        if (left.red() > left.blue() + 80 && right.blue() > right.red() + 80) {
            ++redBlues;
        } else if (left.green() > left.red() + 80 && right.red() > right.blue() + 80 &&
                   right.green() > right.blue() + 80) {
            ++greenYellows;
        } else if (std::abs(left.red() - left.blue()) < 30 && std::abs(left.red() - 128) < 50 &&
                   std::abs(right.green() - right.blue()) < 30) {
            ++greys;
        }
    }
    EXPECT_EQ(redBlues, 1);
    EXPECT_EQ(greenYellows, 1);
    EXPECT_EQ(greys, 1);
}

// Every pop-up is compared with its view model's list by count first and then by text, so a wrong
// count stops the test before a row is used as an index.
TEST_F(PreviewAreaController, TheWindowsPopUpsListTheirEntriesAndTheToolBarCountsThePages) {
    registerShellControllers();
    const auto mainWindow = QMKViewModelUtils::viewModelFrom<QMKMainWindowViewModel>(window_);
    ASSERT_TRUE(mainWindow);
    auto controller = std::make_shared<QMKMainWindowController>();
    controller->setModelObject(mainWindow);
    QWidget* root = controller->window();
    ASSERT_NE(root, nullptr);
    // Each pop-up shows its list's entries, whatever the entries' class,
    // with the current one chosen.
    const auto printers = mainWindow->registeredPrinterItems().value_or(
        std::vector<std::shared_ptr<QMKPrinterInfoViewModel>>{});
    const auto favorites = mainWindow->favoriteItems().value_or(
        std::vector<std::shared_ptr<QMKFavoriteInfoViewModel>>{});
    ASSERT_FALSE(printers.empty());
    ASSERT_FALSE(favorites.empty());
    auto* printerPopUp = UiFactory::outlet<QComboBox>(root, "printerPopUpButton");
    auto* favoritePopUp = UiFactory::outlet<QComboBox>(root, "favoritePopUpButton");
    ASSERT_NE(printerPopUp, nullptr);
    ASSERT_NE(favoritePopUp, nullptr);
    ASSERT_EQ(printerPopUp->count(), static_cast<int>(printers.size()));
    EXPECT_EQ(printerPopUp->itemText(0).toStdString(), printers[0]->displayName().value_or(""));
    ASSERT_EQ(favoritePopUp->count(), static_cast<int>(favorites.size()));
    EXPECT_EQ(favoritePopUp->itemText(0).toStdString(), favorites[0]->name().value_or(""));
    const auto current = mainWindow->currentPrinter();
    ASSERT_TRUE(current);
    // Looks up the object behind the chosen row and compares pointers, so two printers with the
    // same displayed name could not be confused.
    EXPECT_EQ(printers[static_cast<size_t>(printerPopUp->currentIndex())], current);

    // The tool bar's page counter follows the pages.
    auto* pageCount = UiFactory::outlet<QLabel>(root, "pageCountLabel");
    ASSERT_NE(pageCount, nullptr);
    EXPECT_EQ(pageCount->text(), QStringLiteral("1/1"));
    const auto toolBar = mainWindow->toolBarArea();
    ASSERT_TRUE(toolBar);
    toolBar->pageAdd();
    // Both numbers change: a page is added and it becomes the current one. The text is read
    // without running the main loop, so the label has to follow within the call to pageAdd.
    EXPECT_EQ(pageCount->text(), QStringLiteral("2/2"));
    QMKMainWindowControllerBase::setAreaControllerMaker({});
    controller.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Goes from the category pop-up through the model to the layout pop-up, whose rows depend on the
// category; the layouts are therefore read after the category has been switched.
TEST_F(PreviewAreaController, TheCategoryPopUpSwitchesTheWindowAndTheLayoutPopUpOffersTwoSlots) {
    registerShellControllers();
    const auto mainWindow = QMKViewModelUtils::viewModelFrom<QMKMainWindowViewModel>(window_);
    ASSERT_TRUE(mainWindow);
    auto controller = std::make_shared<QMKMainWindowController>();
    controller->setModelObject(mainWindow);
    QWidget* root = controller->window();
    ASSERT_NE(root, nullptr);
    auto* categories = UiFactory::outlet<QComboBox>(root, "layoutTypePopUpButton");
    // The layout panel's pop-up: the one with entries.
    QComboBox* layouts = nullptr;
    // Several pop-ups may carry this name in the window, so they are told apart by having entries;
    // if more than one has, the last found is taken.
    for (auto* popUp : root->findChildren<QComboBox*>(QStringLiteral("layoutPopUpButton"))) {
        if (popUp->count() > 0) {
            layouts = popUp;
        }
    }
    ASSERT_NE(categories, nullptr);
    ASSERT_NE(layouts, nullptr);
    const auto types =
        mainWindow->types().value_or(std::vector<std::shared_ptr<QMKTypeInfoViewModel>>{});
    ASSERT_EQ(categories->count(), static_cast<int>(types.size()));
    // Stays at -1 when the list has no arrange category, and the ASSERT after the loop then stops
    // the test before the row is used.
    int arrange = -1;
    for (size_t row = 0; row < types.size(); ++row) {
        EXPECT_EQ(categories->itemText(static_cast<int>(row)).toStdString(),
                  types[row]->name().value_or(""));
        if (types[row]->presentationModel()->getTypeID() == model::kCategoryArrange) {
            arrange = static_cast<int>(row);
        }
        if (types[row] == mainWindow->currentType()) {
            EXPECT_EQ(categories->currentIndex(), static_cast<int>(row));
        }
    }
    ASSERT_GE(arrange, 0);

    // The user's choice reaches the window's category and the layout
    // settings; the layout pop-up then offers a preset of two slots.
    categories->setCurrentIndex(arrange);
    // setCurrentIndex does not emit activated, which QComboBox keeps for a choice made by the
    // user. Emitting it by hand completes the imitation of that choice.
    Q_EMIT categories->activated(arrange);
    ASSERT_TRUE(window_->getCurrentType());
    EXPECT_EQ(window_->getCurrentType()->getTypeID(), model::kCategoryArrange);
    EXPECT_EQ(window_->getModel()->getLayout()->getSetting()->getLayoutCategoryType(),
              model::kCategoryArrange);
    EXPECT_EQ(categories->currentIndex(), arrange);
    // Its last rows: a line, then the two entries that open the index layout
    // and the layout register dialogs, named as they are.
    const int rows = layouts->count();
    // Keeps the lowest row asked for, rows - 3, from being negative. With 8 rows the line is row 5
    // and the two dialog entries are rows 6 and 7.
    ASSERT_GE(rows, 3);
    // QComboBox marks a separator row with this text under the accessible description role, and
    // that is how one can be recognised from its data.
    EXPECT_EQ(layouts->itemData(rows - 3, Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("separator"));
    EXPECT_EQ(layouts->itemText(rows - 2),
              QString::fromStdString(platform::resourceString("IDS_DLG_INDEXLAYOUT_TITLE")));
    EXPECT_EQ(layouts->itemText(rows - 1),
              QString::fromStdString(platform::resourceString("IDS_DLG_LAYOUTREGISTER_TITLE")));
    const auto& layout = *window_->getModel()->getLayout();
    bool twoSlots = false;
    // Chooses the rows from the top and stops at the first that gives two slots, so the dialog
    // entries at the bottom are not activated as long as a preset before them fits. The count is
    // read anew each round, and each choice is left to finish before the slots are counted.
    for (int row = 0; row < layouts->count() && !twoSlots; ++row) {
        layouts->setCurrentIndex(row);
        Q_EMIT layouts->activated(row);
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !window_->getModel()->isBusy(); }, 20s));
        twoSlots = currentPageSlots(layout).size() == 2;
    }
    EXPECT_TRUE(twoSlots) << layouts->count() << " layouts offered";
    QMKMainWindowControllerBase::setAreaControllerMaker({});
    controller.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- the edit windows over the slot's photograph ----

// Where the grab shows the halves photograph: the box of its reddish and
// bluish pixels and how many of each.
struct PhotoInGrab {
    // Null until the first matching pixel is found; the edit tests compute their drag points from
    // it.
    QRect box;
    int red = 0;
    int blue = 0;
};
// A pixel counts when one channel leads both others by more than 80. The red (200, 40, 40) and the
// blue (40, 60, 200) pass, with leads of at least 140, while white, black and greys have no lead
// at all and are left out. This finds the photograph without knowing how the preview scales or
// places it.
PhotoInGrab photoIn(const QImage& shot) {
    PhotoInGrab found;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            const bool red = c.red() > c.blue() + 80 && c.red() > c.green() + 80;
            const bool blue = c.blue() > c.red() + 80 && c.blue() > c.green() + 80;
            found.red += red ? 1 : 0;
            found.blue += blue ? 1 : 0;
            if (red || blue) {
                // Joining a one-pixel rectangle widens the box just far enough. It spans both
                // colours, so it is the whole photograph's box and not that of one half.
                found.box |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

// The edit window's preview until its picture has arrived and the grab
// shows both halves of the photograph; what the grab shows then.
template <class VM> PhotoInGrab photoOnceShown(QWidget& preview, const std::shared_ptr<VM>& vm) {
    PhotoInGrab shown;
    // The wait's own result is not used. After a timeout the last counts are returned, zero if the
    // picture did not arrive, and the callers check them against the same 500.
    platform::MainLoop::instance().runUntil(
        [&] {
            // A null view model or one with another kind of image gives null here and counts as
            // not ready yet, so the wait goes on to its end instead of failing at once.
            const auto image = std::dynamic_pointer_cast<QMKImageDrawViewModelBase>(
                vm ? vm->imageDraw_px() : nullptr);
            if (!image || image->requestStatus() != 2 || !image->imageData()) {
                return false;
            }
            shown = photoIn(preview.grab().toImage());
            // More than 500 pixels of each colour rules out stray ones: a photo shown at 40 x 26
            // has 520 in each half and would just pass.
            return shown.red > 500 && shown.blue > 500;
        },
        60s);
    return shown;
}

// A press, six moves and a release from one point to the other.
void dragWith(QWidget* target, const QPoint& from, const QPoint& to) {
    QTest::mousePress(target, Qt::LeftButton, {}, from);
    // Moving in steps gives the widget a run of move events as a hand would. From (0, 0) to (60,
    // 30) they come at (10, 5), (20, 10) and so on, the sixth being the end point itself.
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(target, from + (to - from) * step / 6);
    }
    QTest::mouseRelease(target, Qt::LeftButton, {}, to);
}

// Needs the canvas from showPreview, and its callers switch to the arrange category first so that
// the dropped file gets a slot of its own. The three waits and checks follow the order of events:
// the drop is taken, a view gets image data, and the click on its centre brings up the menu. Each
// failure returns false, which the caller asserts on.
bool PreviewAreaController::selectDroppedPhoto(const QString& name) {
    const QString path = halvesJpeg(files_->folder(), name);
    if (path.isEmpty() || !dropFiles(canvas(), {QUrl::fromLocalFile(path)}, canvasMiddle())) {
        return false;
    }
    MQTPreviewImageView* photo = nullptr;
    const bool placed = platform::MainLoop::instance().runUntil(
        [&] {
            // Starts over at each round and keeps the last view that has image data.
            for (MQTPreviewImageView* view : canvas()->previewImages()) {
                if (view->viewModel() && view->viewModel()->imageData()) {
                    photo = view;
                }
            }
            return photo != nullptr;
        },
        60s);
    if (!placed) {
        return false;
    }
    const auto& menu = controller_->floatingMenuViewController();
    QTest::mouseClick(canvas()->eventView(), Qt::LeftButton, {}, photo->geometry().center());
    return platform::MainLoop::instance().runUntil([&] { return menu->view()->isVisible(); }, 20s);
}

TEST_F(PreviewAreaController, TheTrimWindowShowsTheSlotsPhotoAndItsDraggedRectangleTrimsOnOk) {
    const ImageConversion conversion(pictures_);
    arrangeCategory(window_);
    showPreview();
    ASSERT_TRUE(selectDroppedPhoto("trimmed.jpg"));
    const auto& menu = controller_->floatingMenuViewController();
    auto* trimButton = UiFactory::outlet<QAbstractButton>(menu->view(), "trimButton");
    ASSERT_NE(trimButton, nullptr);
    ASSERT_TRUE(trimButton->isEnabled());
    const auto model = window_->getModel();
    // The click in selectDroppedPhoto has made the photo's slot the current one. The trim is asked
    // for by the slot's image item as well as the image, and is copied here before the window
    // opens.
    const auto slot = model->getLayoutAccessor()->getCurrentImageSlot();
    ASSERT_TRUE(slot && slot->getImageID());
    const auto image = model->getImageRootAccessor()->getImage(*slot->getImageID());
    ASSERT_TRUE(image);
    const model::Rect trimBefore = image->getTrimRect_px(slot->getImageItemID());

    const auto floating =
        std::dynamic_pointer_cast<QMKPreviewFloatingMenuViewModel>(menu->representedObject());
    ASSERT_TRUE(floating);
    ChildWindowSlot* dialog = menu->childWindow("trimSettingWindow");
    ASSERT_NE(dialog, nullptr);
    bool ran = false;
    std::shared_ptr<model::RectDouble> chosen;
    // click() below does not return until the edit window has closed, so everything done in the
    // window is queued beforehand and runs from the event loop while it is open. The references
    // captured stay valid because this function is still waiting in click() at that time.
    QTimer::singleShot(0, [&] {
        const auto vm = floating->trimSettingWindow();
        const auto shown = dialog->controller();
        QWidget* root = shown ? shown->window() : nullptr;
        auto* preview = dynamic_cast<MQTTrimSettingPreviewView*>(
            root ? UiFactory::outlet<QWidget>(root, "previewView") : nullptr);
        const auto pm = vm ? vm->presentationModel() : nullptr;
        // ASSERT leaves the function it stands in. Inside this inner lambda it skips the remaining
        // checks but still reaches the code below that closes the window; without it a failure
        // would leave the window open and click() would not return.
        [&] {
            ASSERT_TRUE(vm && pm);
            ASSERT_NE(preview, nullptr) << "the window holds the trim preview";
            EXPECT_EQ(preview->viewModel(), vm);
            const PhotoInGrab shownPhoto = photoOnceShown(*preview, vm);
            ASSERT_GT(shownPhoto.red, 500) << "the photo's red half in the preview";
            ASSERT_GT(shownPhoto.blue, 500) << "and its blue half";
            const QRect box = shownPhoto.box;

            // A rectangle drawn over the middle of the photo, then its right
            // edge dragged further right.
            dragWith(preview, box.topLeft() + QPoint(box.width() / 4, box.height() / 4),
                     box.topLeft() + QPoint(box.width() / 2, box.height() * 3 / 4));
            const auto drawn = pm->getCurrentTrimRect_px();
            ASSERT_TRUE(drawn && drawn->toRectDouble());
            const model::RectDouble first = *drawn->toRectDouble();
            EXPECT_GT(first.getWidth(), 0);
            const auto transform = pm->getAffineTransform();
            ASSERT_TRUE(transform);
            // The trim rectangle is in the photo's pixels and the mouse needs the preview's, so it
            // goes through the window's own transform. Half-way down the right edge is far from
            // the corners, and the drag below is purely horizontal.
            const model::RectDouble onView = transform->convertRect(first);
            const QPoint edge(static_cast<int>(onView.getLeft() + onView.getWidth()) + 5,
                              static_cast<int>(onView.getTop() + onView.getHeight() / 2) + 5);
            // An eighth of the box's width takes the edge from about a half to five eighths, still
            // inside the photo. With the 600-wide photo shown 400 wide, that is 50 pixels on the
            // view and 75 in the photo, well over the 10 asked for below.
            dragWith(preview, edge, edge + QPoint(box.width() / 8, 0));
            const auto resized = pm->getCurrentTrimRect_px();
            ASSERT_TRUE(resized && resized->toRectDouble());
            // Kept outside the lambda because the window and its presentation model are finished
            // with by the time the result is compared with the image.
            chosen = resized->toRectDouble();
            EXPECT_GT(chosen->getWidth(), first.getWidth() + 10) << "the edge moved right";
            EXPECT_NEAR(chosen->getLeft(), first.getLeft(), 1) << "the left edge stayed";
            // Set last, so a failed ASSERT above leaves it false: the window is then cancelled
            // instead of confirmed, and the check after click() reports it.
            ran = true;
        }();
        auto* ok = root ? UiFactory::outlet<QAbstractButton>(root, "okButton") : nullptr;
        if (ran && ok) {
            ok->click();
        } else if (vm) {
            vm->cancel();
        }
    });
    trimButton->click();
    ASSERT_TRUE(ran);
    EXPECT_EQ(dialog->controller(), nullptr) << "OK closed the window";
    ASSERT_TRUE(chosen);
    const model::Rect trimAfter = image->getTrimRect_px(slot->getImageItemID());
    // First that the trim changed at all, then that it is the rectangle chosen. The tolerance of 1
    // allows for rounding between the window's double values and the image's rectangle.
    EXPECT_NE(trimAfter.getWidth(), trimBefore.getWidth());
    EXPECT_NEAR(trimAfter.getLeft(), chosen->getLeft(), 1) << "the rectangle chosen is applied";
    EXPECT_NEAR(trimAfter.getWidth(), chosen->getWidth(), 1);
    EXPECT_NEAR(trimAfter.getHeight(), chosen->getHeight(), 1);
}

// The photo is first placed and selected on an arrange page, as that is how its image gets known
// to the model; the gallery wrap is then started over the same image, and the edit window is
// opened from the wrap's own menu.
TEST_F(PreviewAreaController, TheGalleryWrapsImageEditWindowShowsTheWrappedPhoto) {
    const ImageConversion conversion(pictures_);
    arrangeCategory(window_);
    showPreview();
    ASSERT_TRUE(selectDroppedPhoto("wrapped.jpg"));
    // The wrap started over the dropped photo.
    const auto model = window_->getModel();
    const auto slot = model->getLayoutAccessor()->getCurrentImageSlot();
    ASSERT_TRUE(slot && slot->getImageID());
    // startGalleryWrap is given a position in this list and not an id, so the slot's image is
    // looked up first: the third id in the list gives index 2. The ASSERT comes before the
    // subtraction because end() would give a position past the last image.
    const std::vector<model::ImageID> ids = model->getImageRootAccessor()->getImageIDs();
    const auto found = std::find(ids.begin(), ids.end(), *slot->getImageID());
    ASSERT_NE(found, ids.end());
    const int index = static_cast<int>(found - ids.begin());
    // The category and the wrap change within one operation of the mediator, the category first.
    model->getMediator()->operateModel([&] {
        model->getLayoutCategoryType()->setCurrentLayoutCategory(model::kCategoryGalleryWrap);
        model->getMediator()->startGalleryWrap(model::kCategoryArrange, index, false);
        return MQTResult::Success;
    });
    const auto& menu = controller_->floatingMenuViewController();
    // The condition also acts: it clicks the canvas each time the menu is not visible, since an
    // early click may come before the wrap can answer it. Once the menu shows there are no more
    // clicks, so it is not disturbed, and the return value is read after the click to notice a
    // menu that appeared at once.
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] {
            if (!menu->view()->isVisible()) {
                QTest::mouseClick(canvas()->eventView(), Qt::LeftButton, {}, canvasMiddle());
            }
            return menu->view()->isVisible();
        },
        30s))
        << "the wrap's menu";
    auto* trimButton = UiFactory::outlet<QAbstractButton>(menu->view(), "trimButton");
    ASSERT_NE(trimButton, nullptr);
    ASSERT_TRUE(trimButton->isEnabled());

    const auto floating =
        std::dynamic_pointer_cast<QMKPreviewFloatingMenuViewModel>(menu->representedObject());
    ASSERT_TRUE(floating);
    // It is the same button as on an arrange page, but in the gallery wrap it opens this other
    // window.
    ChildWindowSlot* dialog = menu->childWindow("gwImageEditWindow");
    ASSERT_NE(dialog, nullptr);
    bool ran = false;
    // Queued before the click for the same reason as in the trim test: the button's click returns
    // after the window has closed.
    QTimer::singleShot(0, [&] {
        const auto vm = floating->gwImageEditWindow();
        const auto shown = dialog->controller();
        QWidget* root = shown ? shown->window() : nullptr;
        auto* preview = dynamic_cast<GWImageEditPreviewView*>(
            root ? UiFactory::outlet<QWidget>(root, "previewView") : nullptr);
        [&] {
            ASSERT_TRUE(vm);
            ASSERT_NE(preview, nullptr) << "the window holds the image-edit preview";
            EXPECT_EQ(preview->windowVM(), vm);
            const PhotoInGrab shownPhoto = photoOnceShown(*preview, vm);
            EXPECT_GT(shownPhoto.red, 500) << "the photo's red half in the preview";
            EXPECT_GT(shownPhoto.blue, 500) << "and its blue half";
            // Reached once the preview is there and bound to the window's view model. The colour
            // checks above are EXPECTs, so they are reported on their own and do not change this.
            ran = true;
        }();
        // Cancels whether or not the checks passed, since the window must close for click() to
        // return.
        if (vm) {
            vm->cancel();
        }
    });
    trimButton->click();
    EXPECT_TRUE(ran);
    EXPECT_EQ(dialog->controller(), nullptr) << "cancel closed the window";
}

} // namespace
} // namespace qmk::ui
