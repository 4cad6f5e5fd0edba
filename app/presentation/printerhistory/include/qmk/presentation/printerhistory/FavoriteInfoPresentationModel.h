// One favourite as the favourite lists show it: bound to its favourite
// through convert (one entry per favourite), or free, filled once from a
// favourite by create and following it no further.
#pragma once

#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class FavoriteInfoPresentationModel : public FavoriteInfoPresentationModelBase {
public:
    using FavoriteInfoPresentationModelBase::FavoriteInfoPresentationModelBase;

    // Every value at its start; not enabled.
    static std::shared_ptr<FavoriteInfoPresentationModel> create();
    // A free copy: name, kind and file name, enabled unless it is the
    // printer default, and from its settings (when loaded) the image file
    // name, print time and comment.
    static std::shared_ptr<FavoriteInfoPresentationModel> create(const model::FavoriteInfo& info);
};

} // namespace qmk::view_model
