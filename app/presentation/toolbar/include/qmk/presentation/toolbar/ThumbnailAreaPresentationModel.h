// The thumbnail strip of the main window.
#pragma once

#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ThumbnailAreaPresentationModel : public ThumbnailAreaPresentationModelBase {
public:
    using ThumbnailAreaPresentationModelBase::ThumbnailAreaPresentationModelBase;

    // The parent is the main window.
    static std::shared_ptr<ThumbnailAreaPresentationModel> create(VisualPresentationModel* parent);
};

} // namespace qmk::view_model
