/*
 * Creates rows for the print quality list, either blank or filled with a text, a kind and a
 * quality id.
 */
#include "qmk/presentation/printsettings/DisplayPrintQualityInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<DisplayPrintQualityInfoPresentationModel>
DisplayPrintQualityInfoPresentationModel::create() {
    return qmk::createInstance<DisplayPrintQualityInfoPresentationModel,
                               DisplayPrintQualityInfoPresentationModelBase>();
}

std::shared_ptr<DisplayPrintQualityInfoPresentationModel>
DisplayPrintQualityInfoPresentationModel::create(const std::string& name, DisplayQualityType type,
                                                 dp::PrintQuality id) {
    auto row = create();
    row->setName(name);
    row->setType(type);
    // The id is stored as given, so a row that stands for no quality needs one that matches none.
    row->setId(id);
    return row;
}

} // namespace qmk::view_model
