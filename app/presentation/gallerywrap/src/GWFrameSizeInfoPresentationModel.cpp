#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"

#include "qmk/common/ResourceManager.h"

namespace qmk::view_model {

namespace {

constexpr const char* CUSTOM_FRAME_SIZE_ITEM_NAME_ID = "IDS_MAIN_LCLICKMENU_CUSTOM_FRAMESIZE";

std::string frameSizeRowName(const GWFrameSizeInfoPresentationModel& row) {
    return row.getName();
}

} // namespace

GWFrameSizeInfoPresentationModel::GWFrameSizeInfoPresentationModel()
    : formatter_(frameSizeRowName) {}

GWFrameSizeInfoPresentationModel::~GWFrameSizeInfoPresentationModel() {
    formatter_ = nullptr;
}

std::shared_ptr<GWFrameSizeInfoPresentationModel> GWFrameSizeInfoPresentationModel::create() {
    return qmk::createInstance<GWFrameSizeInfoPresentationModel,
                               GWFrameSizeInfoPresentationModelBase>();
}

std::shared_ptr<GWFrameSizeInfoPresentationModel>
GWFrameSizeInfoPresentationModel::createDataItem(const DisplayNameFormatter& formatter) {
    auto row = create();
    row->setItemType(GWFrameSizeItemType::Data);
    row->setDisplayNameFormatter(formatter);
    return row;
}

std::shared_ptr<GWFrameSizeInfoPresentationModel>
GWFrameSizeInfoPresentationModel::createOperationItem(GWFrameSizeItemType type) {
    if (type == GWFrameSizeItemType::Data) {
        return nullptr;
    }
    auto row = create();
    row->setItemType(type);
    if (type == GWFrameSizeItemType::CustomFrameSize) {
        row->setName(model::ResourceManager::getString(CUSTOM_FRAME_SIZE_ITEM_NAME_ID));
    } else if (type == GWFrameSizeItemType::Separator) {
        row->setIsSeparator(true);
    }
    return row;
}

bool GWFrameSizeInfoPresentationModel::setDisplayNameFormatter(
    const DisplayNameFormatter& formatter) {
    if (!formatter || getItemType() != GWFrameSizeItemType::Data) {
        return false;
    }
    formatter_ = formatter;
    updateDisplayName();
    return true;
}

void GWFrameSizeInfoPresentationModel::setUnitType(model::UnitType unit) {
    const auto size = getSize_100mm();
    if (!size) {
        return;
    }
    size->setUnitType(unit);
    onSize_100mmChanged();
}

void GWFrameSizeInfoPresentationModel::updateDisplayName() {
    if (formatter_) {
        setDisplayName(formatter_(*this));
    }
}

void GWFrameSizeInfoPresentationModel::onNameChanged() {
    updateDisplayName();
}

void GWFrameSizeInfoPresentationModel::onSize_100mmChanged() {
    updateDisplayName();
}

} // namespace qmk::view_model
