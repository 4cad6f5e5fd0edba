// The layout in favourites, the print history and undo: what the layout
// writes into a record, when it accepts one, how it rebuilds itself from one
// of any stored version, and the return to defaults.
#include "qmk/layout/Layout.h"

#include "Memento.h"
#include "qmk/common/ApplicationVersion.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/IRegisteredLayoutPrinterAccessor.h"

namespace qmk::model {

namespace {

// Once the page direction is known, every later favourite re-applies the
// centring; shared by all layouts of the process.
bool isPageDirectionEnableIntialized = false;

// Clears the favourite header/footer flag on every way out of an apply.
class FlagReset {
public:
    explicit FlagReset(bool& flag)
        : flag_(flag) {}
    ~FlagReset() { flag_ = false; }
    FlagReset(const FlagReset&) = delete;
    FlagReset& operator=(const FlagReset&) = delete;

private:
    bool& flag_;
};

// A copy, so that later edits of the custom layout leave a snapshot alone and
// a restored snapshot stays reusable.
std::shared_ptr<RegisteredLayoutSetting>
copyOf(const std::shared_ptr<RegisteredLayoutSetting>& setting) {
    return setting ? std::make_shared<RegisteredLayoutSetting>(*setting) : nullptr;
}

} // namespace

// ---- writing ---------------------------------------------------------------------------------

int Layout::serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const {
    auto& layout = data.layout;
    const auto type = getCurrentLayoutTypeInfo();
    if (type) {
        type->serializeFavorite(layout.currentLayoutTypeInfo);
    }
    if (auto setting = getSetting()) {
        setting->serializeFavorite(layout.setting, getSwitchAlignment());
    }
    if (context_.textSetting) {
        context_.textSetting->serializeFavorite(layout.setting.text);
    }
    const auto info = getCurrentLayoutInfo();
    if (!info) {
        return MQTResultSuccess;
    }
    if (layoutCategoryType() == kCategoryNesting) {
        info->serializeFavoriteOnCurrentPage(true, layout.currentLayoutInfo);
    } else if (memento) {
        LayoutMemento* snapshot = memento->createLayoutMemento();
        if (type && type->isCustomizingLayout() && customLayoutSetting_) {
            snapshot->setCustomLayoutSetting(copyOf(customLayoutSetting_));
        }
        info->serializeFavorite(layout.currentLayoutInfo, &snapshot->currentLayoutInfoMemento(),
                                context_.imageRoot);
    } else if (!data.isCustomFavorite()) {
        info->serializeFavorite(layout.currentLayoutInfo, nullptr, context_.imageRoot);
    } else {
        info->serializeFavoriteOnCurrentPage(false, layout.currentLayoutInfo);
    }

    // The print history shows the first image of the layout.
    if (const auto first = info->getFirstImageIDOfAllPages(); first && context_.imageRoot) {
        context_.imageRoot->imageName(*first, &data.printHistory.imageFileName);
    }
    return MQTResultSuccess;
}

// ---- accepting -------------------------------------------------------------------------------

bool Layout::canDeserializeFavorite(const favorite::FavoriteInfoData& data) const {
    if (!initialized_) {
        return false;
    }
    // A slot outside any paper marks the record as damaged.
    if (!data.layout.currentLayoutInfo.hasOnlyPlaceableSlots()) {
        return false;
    }
    if (data.isCollabRelationFavorite() || data.layoutCategoryType.isGalleryWrap()) {
        return true;
    }
    const auto& type = data.layout.currentLayoutTypeInfo;
    if (type.type == LayoutTypeUserSetting) {
        const auto registered = getRegisterLayoutInfo();
        if (!registered ||
            !registered->getLayoutSetting(type.layoutID, nullptr, nullptr, nullptr)) {
            return false;
        }
    }
    // Unsigned: the unset orientation -1 fails.
    return data.layout.currentLayoutInfo.orientation < 2;
}

bool Layout::isNecessaryToAcquireImages(const favorite::FavoriteInfoData*) const {
    return false;
}

void Layout::preDeserializeFavorite() {
    deserializing_ = true;
}

void Layout::postDeserializeFavorite() {
    doResetImages_ = false;
    if (auto setting = getSetting()) {
        setting->synchronizePrintSetting();
    }
    if (isBasedOnImageSize()) {
        fitCurrentSlotToPrintableRect();
    }
    deserializing_ = false;
}

// ---- defaults --------------------------------------------------------------------------------

void Layout::deserializeToDefault() {
    auto setting = getSetting();
    if (!setting) {
        return;
    }
    const ImageIDSets images = getCurrentImageIDSets();
    setting->synchronizeAll();
    initializePresetLayout();
    setting->deserializeToDefault();
    if (context_.textSetting) {
        context_.textSetting->deserializeToDefault(setting->getIsBorderlessLayout(),
                                                   setting->getLayoutCategoryType(),
                                                   setting->getDefaultPresetLayoutType());
    }
    setCurrentLayoutTypeInfo(setting->getDefaultPresetLayoutTypeInfo());
    if (auto info = getCurrentLayoutInfo(); info && context_.imageModifier) {
        info->deserializeToDefault(*context_.imageModifier, images, isBasedOnImageSize());
    }
    updateLayoutInfoOnTextSettingChanged();
}

// ---- applying --------------------------------------------------------------------------------

int Layout::deserializeFavorite(const favorite::FavoriteInfoData& data, const Memento* memento) {
    if (data.isCollabRelationFavorite()) {
        deserializeToDefault();
        return MQTResultSuccess;
    }
    const FlagReset reset(favoriteHeaderFooter_);
    return applyFavorite(data, memento);
}

MQTResult Layout::applyFavorite(const favorite::FavoriteInfoData& data, const Memento* memento) {
    auto setting = getSetting();
    if (!setting) {
        return MQTResultFavoriteNotApplied;
    }
    setting->synchronizeAll();
    const common::ApplicationVersion version(data.version);
    const bool older110 = version.isOlderVersion("1.1.0");
    const bool older120 = version.isOlderVersion("1.2.0");
    const bool older136 = version.isOlderVersion("1.3.6");
    const auto& record = data.layout;

    // Gallery wrap keeps only the centre alignment.
    if (setting->getLayoutCategoryType() == kCategoryGalleryWrap) {
        clearAtGalleryWrap();
        const MQTResult result =
            setting->deserializeFavoriteCurrentCenterAlignment(record.setting, !older120)
                ? MQTResultSuccess
                : MQTResultFavoriteSubstituted;
        setCurrentLayoutTypeInfo(nullptr);
        if (setting->getCurrentPreviewTypeID() == 1 && !memento && setting->getIsRotate90Angle()) {
            updateImagePositionIfNeeds();
        }
        return result;
    }

    const ImageIDSets images = getCurrentImageIDSets();
    setting->toDefault();
    const bool settingOk = setting->deserializeFavorite(record.setting, !older120);
    const bool textOk = !context_.textSetting ||
                        context_.textSetting->deserializeFavorite(
                            record.setting.text, setting->getIsBorderlessLayout(),
                            setting->getLayoutCategoryType(), !older110, !older120, !older136);
    MQTResult result = settingOk && textOk ? MQTResultSuccess : MQTResultFavoriteSubstituted;
    if (older136) {
        favoriteHeaderFooter_ = true;
    }

    if (memento) {
        result = deserializeFavorite(record, *memento);
        if (result == MQTResultFavoriteNotApplied) {
            return result;
        }
    } else {
        const TypeID category = setting->getLayoutCategoryType();
        const auto& typeRecord = record.currentLayoutTypeInfo;
        const auto preset = static_cast<PresetLayoutType>(typeRecord.presetLayoutType);
        std::shared_ptr<LayoutTypeInfo> chosen;
        switch (typeRecord.type) {
        case LayoutTypeCustomizing:
            chosen = createCustomLayoutFromFavorite(data);
            break;
        case LayoutTypeFixed:
            // Before 1.1.0 the preset layouts were stored with their own slots.
            if (preset <= PresetLayoutSix && (!version.isValid() || older110)) {
                chosen = createCustomLayoutFromFavorite(data);
            } else {
                chosen = setting->getRegisteredPresetLayoutTypeInfo(preset);
            }
            break;
        case LayoutTypeUserSetting: {
            std::string paperSizeID;
            const auto registered = getRegisterLayoutInfo();
            chosen = registered ? registered->getLayoutTypeInfo(typeRecord.layoutID, &paperSizeID,
                                                                nullptr, nullptr)
                                : nullptr;
            if (!chosen || !context_.registeredPrinter ||
                !context_.registeredPrinter->isAvailablePaperSize(paperSizeID)) {
                return MQTResultFavoriteNotApplied;
            }
            break;
        }
        default:
            break;
        }
        if (!chosen) {
            chosen = setting->getDefaultPresetLayoutTypeInfo();
            result = MQTResultFavoriteSubstituted;
        }
        setCurrentLayoutTypeInfo(chosen);

        // The type current before this apply, when the apply changed it.
        const bool afterNestingPreset =
            previousLayoutType_ &&
            previousLayoutType_->getPresetLayoutType() == PresetLayoutNesting;
        needArrangeAfterFavorite_ = category == kCategoryNesting && !afterNestingPreset;
        if (needArrangeAfterFavorite_ || isCurrentLayoutCustomizing()) {
            initializeLayoutInfo();
        } else {
            if (favoriteHeaderFooter_) {
                setHeaderFooterPosition(headerFooterPositionBasedOnPaperSizeAndOrientation());
                setCurrentPageDirection(
                    pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition());
            }
            if (category == kCategoryNesting) {
                applyPrototypeLayout(false, {false, false}, false, nullptr);
            }
        }

        const auto info = getCurrentLayoutInfo();
        if (!info) {
            result = MQTResultFavoriteSubstituted;
        } else if (category != kCategoryNesting) {
            bool pageCountChanged = false;
            const bool restored =
                context_.imageModifier &&
                info->deserializeFavorite(*context_.imageModifier, record.currentLayoutInfo, images,
                                          isBasedOnImageSize(), isCurrentLayoutFixed(),
                                          &pageCountChanged);
            if (!restored) {
                result = MQTResultFavoriteSubstituted;
            }
            if (pageCountChanged) {
                changeCurrentToCustom(nullptr);
            }
        }
    }

    updateLayoutInfoOnTextSettingChanged();
    if (!memento) {
        updateImagePositionIfNeeds();
        fitImageSlotToImageSizeAllPage();
        updateLastSlotSettingIfNeeds();
        if (maintainOutsideImageSlots()) {
            changeCurrentToCustom(nullptr);
        }
    }
    return result;
}

MQTResult Layout::deserializeFavorite(const favorite::LayoutData& data, const Memento& memento) {
    const auto current = getCurrentLayoutTypeInfo();
    const auto info = getCurrentLayoutInfo();
    const LayoutMemento* snapshot = memento.layoutMemento();
    const auto setting = getSetting();
    if (!current || !info || !snapshot || !setting) {
        return MQTResultFavoriteNotApplied;
    }
    const auto& typeRecord = data.currentLayoutTypeInfo;
    const auto preset = static_cast<PresetLayoutType>(typeRecord.presetLayoutType);
    std::shared_ptr<LayoutTypeInfo> found;
    switch (typeRecord.type) {
    case LayoutTypeUserSetting:
        if (const auto registered = getRegisterLayoutInfo()) {
            found = registered->getLayoutTypeInfoByID(typeRecord.layoutID);
        }
        break;
    case LayoutTypeFixed:
        found = setting->getRegisteredPresetLayoutTypeInfo(preset);
        break;
    case LayoutTypeCustomizing:
        if (current->isCustomizingLayout()) {
            found = current;
        } else {
            if (!snapshot->customLayoutSetting()) {
                return MQTResultFavoriteNotApplied;
            }
            found = createCustomLayout(preset);
            customLayoutSetting_ = copyOf(snapshot->customLayoutSetting());
            setCustomLayoutTypeInfo(found);
        }
        break;
    default:
        return MQTResultFavoriteNotApplied;
    }
    if (!found) {
        return MQTResultFavoriteNotApplied;
    }
    // The pages come from the snapshot, so the type changes without the hook
    // that would rebuild them.
    if (found != current) {
        recordCurrentLayoutType(found);
    }
    forgetCustomLayoutTypeUnless(found);
    return info->deserializeFavorite(data.currentLayoutInfo, snapshot->currentLayoutInfoMemento(),
                                     context_.imageModifier)
               ? MQTResultSuccess
               : MQTResultFavoriteNotApplied;
}

std::shared_ptr<LayoutTypeInfo>
Layout::createCustomLayoutFromFavorite(const favorite::FavoriteInfoData& data) {
    const auto setting = getSetting();
    createCustomRegisteredLayoutSetting(data, setting && setting->getIsRollFit());
    auto custom = createCustomLayout(
        static_cast<PresetLayoutType>(data.layout.currentLayoutTypeInfo.presetLayoutType));
    setCustomLayoutTypeInfo(custom);
    return custom;
}

std::shared_ptr<RegisteredLayoutSetting>
Layout::createCustomRegisteredLayoutSetting(const favorite::FavoriteInfoData& data,
                                            bool isRollFit) {
    std::vector<std::shared_ptr<RegisteredPageSetting>> pages;
    for (const auto& pageRecord : data.layout.currentLayoutInfo.pages) {
        RegisteredPageSetting::Slots slots;
        for (const auto& slot : pageRecord.imageSlots) {
            slots.push_back(RegisteredSlotSetting::create(slot.isAspectRatioFixed,
                                                          slot.relativeRotate, slot.isInscribed,
                                                          Rect::create(Rect(slot.rect))));
        }
        auto page = RegisteredPageSetting::create();
        page->setImageSlots(std::move(slots));
        pages.push_back(std::move(page));
    }
    const auto& setting = data.layout.setting;
    return createCustomRegisteredLayoutSetting(
        data.printSetting.currentPaperSizeID,
        setting.isBorderlessLayout && setting.canBorderlessLayout, isRollFit,
        static_cast<TypeID>(data.layoutCategoryType.typeID),
        static_cast<LayoutOrientation>(data.layout.currentLayoutInfo.orientation), pages);
}

void Layout::updateImagePositionIfNeeds() {
    const auto setting = getSetting();
    const bool turnedGalleryWrap = setting && setting->isGalleryWrap() &&
                                   setting->getCurrentPreviewTypeID() == 1 &&
                                   setting->getIsRotate90Angle();
    if (turnedGalleryWrap || isPageDirectionEnableIntialized) {
        slots_.setCenteringMode(true);
        repositionImageOnCenteringMode(getSwitchAlignment());
    }
    isPageDirectionEnableIntialized = true;
}

} // namespace qmk::model
