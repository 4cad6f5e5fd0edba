// The generated part of a print history entry: the entry's name, the result
// of the print, the image file name as shown and the print time, read only
// for the user interface. The bound entry (Model) is held weakly; no change
// of it is followed.
#pragma once

#include "qmk/presentation/framework/DateTimePresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/userdata/PrintHistoryInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::view_model {

class PrintHistoryInfoPresentationModel;

class PrintHistoryInfoPresentationModelBase : public ObjectPresentationModel,
                                              public model::Observer {
    QMK_PM_CLASS(PrintHistoryInfoPresentationModelBase, "PrintHistoryInfoPresentationModel")
    QMK_PM_MODEL(model::PrintHistoryInfo, PrintHistoryInfoPresentationModel)
    QMK_PM_PROPERTY(std::string, Name, )
    // The recorded outcome: 0 printed, 1 cancelled, 2 failed, 3 the other.
    QMK_PM_PROPERTY(int32_t, Result, 0)
    QMK_PM_PROPERTY(std::string, ImageFileName, )
    QMK_PM_PROPERTY(std::shared_ptr<DateTimePresentationModel>, PrintTime, )
};

} // namespace qmk::view_model
