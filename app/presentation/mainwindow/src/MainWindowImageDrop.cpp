/*
 * Turns dragged thumbnails, dropped files and files chosen in a dialog into calls on the core's
 * import and preview services, which are reached through the window's mediator. The dragging
 * methods only set the effect the drag shows, while the accepting methods do the work. A drop on
 * the preview is split by its source, then by layout category and preview type, and the slot
 * methods first turn its position into a point on the page. Imports of several files report
 * through showImportResult, so an import that left files out does not count as a success.
 */
#include "qmk/presentation/mainwindow/MainWindowImageDrop.h"

#include "MainWindowPreview.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/presentation/framework/FileDialog.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"

#include <string>
#include <vector>

namespace qmk::view_model {

namespace {

// Whether image files can be opened now (the mediator's answer; false
// without one).
bool canOpenImageFiles(const MainWindowPresentationModel& window) {
    // Asked afresh on each call, so the answer follows the mediator the window holds at that
    // moment.
    const auto mediator = window.getMediator();
    return mediator && door::canOpenImageFile(*mediator);
}

// No layout category known.
constexpr model::TypeID kMainWindowNoCategory = ~model::TypeID{0};

// The files of the drag as import data without a position.
std::shared_ptr<model::ImportFileData>
importDataWithoutPosition(const DragEventDataPresentationModel& data) {
    // The null position is enough for the hover checks, which only ask whether the data is empty.
    // The slot methods would refuse such data, as they need a position.
    return std::make_shared<model::ImportFileData>(data.getFiles(), nullptr);
}

// Shows what an import came to: an import that left files out names them,
// each with why, in one message, and answers that files were left out.
MQTResult showImportResult(VisualPresentationModel* parent, MQTResult result,
                           const model::ImportFileData& files) {
    // Files left out are named only after a successful import; any other result is shown as it is
    // and the list is not looked at.
    if (result != MQTResult::Success || files.leftOutFiles().empty()) {
        ResultMessageAction::showErrorMessageIfNecessary(parent, result);
        return result;
    }
    std::string list;
    for (const auto& file : files.leftOutFiles()) {
        using Reason = model::ImportFileData::LeftOutReason;
        // Every reason other than the two tested here is told as a file that cannot be read.
        const char* why = file.reason == Reason::NotJpegOrTiff
                              ? "IDS_MESSAGE_IMPORT_NOT_JPEG_OR_TIFF"
                          : file.reason == Reason::TooLarge ? "IDS_MESSAGE_IMPORT_TOO_LARGE"
                                                            : "IDS_MESSAGE_IMPORT_CANNOT_BE_READ";
        // Each entry begins with a line break, so two files give two lines below the message's own
        // text.
        list += "\n" + model::ResourceManager::getString(
                           "IDS_MESSAGE_IMPORT_LEFT_OUT_FILE",
                           {file.fileName, model::ResourceManager::getString(why)});
    }
    ResultMessageAction::showErrorMessageIfNecessary(parent, MQTResult::FilesLeftOut, {list},
                                                     nullptr);
    // This differs from Success on purpose of the callers' test: they compare with Success and so
    // answer false when even one file was left out.
    return MQTResult::FilesLeftOut;
}

} // namespace

void MainWindowImageDrop::acceptDropImageFile(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    if (!data || data->getFiles().empty() || !canOpenImageFiles(window_)) {
        return;
    }
    // Only the paths are taken from the drag's import data. They are wrapped again with a null
    // position, because this import goes to the image list and not to a place on the page.
    std::vector<std::string> paths;
    for (const auto& file : data->toImportFileData()->getFiles()) {
        paths.push_back(file.fullPath);
    }
    auto files = std::make_shared<model::ImportFileData>(paths, nullptr);
    if (!files->empty()) {
        importImageFiles(files);
    }
}

void MainWindowImageDrop::openImageFile() {
    if (!window_.getMediator()) {
        return;
    }
    common::GAManager::instance().recordScreenInfo("SelectImage");
    std::vector<std::string> paths;
    const bool confirmed = FileDialog::showOpenFileDialog(&window_, paths, kImageFileTypes, 0, "");
    // Recorded before the answer is checked, so a cancelled dialog is also followed by its return
    // record.
    common::GAManager::instance().recordScreenInfo("SelectImage_Back");
    if (!confirmed || paths.empty()) {
        return;
    }
    auto files = std::make_shared<model::ImportFileData>(paths, nullptr);
    if (!files->empty()) {
        importImageFiles(files);
    }
}

bool MainWindowImageDrop::importImageFiles(const std::shared_ptr<model::ImportFileData>& files) {
    const auto mediator = window_.getMediator();
    const auto service = mediator ? door::imageRootImageUpdateService(*mediator) : nullptr;
    if (!files || !service) {
        return false;
    }
    // The import runs while the arguments are evaluated, so showImportResult reads the left-out
    // files of the same object after the service has finished with it. With ten files and one left
    // out, the message names that one and the answer is false.
    return showImportResult(&window_, service->importImageFiles(*files), *files) ==
           MQTResult::Success;
}

void MainWindowImageDrop::draggingOver(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    if (!data) {
        return;
    }
    // The effect starts as none and is written at the end on every path, so nothing from an
    // earlier hover stays on the data.
    DragDropEffects effect = kDragDropEffectsNone;
    if (data->getSourceType() == kDragSourceThumbnailItems) {
        // Exactly one thumbnail can be dropped on the preview, and it has to be a valid one. Two
        // dragged thumbnails show none, even if both are valid.
        if (data->getItemIndexes().size() == 1 && data->getValidItemIndexes().size() == 1) {
            effect = kDragDropEffectsCopy;
        }
    } else if (data->getSourceType() == kDragSourceFiles) {
        // The cheaper questions come first; the import data is built only when the window can take
        // files at all.
        if (!data->getFiles().empty() && canOpenImageFiles(window_) &&
            window_.getCanAddImageFile() && !importDataWithoutPosition(*data)->empty()) {
            effect = kDragDropEffectsCopy;
        }
    }
    data->setEffects(effect);
}

void MainWindowImageDrop::acceptDrop(const std::shared_ptr<DragEventDataPresentationModel>& data) {
    if (!data) {
        return;
    }
    bool placed = false;
    // Thumbnails go straight to the slot assignment whatever the category is; only files are
    // sorted by category.
    if (data->getSourceType() == kDragSourceThumbnailItems) {
        placed = assignSlotImage(data->toThumbnailDataDouble());
    } else if (data->getSourceType() == kDragSourceFiles && canOpenImageFiles(window_)) {
        const auto categories = window_.getLayoutCategoryType();
        // Without a category object the placeholder is passed on, which stands for no category and
        // is meant to reach the final refusal.
        const model::TypeID category =
            categories ? categories->getCurrentLayoutCategoryTypeID() : kMainWindowNoCategory;
        placed = acceptDropFromOtherApplication(data, category, window_.getCurrentGWPreviewType());
    }
    // The effect reports what really happened, so a drop that failed or was refused ends as none.
    data->setEffects(placed ? kDragDropEffectsCopy : kDragDropEffectsNone);
}

void MainWindowImageDrop::draggingOverImageFile(
    const std::shared_ptr<DragEventDataPresentationModel>& data) {
    if (!data) {
        return;
    }
    // Unlike draggingOver, this asks neither for the source type nor for getCanAddImageFile: files
    // that can be opened and are not all unusable are enough.
    const bool accepted = !data->getFiles().empty() && canOpenImageFiles(window_) &&
                          !importDataWithoutPosition(*data)->empty();
    data->setEffects(accepted ? kDragDropEffectsCopy : kDragDropEffectsNone);
}

bool MainWindowImageDrop::acceptDropFromOtherApplication(
    const std::shared_ptr<DragEventDataPresentationModel>& data, model::TypeID category,
    model::GWPreviewType previewType) {
    if (!data) {
        return false;
    }
    // These three categories place files by position on the page. Gallery wrap takes files only in
    // the whole preview, and any other combination is refused without a message.
    if (category == model::kCategoryStandard || category == model::kCategoryArrange ||
        category == model::kCategoryNesting) {
        return assignSlotImageFiles(data->toImportFileData());
    }
    if (category == model::kCategoryGalleryWrap && previewType == model::kGWWholePreview) {
        return importImageFilesWithApplicationService(data->toImportFileData());
    }
    return false;
}

bool MainWindowImageDrop::assignSlotImage(const std::shared_ptr<model::ThumbnailDataDouble>& data) {
    const auto mediator = window_.getMediator();
    const auto preview = window_.getPreviewArea();
    // Both the image and the position are dereferenced below, so a drag lacking either ends here.
    if (!mediator || !data || !preview || !data->getImageID() || !data->getPosition_gunit()) {
        return false;
    }
    model::Point point;
    // A position that gives no point on the page ends the drop quietly, before any service is
    // called.
    if (!pointOnPreviewPage(*preview, *data->getPosition_gunit(), point)) {
        return false;
    }
    const auto operations = door::previewOperationService(*mediator);
    if (!operations) {
        return false;
    }
    // The position in the drag's data is replaced by the page point just found, which is what the
    // service receives.
    const auto thumbnail = model::ThumbnailDataInt::create(*data->getImageID(), point);
    const MQTResult result = operations->assignThumbnailDropImage(*thumbnail);
    ResultMessageAction::showErrorMessageIfNecessary(&window_, result);
    return result == MQTResult::Success;
}

bool MainWindowImageDrop::assignSlotImageFiles(
    const std::shared_ptr<model::ImportFileData>& files) {
    const auto mediator = window_.getMediator();
    const auto preview = window_.getPreviewArea();
    const auto mainModel = window_.getModel();
    const auto* layout = mainModel ? mainModel->getLayoutAccessor() : nullptr;
    if (!mediator || !files || !preview || !layout || !files->getPosition_gunit()) {
        return false;
    }
    model::Point point;
    if (!pointOnPreviewPage(*preview, *files->getPosition_gunit(), point)) {
        return false;
    }
    const auto categories = window_.getLayoutCategoryType();
    const model::TypeID category =
        categories ? categories->getCurrentLayoutCategoryTypeID() : kMainWindowNoCategory;
    const auto operations = door::previewOperationService(*mediator);
    if (!operations) {
        return false;
    }
    // One file dropped on a slot fills that slot. Several files, or one file beside the slots, are
    // imported as a group, so two files over a slot do not go into it.
    const bool oneFileOnSlot =
        files->getFiles().size() == 1 && layout->slotInfoAtPosition(point) != nullptr;
    // Stays Nothing when the category matches neither branch below, and the method then answers
    // false.
    MQTResult result = MQTResult::Nothing;
    if (category == model::kCategoryStandard) {
        if (oneFileOnSlot) {
            // In the standard category the point only decides whether a slot was hit; the file
            // itself goes to the current slot.
            result = operations->importImageFileToCurrentSlot(*files);
        } else {
            const auto setting = window_.getLayoutSetting();
            const auto info = setting ? setting->getPaperSizeInfo() : nullptr;
            const auto paper = info ? info->getPaperRect() : nullptr;
            // The group is placed from the middle of the paper and not from the drop point. Paper
            // of 2000 by 3000 gives (1000, 1500), and without a paper rectangle the origin is
            // used.
            const model::Point centre =
                paper ? model::Point(paper->getWidth() / 2, paper->getHeight() / 2)
                      : model::Point(0, 0);
            result =
                showImportResult(&window_, operations->importImageFiles(*files, centre), *files);
        }
    } else if (category == model::kCategoryArrange || category == model::kCategoryNesting) {
        if (oneFileOnSlot) {
            // Here the drop point matters: it picks the slot for a single file and is the position
            // passed on for a group.
            result = operations->importImageFileToSlot(*files, point);
        } else {
            result =
                showImportResult(&window_, operations->importImageFiles(*files, point), *files);
        }
    }
    return result == MQTResult::Success;
}

bool MainWindowImageDrop::importImageFilesWithApplicationService(
    const std::shared_ptr<model::ImportFileData>& files) {
    const auto mediator = window_.getMediator();
    const auto operations = mediator ? door::previewOperationService(*mediator) : nullptr;
    if (!files || !operations) {
        return false;
    }
    // The position the files carry is not checked here, as the whole gallery-wrap preview has no
    // slot to pick.
    return showImportResult(&window_,
                            operations->importImageFilesForImageRootImageUpdateService(*files),
                            *files) == MQTResult::Success;
}

} // namespace qmk::view_model
