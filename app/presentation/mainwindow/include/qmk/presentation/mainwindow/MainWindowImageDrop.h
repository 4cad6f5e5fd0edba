// The main window's image files: the open dialog, drags over the window and
// its preview, and the files and thumbnails dropped there, imported into the
// image root or placed in the layout's slots. One per window.
#pragma once

#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class ImportFileData;
class ThumbnailDataDouble;
} // namespace qmk::model

namespace qmk::view_model {

class DragEventDataPresentationModel;
class MainWindowPresentationModel;

class MainWindowImageDrop {
public:
    // The file types the open dialog offers.
    static constexpr const char* kImageFileTypes = "jpg,jpeg,jpe,tif,tiff";

    explicit MainWindowImageDrop(MainWindowPresentationModel& window)
        : window_(window) {}

    void openImageFile();
    // The payload's files imported (without the drop position) when image
    // files may be opened now and any of them can be imported.
    void acceptDropImageFile(const std::shared_ptr<DragEventDataPresentationModel>& data);
    // Something dragged over, or dropped on, the window or its preview.
    void draggingOver(const std::shared_ptr<DragEventDataPresentationModel>& data);
    void acceptDrop(const std::shared_ptr<DragEventDataPresentationModel>& data);
    // Files dragged over the window's file-drop target.
    void draggingOverImageFile(const std::shared_ptr<DragEventDataPresentationModel>& data);
    // Imports the files into the image root and tells the user of a
    // failure; true when they were imported. No undo step.
    bool importImageFiles(const std::shared_ptr<model::ImportFileData>& files);
    // One thumbnail dropped on the preview: its image into the slot there.
    bool assignSlotImage(const std::shared_ptr<model::ThumbnailDataDouble>& data);
    // Files dropped on the preview: into the slot under the point or as new
    // slots, by layout category.
    bool assignSlotImageFiles(const std::shared_ptr<model::ImportFileData>& files);

private:
    // Files from outside dropped on the preview, by layout category and
    // gallery-wrap preview type.
    bool acceptDropFromOtherApplication(const std::shared_ptr<DragEventDataPresentationModel>& data,
                                        model::TypeID category, model::GWPreviewType previewType);
    // Files dropped on the gallery wrap's whole preview: into the strip only.
    bool
    importImageFilesWithApplicationService(const std::shared_ptr<model::ImportFileData>& files);

    MainWindowPresentationModel& window_;
};

} // namespace qmk::view_model
