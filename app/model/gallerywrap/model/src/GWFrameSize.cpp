/*
 * Manages the frame sizes a user can choose from: presets read from one file, custom sizes read
 * from and saved to another, and a merged list of both. Presets are first loaded into a static
 * list, which initializeAtStartup then moves into the model, so the load has to come before it.
 * createAllFrameSizes rebuilds the merged list from the two separate lists and the flag that
 * admits the image-based size. The default size is picked from the presets and serves as the
 * fallback when a selection disappears or a favourite cannot be matched.
 */
#include "qmk/gallerywrap/GWFrameSize.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/IModelStatusManager.h"
#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/layoutgen/TextValidator.h"
#include "qmk/platform/AtomicFile.h"
#include "qmk/userdata/FavoriteInfoData.h"
#include "qmk/userdata/GWFrameSizeSerializer.h"
#include "qmk/userdata/UserDataPath.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace qmk::model {

namespace {

// The presets read at start-up, taken by the first initializePresetFrameSizes.
GWFrameSizeInfoList& presetFrameSizesAtStartup() {
    static GWFrameSizeInfoList list;
    return list;
}

bool fileExists(const std::string& path) {
    // The link itself is examined, not its target, so a dangling link counts as existing. So does
    // a path whose status cannot be read for a reason other than being absent.
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

} // namespace

std::shared_ptr<GWFrameSize> GWFrameSize::create() {
    return qmk::createInstance<GWFrameSize, GWFrameSizeBase>();
}

SizeRange GWFrameSize::customFrameSizeRanges_100mm() {
    return SizeRange(10000, 127000, 10000, 254000);
}

SizeRange GWFrameSize::presetFrameSizeRanges_100mm() {
    return SizeRange(10000, 127000, 10000, 254000);
}

MQTResult GWFrameSize::loadFromPresetFrameSizeListFile() {
    return GWFrameSizeSerializer::loadFromPresetFrameSizeListFile(
        UserDataPath::getGWPresetFrameSizeFilePath(), presetFrameSizeRanges_100mm(),
        presetFrameSizesAtStartup());
}

void GWFrameSize::resetPresetFrameSizesForTesting() {
    presetFrameSizesAtStartup().clear();
}

void GWFrameSize::initializeAtStartup() {
    initializePresetFrameSizes();
    initializeCustomFrameSizes();
    // Runs last because it merges the two lists filled just above.
    createAllFrameSizes();
}

void GWFrameSize::initializePresetFrameSizes() {
    // The image-based size is put in front of the loaded presets, which also makes it the fallback
    // default in onPresetFrameSizesChanged.
    GWFrameSizeInfoList presets{GWFrameSizeInfo::createBasedOnImageSize()};
    auto& loaded = presetFrameSizesAtStartup();
    presets.insert(presets.end(), loaded.begin(), loaded.end());
    // A further call without a new load would therefore leave the image-based size as the only
    // preset.
    loaded.clear();
    setPresetFrameSizes(std::move(presets));
}

void GWFrameSize::initializeCustomFrameSizes() {
    const std::string path = UserDataPath::getGWCustomFrameSizeFilePath();
    GWFrameSizeInfoList custom;
    const MQTResult result = GWFrameSizeSerializer::loadFromCustomFrameSizeListFile(
        path, customFrameSizeRanges_100mm(), custom);
    // A missing file is no rejection. The flag is set only when something exists at the path but
    // could not be loaded, and updateCustomFrameSizes then keeps that file aside before it writes.
    customFileRejected_ = result != MQTResult::Success && !path.empty() && fileExists(path);
    setCustomFrameSizes(std::move(custom));
}

void GWFrameSize::createAllFrameSizes() {
    // Custom sizes come first and are not filtered; among the presets, the image-based one is
    // dropped while the flag is off.
    GWFrameSizeInfoList all = getCustomFrameSizes();
    const bool withImageSize = getIsEnabledBasedOnImageSize();
    for (const auto& info : getPresetFrameSizes()) {
        if (withImageSize || !info->isBasedOnImageSize()) {
            all.push_back(info);
        }
    }
    setFrameSizes(std::move(all));
}

void GWFrameSize::setDefault() {
    // Clears the selection when there is no default, whereas selectDefaultFrameSize leaves the
    // current size in place.
    setCurrentFrameSize(defaultFrameSize_);
}

void GWFrameSize::selectDefaultFrameSize() {
    if (defaultFrameSize_) {
        setCurrentFrameSize(defaultFrameSize_);
    }
}

Size GWFrameSize::defaultCustomFrameSize() const {
    if (!defaultFrameSize_ || !defaultFrameSize_->getSize_100mm()) {
        return Size(0, 0);
    }
    return Size(defaultFrameSize_->width(), defaultFrameSize_->height());
}

bool GWFrameSize::checkIsValidCustomFrameSizeName(const std::string& name,
                                                  std::string& trimmed) const {
    return TextValidator::checkIsValidText(name, trimmed);
}

GWFrameSizeInfoList GWFrameSize::cloneAllCustomFrameSizes() const {
    GWFrameSizeInfoList clones;
    for (const auto& info : getCustomFrameSizes()) {
        clones.push_back(GWFrameSizeInfo::clone(*info));
    }
    return clones;
}

MQTResult GWFrameSize::updateIsEnabledBasedOnImageSize(bool enabled, bool force) {
    const auto current = getCurrentFrameSize();
    setIsEnabledBasedOnImageSize(enabled);
    // Only switching the flag off while the image-based size is selected is a conflict. With force
    // the default replaces that size, without it the selection stays; the result reports the
    // conflict in both cases.
    if (!enabled && current && current->isBasedOnImageSize()) {
        if (force) {
            selectDefaultFrameSize();
        }
        return MQTResult::ImageSizeFrameNotAllowed;
    }
    return MQTResult::Success;
}

void GWFrameSize::updateCurrentBasedOnImageSize(const Size& imageBasedSize) {
    const auto current = getCurrentFrameSize();
    if (!current || !current->isBasedOnImageSize()) {
        return;
    }
    // Both sides must be zero to count as no size: 0 by 0 stores a blank size, while 0 by 500 is
    // stored as given.
    if (imageBasedSize.getWidth() == 0 && imageBasedSize.getHeight() == 0) {
        current->setSize_100mm(Size100mm::create());
    } else {
        current->setSize_100mm(
            Size100mm::create(imageBasedSize.getWidth(), imageBasedSize.getHeight()));
    }
}

MQTResult GWFrameSize::updateCustomFrameSizes(const GWFrameSizeInfoList& infos) {
    auto current = getCurrentFrameSize();
    if (current && current->getIsCustom()) {
        bool kept = false;
        for (const auto& info : infos) {
            // Matching by id lets the selection survive when the new list holds different objects
            // for the same sizes. A selected preset is not checked, as this list cannot remove it.
            if (info && info->getId() == current->getId()) {
                kept = true;
                break;
            }
        }
        if (!kept) {
            current.reset();
        }
    }
    common::FileSystemUtils::makeDirectory(UserDataPath::getGWCustomFrameSizeDirPath());
    const std::string path = UserDataPath::getGWCustomFrameSizeFilePath();
    if (customFileRejected_) {
        // What the user may still recover is moved out of the way first.
        platform::AtomicFile::keepAside(path);
        // Cleared so that the next update does not move aside the file written just below.
        customFileRejected_ = false;
    }
    // The result is only returned at the end: the lists and the selection follow the new sizes
    // even if saving fails.
    const MQTResult result = GWFrameSizeSerializer::saveToCustomFrameSizeListFile(path, infos);
    setCustomFrameSizes(infos);
    createAllFrameSizes();
    if (current) {
        setCurrentFrameSize(current);
    } else {
        setDefault();
    }
    return result;
}

MQTResult GWFrameSize::serializeFavorite(favorite::FavoriteInfoData& data) const {
    const auto current = getCurrentFrameSize();
    if (current) {
        auto& record = data.galleryWrap.frameSetting.currentFrameSize;
        record.type = static_cast<int32_t>(current->getType());
        record.id = current->getId();
        record.name = current->getName();
        record.size.width = current->width();
        record.size.height = current->height();
        record.isCustom = current->getIsCustom();
    }
    return MQTResult::Success;
}

bool GWFrameSize::deserializeFavorite(const favorite::FavoriteInfoData& data) {
    const auto& setting = data.galleryWrap.frameSetting;
    const auto& record = setting.currentFrameSize;
    if (!record.isValid()) {
        setDefault();
        return false;
    }
    // The record says which list to search, so a custom record is never matched with a preset or
    // the other way round.
    const auto& candidates = record.isCustom ? getCustomFrameSizes() : getPresetFrameSizes();
    for (const auto& info : candidates) {
        if (info && info->compareToFrameSizeInfoData(record)) {
            if (!getIsEnabledBasedOnImageSize() && info->isBasedOnImageSize()) {
                // The merged list leaves out the image-based size while the flag is off, so the
                // flag goes on before that size is selected. Enabling cannot produce the conflict
                // result.
                updateIsEnabledBasedOnImageSize(true, false);
            }
            setCurrentFrameSize(info);
            return true;
        }
    }
    // The branches differ only when no default exists: a lost custom size together with a split
    // type other than 0 keeps the current selection, and the other cases clear it.
    if (record.isCustom && setting.currentImageSplit.type != 0) {
        selectDefaultFrameSize();
    } else {
        setDefault();
    }
    return false;
}

void GWFrameSize::onRegisterToStatusManager(IModelStatusManager* manager) {
    if (manager) {
        manager->addExcludedProperty(modelTypeId(), pid::GWFrameSize_FrameSizes);
        manager->addExcludedProperty(modelTypeId(), pid::GWFrameSize_IsEnabledBasedOnImageSize);
    }
}

void GWFrameSize::onPresetFrameSizesChanged() {
    const auto& presets = getPresetFrameSizes();
    // Reset first, so an empty preset list leaves no default instead of one from the previous
    // list.
    defaultFrameSize_.reset();
    for (const auto& info : presets) {
        if (info && info->getId() == kDefaultFrameSizeId) {
            defaultFrameSize_ = info;
            return;
        }
    }
    if (!presets.empty()) {
        defaultFrameSize_ = presets.front();
    }
}

void GWFrameSize::onIsEnabledBasedOnImageSizeChanged() {
    // The flag decides whether the image-based preset belongs to the merged list, so the list is
    // built again.
    createAllFrameSizes();
}

} // namespace qmk::model
