// One entry of the media type lists: a media type of the print settings,
// bound to its record (identifier and name mirrored in both directions), or
// a group heading with a name and the entries of its group. Every live
// media type record has exactly one entry, shared by all lists.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/printsettings/MediaTypeData.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

class MediaTypeDataPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(MediaTypeDataPresentationModel, "MediaTypeDataPresentationModel")
    QMK_PM_MODEL(model::MediaTypeData, MediaTypeDataPresentationModel)
    QMK_PM_BOUND_NO_VIEW(std::string, Id, MediaTypeData_Id)
    QMK_PM_BOUND(std::string, Name, MediaTypeData_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    // The entries of a group heading; never written to a model.
    QMK_PM_LIST(MediaTypeDataPresentationModel, Items)
    QMK_PM_FROM_VIEW_MODEL(Items)

public:
    static std::shared_ptr<MediaTypeDataPresentationModel> create();
};

} // namespace qmk::view_model
