// The payload of one drag-and-drop gesture as the presentation models see
// it, made by the user interface for every drag that starts in the
// thumbnail strip or enters a view that takes drops, and converted into the
// model's records for the two kinds of drop. Main thread only.
#pragma once

#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ThumbnailData.h"
#include "qmk/presentation/toolbar/DragEventDataPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class DragEventDataPresentationModel : public DragEventDataPresentationModelBase {
public:
    using DragEventDataPresentationModelBase::DragEventDataPresentationModelBase;

    static std::shared_ptr<DragEventDataPresentationModel> create();

    // The files to import at the drop position; only the importable ones are
    // kept, so it can be empty. Never null.
    std::shared_ptr<model::ImportFileData> toImportFileData() const;
    // The first dragged image at the drop position; null without dragged
    // images or when the first is not a registered image.
    std::shared_ptr<model::ThumbnailDataDouble> toThumbnailDataDouble() const;

private:
    std::shared_ptr<model::PointDouble> dropPoint() const;
};

} // namespace qmk::view_model
