// Image files and thumbnails brought into the document through the main
// window in the started application: the open dialog, the drag-over
// answers, the drops on the preview by layout category and the refusals,
// over JPEG and TIFF files made at test time.
#include "qmk/common/Rect.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/Printer.h"

#include "ImageFileFixture.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/mainwindow/MainWindowImageDrop.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

// Each test gets a freshly started application with its main window open. The fixture keeps shared
// pointers into it, and these must be released before the application ends, both in TearDown and
// in a test that starts the application a second time.
class ImageDrop : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        model = window->getModel();
        mediator = model->getMediator();
        preview = window->getPreviewArea();
        ASSERT_NE(preview, nullptr);
        // The preview gets a fixed display size, as no real window gives it one here. The
        // transform is checked at once because viewOf and centreOf dereference it without a check.
        preview->getDisplayArea_gunit()->setWidth(1000);
        preview->getDisplayArea_gunit()->setHeight(800);
        ASSERT_NE(transform(), nullptr);
    }
    // The fixture's references go first, from the preview up to the window, so that none of them
    // keeps a part of the application alive while the base class shuts it down.
    void TearDown() override {
        preview.reset();
        mediator.reset();
        model.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    // The qualified name calls the base class's getter directly, without virtual dispatch.
    std::shared_ptr<AffineTransformPresentationModel> transform() const {
        return preview->PreviewAreaPresentationModelBase::getAffineTransform();
    }
    model::Layout& layout() const { return *model->getLayout(); }
    // Switches the document to another layout category, as one operation on the model run through
    // the mediator. The list of categories is brought up to date with the print setting before one
    // is selected, and the layout then follows in three steps: the category, its preset layout and
    // the print setting. A failed assertion at the end leaves only this helper, not the test that
    // called it.
    void changeCategory(model::TypeID category) const {
        door::operateModel(*mediator, [&] {
            const auto categories = model->getLayoutCategoryType();
            categories->updateLayoutCategoryTypes(
                model->getPrinter()->getPrintSetting()->isAvailableNesting());
            categories->setCurrentLayoutCategory(category);
            layout().updateLayoutByLayoutCategoryChanged();
            layout().initializePresetLayout();
            layout().updateLayoutByPrintSettingChanged();
            return MQTResult::Success;
        });
        // Read back from the layout's own setting, so this also shows that the layout took over
        // the category selected in the list.
        ASSERT_EQ(layout().getSetting()->getLayoutCategoryType(), category);
    }
    // Each call writes a new file. The counter is shared with tiff(), so a call of jpeg() followed
    // by one of tiff() gives photo0.jpg and scan1.tif, and no name comes twice within a test.
    std::string jpeg() {
        return files.cjpeg("photo" + std::to_string(next++) + ".jpg",
                           model::testing::patternPicture(120, 80, 3, 8), {});
    }
    std::string tiff() {
        return files.writeTiff("scan" + std::to_string(next++) + ".tif",
                               model::testing::patternPicture(90, 60, 3, 8), {});
    }
    size_t imageCount() const { return model->getImageRoot()->getMasterImages().size(); }
    // The slots of the current page only. The tests compare positions and sizes of this list
    // before and after a drop, so it is fetched again after each change.
    std::vector<std::shared_ptr<model::ImageSlotInfo>> pageSlots() const {
        const auto info = layout().getCurrentLayoutInfo();
        return info->getImageSlotsAtPageIndex(info->getCurrentPageIndex());
    }
    // The view point over a page point (1/100 mm).
    model::PointDouble viewOf(const model::Point& page) const {
        // The transform converts rectangles, so the point goes in as a rectangle without width or
        // height and comes out as the left and top of the result.
        const auto view = transform()->convertRect(model::Rect(page.getX(), page.getY(), 0, 0));
        return model::PointDouble(view.getLeft(), view.getTop());
    }
    // The slot's middle in page units, converted to the view. The halves are whole numbers: a left
    // of 1000 and a width of 501 give 1250, which is still well inside the slot.
    model::PointDouble centreOf(const model::ImageSlotInfo& slot) const {
        const auto& rect = *slot.getRect_100mm();
        return viewOf(model::Point(rect.getLeft() + rect.getWidth() / 2,
                                   rect.getTop() + rect.getHeight() / 2));
    }
    // A payload as for files dragged in from outside, at a position in view coordinates. The
    // effects are not set here: a caller that checks the answer sets them first.
    static std::shared_ptr<DragEventDataPresentationModel>
    filesDrag(const std::vector<std::string>& paths, const model::PointDouble& at) {
        auto drag = DragEventDataPresentationModel::create();
        drag->setSourceType(kDragSourceFiles);
        drag->setFiles(paths);
        drag->setPosition(PointDoublePresentationModel::create(at.getX(), at.getY()));
        return drag;
    }
    // Dropped on the preview; the effect it answered.
    DragDropEffects dropOnPreview(const std::shared_ptr<DragEventDataPresentationModel>& drag) {
        // Move is neither of the answers the tests expect from a drop, Copy or None, so a drop
        // that leaves the effects untouched cannot pass for either.
        drag->setEffects(kDragDropEffectsMove);
        preview->acceptDrop(drag);
        return drag->getEffects();
    }

    model::testing::ImageFiles files;
    int next = 0;
    std::shared_ptr<MainWindowPresentationModel> window;
    std::shared_ptr<model::MainModel> model;
    std::shared_ptr<model::MainMediator> mediator;
    std::shared_ptr<PreviewAreaPresentationModel> preview;
};

TEST_F(ImageDrop, DraggingOverAcceptsOneValidThumbnailAndImportableFiles) {
    const std::string photo = jpeg();
    const std::string text = files.writeFile("notes.txt", {'a'});
    // One payload with its expected answers: window is what both the window and the preview must
    // answer, fileTarget what the window's separate file-drop target must answer. In the table 1
    // accepts the drag and 0 refuses it.
    struct Case {
        const char* name;
        DragSourceType source;
        std::vector<std::string> files;
        std::vector<int32_t> items;
        std::vector<int32_t> valid;
        bool canAdd;
        DragDropEffects window;
        DragDropEffects fileTarget;
    };
    // The two columns differ on purpose. The file target looks at the files alone: it accepts the
    // JPEG even while no file may be added and even from source 7, where the window refuses both.
    // In turn it refuses the single valid thumbnail, whose payload names no files.
    const Case cases[] = {
        {"one thumbnail", kDragSourceThumbnailItems, {}, {3}, {3}, true, 1, 0},
        {"two thumbnails", kDragSourceThumbnailItems, {}, {3, 4}, {3, 4}, true, 0, 0},
        {"an invalid thumbnail", kDragSourceThumbnailItems, {}, {3}, {}, true, 0, 0},
        {"a JPEG", kDragSourceFiles, {photo}, {}, {}, true, 1, 1},
        {"a text file", kDragSourceFiles, {text}, {}, {}, true, 0, 0},
        {"a JPEG while no file may be added", kDragSourceFiles, {photo}, {}, {}, false, 0, 1},
        {"nothing", kDragSourceFiles, {}, {}, {}, true, 0, 0},
        {"another source", 7, {photo}, {}, {}, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->setCanAddImageFile(c.canAdd);
        auto drag = filesDrag(c.files, model::PointDouble(10, 10));
        // filesDrag has marked the payload as files, so the case's own source replaces that here.
        drag->setSourceType(c.source);
        drag->setItemIndexes(c.items);
        drag->setValidItemIndexes(c.valid);
        // The same payload serves all three calls, so the effects are set back to Move before
        // each. Otherwise the answer of the call before could pass for the next one's.
        drag->setEffects(kDragDropEffectsMove);
        window->draggingOver(drag);
        EXPECT_EQ(drag->getEffects(), c.window);
        drag->setEffects(kDragDropEffectsMove);
        preview->draggingOver(drag);
        EXPECT_EQ(drag->getEffects(), c.window) << "the preview answers as the window";
        drag->setEffects(kDragDropEffectsMove);
        window->draggingOverImageFile(drag);
        EXPECT_EQ(drag->getEffects(), c.fileTarget);
    }
}

TEST_F(ImageDrop, TheOpenDialogImportsOnlyImageFilesAndRecordsBothScreens) {
    const std::string photo = jpeg();
    const std::string text = files.writeFile("notes.txt", {'a'});
    // Starting the application may have recorded screens of its own, so the log is emptied to
    // leave only those of the dialog.
    analytics.screens.clear();
    harness.answerOpenFileDialog(true, {text, photo});
    window->openImageFile();
    ASSERT_EQ(harness.fileDialogs().size(), 1u);
    // Two files were chosen, and only the JPEG counts: the text file is dropped for its extension.
    EXPECT_EQ(imageCount(), 1u);
    EXPECT_EQ(analytics.screens, (std::vector<std::string>{"SelectImage", "SelectImage_Back"}));

    // Only other extensions: nothing imported, nothing shown.
    harness.answerOpenFileDialog(true, {text});
    window->openImageFile();
    EXPECT_EQ(imageCount(), 1u);
    // Cancelled: nothing either, but the return is recorded.
    analytics.screens.clear();
    harness.answerOpenFileDialog(false, {});
    window->openImageFile();
    EXPECT_EQ(imageCount(), 1u);
    EXPECT_EQ(analytics.screens, (std::vector<std::string>{"SelectImage", "SelectImage_Back"}));
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(ImageDrop, UnreadableJpegsAmongTheOpenedFilesAreToldOnceAndTheReadableOneIsImported) {
    const std::string photo = jpeg();
    // A second, intact JPEG supplies the bytes for both damaged files below.
    auto bytes = files.readBytes(jpeg());
    // Its frame header claims 65,000 x 65,000 pixels.
    auto huge = bytes;
    // Looks for the marker FF C0 that opens a baseline JPEG's frame header. After the marker come
    // two bytes of length and one of precision, then the height at i + 5 and the width at i + 7,
    // each with the high byte first. 65000 is 0xFDE8, so both become FD E8. The bound i + 9 < size
    // keeps the last write, at i + 8, inside the buffer.
    for (size_t i = 0; i + 9 < huge.size(); ++i) {
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = huge[i + 7] = 65000 >> 8;
            huge[i + 6] = huge[i + 8] = 65000 & 0xFF;
            break;
        }
    }
    const std::string claims = files.writeFile("claims.jpg", huge);
    // Only the first third stays, so the file begins as a JPEG and breaks off early. This comes
    // after the copy into huge, which keeps its full length.
    bytes.resize(bytes.size() / 3);
    const std::string cut = files.writeFile("cut.jpg", bytes);
    // The name passes the check of the extension and only the content gives the file away.
    const std::string text = files.writeFile("notes.jpg", {'n', 'o', 't', 'e', 's'});
    // The reverse case: intact JPEG bytes under a png name. The file is dropped for its extension
    // before the import, so it is neither imported nor named in the message.
    const std::string png = files.writeFile("picture.png", files.readBytes(photo));
    // With these texts the message can be compared word for word: the first frames the list, the
    // second makes one entry from a file name and a reason, and the others are the reasons.
    harness.setString("IDS_MESSAGE_ERR_FILES_LEFT_OUT", "Left out:%1$@");
    harness.setString("IDS_MESSAGE_IMPORT_LEFT_OUT_FILE", "%1$@ (%2$@)");
    harness.setString("IDS_MESSAGE_IMPORT_CANNOT_BE_READ", "unreadable");
    harness.setString("IDS_MESSAGE_IMPORT_NOT_JPEG_OR_TIFF", "no picture");
    harness.setString("IDS_MESSAGE_IMPORT_TOO_LARGE", "huge");
    harness.answerMessageBox(common::MessageBoxResult::OK);
    harness.answerOpenFileDialog(true, {cut, text, photo, claims, png});
    window->openImageFile();
    platform::MainLoop::instance().runPending();
    // The result is checked only when the model is no longer busy, with the main loop run before
    // and after the wait so that work queued there is done too. The wait gives up after 60 seconds
    // and fails the test.
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); },
                                                        std::chrono::seconds(60)));
    platform::MainLoop::instance().runPending();
    // The dialog offers the JPEG and TIFF types only.
    ASSERT_EQ(harness.fileDialogs().size(), 1u);
    EXPECT_EQ(harness.fileDialogs()[0].filter, MainWindowImageDrop::kImageFileTypes);
    EXPECT_EQ(harness.fileDialogs()[0].filter.find("png"), std::string::npos);
    // The import tells its one result, not one message a file: the files it
    // left out, each with why, in the order opened (the service skips them
    // and imports the rest).
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    // Of the five files opened, three are listed in the order of opening. The photo between them
    // was imported, and the png is not mentioned.
    EXPECT_EQ(harness.messageBoxes()[0].text,
              "Left out:\ncut.jpg (unreadable)\nnotes.jpg (no picture)\nclaims.jpg (huge)");
    ASSERT_EQ(imageCount(), 1u);
    EXPECT_EQ(window->getThumbnailArea()->getThumbnailItems().size(), 1u);

    // Dropped on the preview, the same files are told the same way.
    harness.answerMessageBox(common::MessageBoxResult::OK);
    // The point is given in hundredths of a millimetre, so this is 30 mm from the left and 40 mm
    // from the top of the page.
    dropOnPreview(filesDrag({text, photo}, viewOf(model::Point(3000, 4000))));
    platform::MainLoop::instance().runPending();
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); },
                                                        std::chrono::seconds(60)));
    // The harness keeps all boxes shown so far, so the drop's message is the second one.
    ASSERT_EQ(harness.messageBoxes().size(), 2u);
    EXPECT_EQ(harness.messageBoxes()[1].text, "Left out:\nnotes.jpg (no picture)");
    // The photo was already imported through the dialog. The same path dropped again adds another
    // master image.
    EXPECT_EQ(imageCount(), 2u);
}

TEST_F(ImageDrop, MoreThanAHundredImagesAreRefusedWithTheirMessage) {
    const std::string photo = jpeg();
    std::vector<std::string> paths;
    // 101 files is one more than the limit. Each copy has its own name, so the batch holds 101
    // different paths.
    for (int i = 0; i < 101; ++i) {
        paths.push_back(
            files.writeFile("copy" + std::to_string(i) + ".jpg", files.readBytes(photo)));
    }
    harness.answerMessageBox(common::MessageBoxResult::OK);
    harness.answerOpenFileDialog(true, paths);
    window->openImageFile();
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    // The test sets no text for this message, so the box shows its id.
    EXPECT_EQ(harness.messageBoxes()[0].text, "IDS_MESSAGE_ERR_OVER_FILE_COUNT");
    // The whole batch is refused: the first hundred are not imported either.
    EXPECT_EQ(imageCount(), 0u);
}

TEST_F(ImageDrop, InTheStandardCategoryOneFileOnASlotFillsTheCurrentSlot) {
    changeCategory(model::kCategoryStandard);
    const auto slots = pageSlots();
    ASSERT_FALSE(slots.empty());
    const auto slot = slots.front();
    EXPECT_EQ(dropOnPreview(filesDrag({jpeg()}, centreOf(*slot))), kDragDropEffectsCopy);
    EXPECT_EQ(imageCount(), 1u);
    EXPECT_NE(layout().getCurrentImageSlot()->getImageIDSet(), nullptr);

    // Two files on the slot are imported and placed from the paper's centre.
    EXPECT_EQ(dropOnPreview(filesDrag({jpeg(), tiff()}, centreOf(*slot))), kDragDropEffectsCopy);
    // One image from the first drop and two from this one.
    EXPECT_EQ(imageCount(), 3u);
}

// The preview's pictures are drawn again for a new monitor profile.
TEST_F(ImageDrop, AMonitorProfileChangeDrawsThePreviewsImagesAgain) {
    changeCategory(model::kCategoryStandard);
    const auto slots = pageSlots();
    ASSERT_FALSE(slots.empty());
    ASSERT_EQ(dropOnPreview(filesDrag({jpeg()}, centreOf(*slots.front()))), kDragDropEffectsCopy);
    const auto before = preview->getImageDraws_100mm();
    ASSERT_FALSE(before.empty());
    window->systemDidChangeMonitorProfile();
    const auto after = preview->getImageDraws_100mm();
    // The number of draws stays the same while the first one is a different object, so the
    // pictures were replaced and not added to.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after.front(), before.front());
}

TEST_F(ImageDrop, OneThumbnailDroppedOnASlotPutsItsImageThere) {
    changeCategory(model::kCategoryStandard);
    harness.answerOpenFileDialog(true, {jpeg()});
    window->openImageFile();
    ASSERT_EQ(imageCount(), 1u);
    const auto image = model->getImageRoot()->getMasterImages().front();
    const auto slot = pageSlots().front();
    // Importing through the dialog must leave the slot empty here, or the check after the drop
    // would prove nothing.
    ASSERT_EQ(slot->getImageIDSet(), nullptr);

    auto drag = DragEventDataPresentationModel::create();
    drag->setSourceType(kDragSourceThumbnailItems);
    // The payload names the thumbnail by its index, lists the same index as valid, and carries the
    // id of its image, by which the drop finds the picture.
    drag->setItemIndexes({0});
    drag->setValidItemIndexes({0});
    drag->setItemImageIds({image->getId()->getId()});
    // Without a position nothing is placed.
    EXPECT_EQ(dropOnPreview(drag), kDragDropEffectsNone);
    const auto at = centreOf(*slot);
    drag->setPosition(PointDoublePresentationModel::create(at.getX(), at.getY()));
    EXPECT_EQ(dropOnPreview(drag), kDragDropEffectsCopy);
    ASSERT_NE(slot->getImageIDSet(), nullptr);
    // The slot's id is looked up through the image, which knows the ids that belong to it, and is
    // not compared with the master's own id.
    EXPECT_TRUE(image->hasImageID(slot->getImageIDSet()->getImageID()));
    // An image the root does not know places nothing.
    drag->setItemImageIds({image->getId()->getId() + 1000});
    // Source, indexes and position are still those of the drop that worked, so the unknown id
    // alone causes the refusal.
    EXPECT_EQ(dropOnPreview(drag), kDragDropEffectsNone);
}

TEST_F(ImageDrop, InTheArrangeCategoryFilesBesideTheSlotsBecomeSlotsFromTheDropPoint) {
    changeCategory(model::kCategoryArrange);
    const size_t before = pageSlots().size();
    const model::Point point(3000, 4000);
    EXPECT_EQ(dropOnPreview(filesDrag({jpeg(), jpeg(), tiff()}, viewOf(point))),
              kDragDropEffectsCopy);
    EXPECT_EQ(imageCount(), 3u);
    const auto slots = pageSlots();
    // The slots that were there stay, and each of the three files adds one of its own.
    ASSERT_EQ(slots.size(), before + 3);
    // Placed from the drop point: the new slots lie around it.
    int32_t left = INT32_MAX;
    int32_t top = INT32_MAX;
    int32_t right = INT32_MIN;
    int32_t bottom = INT32_MIN;
    // The new slots stand at the end of the list, so the loop starts at the old count. The four
    // edges begin at the far ends of the number range, so the first slot replaces them all. Slots
    // with left 1000 and width 1500, and left 2600 and width 2000, would give 1000 and 4600, which
    // enclose the drop point's 3000.
    for (size_t i = before; i < slots.size(); ++i) {
        EXPECT_NE(slots[i]->getImageIDSet(), nullptr);
        const auto& rect = *slots[i]->getRect_100mm();
        left = std::min(left, rect.getLeft());
        top = std::min(top, rect.getTop());
        right = std::max(right, rect.getLeft() + rect.getWidth());
        bottom = std::max(bottom, rect.getTop() + rect.getHeight());
    }
    EXPECT_LE(left, point.getX());
    EXPECT_GE(right, point.getX());
    EXPECT_LE(top, point.getY());
    EXPECT_GE(bottom, point.getY());

    // One file on a slot fills the slot under the point.
    const auto& rect = *slots[before]->getRect_100mm();
    // The middle of the first new slot, which already holds an image. The drop must therefore put
    // its picture into a slot that exists: the number of slots stays and only the number of images
    // grows.
    const model::Point inside(rect.getLeft() + rect.getWidth() / 2,
                              rect.getTop() + rect.getHeight() / 2);
    EXPECT_EQ(dropOnPreview(filesDrag({jpeg()}, viewOf(inside))), kDragDropEffectsCopy);
    EXPECT_EQ(pageSlots().size(), before + 3);
    ASSERT_EQ(imageCount(), 4u);
    // New slots might overlap, so the layout is asked which slot lies under the point instead of
    // taking slots[before] for granted. The image just dropped is the last of the master images.
    const auto under = model->getLayoutAccessor()->slotInfoAtPosition(inside);
    ASSERT_NE(under, nullptr);
    ASSERT_NE(under->getImageIDSet(), nullptr);
    EXPECT_TRUE(model->getImageRoot()->getMasterImages().back()->hasImageID(
        under->getImageIDSet()->getImageID()));
}

TEST_F(ImageDrop, TheGalleryWrapsWholePreviewOnlyAddsTheImagesToTheStrip) {
    changeCategory(model::kCategoryGalleryWrap);
    EXPECT_EQ(dropOnPreview(filesDrag({jpeg(), tiff()}, model::PointDouble(50, 50))),
              kDragDropEffectsCopy);
    EXPECT_EQ(imageCount(), 2u);
    // The print preview takes nothing.
    preview->setFromViewModelIsGWPrintPreview(true);
    EXPECT_EQ(dropOnPreview(filesDrag({jpeg()}, model::PointDouble(50, 50))), kDragDropEffectsNone);
    EXPECT_EQ(imageCount(), 2u);
}

// The window's file-drop target (the strip's owner) hands its files to the
// base's command: imported without the drop position, the payload's
// effects untouched; no payload, nothing.
TEST_F(ImageDrop, FilesDroppedOnTheWindowAreImportedThroughTheBasesCommand) {
    MainWindowPresentationModelBase& base = *window;
    auto drag = filesDrag({jpeg(), tiff()}, model::PointDouble(50, 50));
    drag->setEffects(kDragDropEffectsMove);
    // Called through a reference to the base class, so that the base's command is the entry point.
    base.acceptDropImageFile(drag);
    EXPECT_EQ(imageCount(), 2u);
    EXPECT_EQ(drag->getEffects(), kDragDropEffectsMove);
    base.acceptDropImageFile(nullptr);
    // The third way in is the interface that the tool bar area sees. The count of 3 below also
    // shows that the call without a payload before it added nothing.
    static_cast<IToolBarAreaOwner&>(*window).acceptDropImageFile(
        filesDrag({jpeg()}, model::PointDouble(50, 50)));
    EXPECT_EQ(imageCount(), 3u);
}

TEST_F(ImageDrop, WithoutARegisteredPrinterDropsAreRefused) {
    removeRegisteredPrinters();
    // Removing the printers is not enough by itself: the model's printer has to read the list
    // again, inside an operation on the model. The assertion below makes sure that this took
    // effect before any drop is tried.
    door::operateModel(*mediator, [&] {
        model->getPrinter()->updateRegisteredPrinters();
        return MQTResult::Success;
    });
    ASSERT_FALSE(window->canOpenImageFile());
    auto drag = filesDrag({jpeg()}, model::PointDouble(50, 50));
    EXPECT_EQ(dropOnPreview(drag), kDragDropEffectsNone);
    // The refused drop has left None in the payload, so it is set back to Move to make the next
    // refusal visible.
    drag->setEffects(kDragDropEffectsMove);
    window->draggingOverImageFile(drag);
    EXPECT_EQ(drag->getEffects(), kDragDropEffectsNone);
    // The drop itself must refuse too, whatever the drag-over answered. The count below covers
    // both this call and the drop on the preview.
    window->acceptDropImageFile(drag);
    EXPECT_EQ(imageCount(), 0u);
}

// A host application that hands its images over owns the document: nothing
// dropped or dragged in from outside is taken.
TEST_F(ImageDrop, AStartByAHostApplicationRefusesDrops) {
    const std::string photo = jpeg();
    const std::filesystem::path handOff = std::filesystem::path(files.folder()) / "handoff";
    // The folder is made for its owner only, and holds two TIFF files, IMG_3000.tif and
    // IMG_3001.tif, beside the LR_INFO file.
    ASSERT_TRUE(base::makeFolders(handOff.string(), 0700));
    for (int i = 0; i < 2; ++i) {
        std::filesystem::copy_file(tiff(), handOff / ("IMG_" + std::to_string(3000 + i) + ".tif"));
    }
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the application starts.
    std::ofstream(handOff / "LR_INFO") << "6";
    // The fixture still points into the first run of the application, so its references go before
    // that run ends, as in TearDown. The mediator is not fetched again afterwards, so
    // changeCategory cannot be used in the rest of this test.
    preview.reset();
    mediator.reset();
    model.reset();
    window.reset();
    exitApplication();
    ASSERT_TRUE(startApplication(model::LaunchAppType::LightroomFolder, handOff.string()));
    window = openMainWindow();
    ASSERT_NE(window, nullptr);
    model = window->getModel();
    preview = window->getPreviewArea();
    ASSERT_NE(preview, nullptr);
    preview->getDisplayArea_gunit()->setWidth(1000);
    preview->getDisplayArea_gunit()->setHeight(800);
    const size_t handedOver = imageCount();
    // Both handed-over files are in the document before anything is dropped, so the last check can
    // tell refused files from missing ones.
    ASSERT_EQ(handedOver, 2u);
    ASSERT_FALSE(window->canOpenImageFile());

    auto drag = filesDrag({photo}, model::PointDouble(50, 50));
    drag->setEffects(kDragDropEffectsMove);
    preview->draggingOver(drag);
    EXPECT_EQ(drag->getEffects(), kDragDropEffectsNone);
    EXPECT_EQ(dropOnPreview(drag), kDragDropEffectsNone);
    drag->setEffects(kDragDropEffectsMove);
    window->draggingOverImageFile(drag);
    EXPECT_EQ(drag->getEffects(), kDragDropEffectsNone);
    window->acceptDropImageFile(drag);
    // Still the two handed-over images, after a drop on the preview and one on the window's file
    // target.
    EXPECT_EQ(imageCount(), handedOver);
}

} // namespace
} // namespace qmk::view_model
