// One paper source of the select media type window: its name and id, the
// media type and roll paper the printer reports as loaded in it, the lines
// shown for them and whether the source can be chosen. The media type and
// roll paper are held weakly.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class SelectMediaTypeWindowItemPresentationModel : public ObjectPresentationModel,
                                                   public model::Observer {
    QMK_PM_SINGLE_CLASS(SelectMediaTypeWindowItemPresentationModel,
                        "SelectMediaTypeWindowItemPresentationModel")
    QMK_PM_PROPERTY(std::string, InputBinName)
    QMK_PM_FROM_VIEW_MODEL(InputBinName)
    QMK_PM_PROPERTY(std::string, MediaTypeName)
    QMK_PM_FROM_VIEW_MODEL(MediaTypeName)
    QMK_PM_PROPERTY(bool, IsEnabled, false)
    QMK_PM_FROM_VIEW_MODEL(IsEnabled)
    QMK_PM_PROPERTY(std::string, RollPaperName)
    QMK_PM_FROM_VIEW_MODEL(RollPaperName)
    QMK_PM_PROPERTY(bool, IsVisibleRollPaperName, false)
    QMK_PM_FROM_VIEW_MODEL(IsVisibleRollPaperName)
    QMK_PM_PROPERTY(bool, IsEnabledRollPaperName, false)
    QMK_PM_FROM_VIEW_MODEL(IsEnabledRollPaperName)
    QMK_PM_PROPERTY_NO_VIEW(std::string, InputBinId)
    QMK_PM_WEAK_OBSERVED(model::MediaTypeData, MediaType)
    QMK_PM_WEAK_OBSERVED(model::RollPaperInfo, RollPaperInfo)

public:
    static std::shared_ptr<SelectMediaTypeWindowItemPresentationModel> create();
};

} // namespace qmk::view_model
