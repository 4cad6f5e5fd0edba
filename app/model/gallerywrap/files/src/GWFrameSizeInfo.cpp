/*
 * Builds frame-size records and compares them with stored favourites. Each factory starts from the
 * empty create() and fills the fields through setters. The size is held by pointer and may be
 * missing, so every method here that reads it checks for null first.
 */
#include "qmk/gallerywrap/GWFrameSizeInfo.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/common/Size100mm.h"
#include "qmk/userdata/GalleryWrapFavoriteData.h"

namespace qmk::model {

std::shared_ptr<GWFrameSizeInfo> GWFrameSizeInfo::create() {
    return qmk::createInstance<GWFrameSizeInfo, GWFrameSizeInfoBase>();
}

std::shared_ptr<GWFrameSizeInfo> GWFrameSizeInfo::create(GWFrameSizeType type,
                                                         const std::string& id,
                                                         const std::string& name,
                                                         const Size100mm& size, bool isCustom) {
    auto info = create();
    info->setType(type);
    info->setId(id);
    info->setName(name);
    info->setSize_100mm(Size100mm::create(size));
    info->setIsCustom(isCustom);
    return info;
}

// The entry that takes its size from the image: no id, a 0 by 0 size and a name from the string
// resources.
std::shared_ptr<GWFrameSizeInfo> GWFrameSizeInfo::createBasedOnImageSize() {
    return create(GWFrameSizeTypeBasedOnImageSize, std::string(),
                  ResourceManager::getString("IDS_CUSTOMFRAMESETTINGS_CREATE_FROM_IMAGESIZE"),
                  Size100mm(0, 0), false);
}

std::shared_ptr<GWFrameSizeInfo> GWFrameSizeInfo::clone(const GWFrameSizeInfo& other) {
    const auto size = other.getSize_100mm();
    auto info = create();
    info->setType(other.getType());
    info->setId(other.getId());
    info->setName(other.getName());
    // A source without a size gives a clone without one; otherwise the clone gets its own
    // Size100mm::create result, not the source's pointer.
    info->setSize_100mm(size ? Size100mm::create(*size) : nullptr);
    info->setIsCustom(other.getIsCustom());
    return info;
}

bool GWFrameSizeInfo::hasValidSize() const {
    const auto size = getSize_100mm();
    return size && size->isValid();
}

// 0 also stands for a missing size, as in height().
int32_t GWFrameSizeInfo::width() const {
    const auto size = getSize_100mm();
    return size ? size->width() : 0;
}

int32_t GWFrameSizeInfo::height() const {
    const auto size = getSize_100mm();
    return size ? size->height() : 0;
}

bool GWFrameSizeInfo::compareToFrameSizeInfoData(
    const favorite::GWFrameSizeInfoData& record) const {
    if (static_cast<int32_t>(getType()) != record.type) {
        return false;
    }
    // For this kind the type alone decides, so a differing name, id or size in the record does not
    // prevent a match.
    if (isBasedOnImageSize()) {
        return true;
    }
    const auto size = getSize_100mm();
    const Size100mm recorded(record.size.width, record.size.height);
    // A missing size never equals a recorded one, not even 0 by 0.
    return getId() == record.id && getName() == record.name && size && *size == recorded &&
           getIsCustom() == record.isCustom;
}

} // namespace qmk::model
