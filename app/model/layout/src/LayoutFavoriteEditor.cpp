#include "qmk/layout/LayoutFavoriteEditor.h"

#include "qmk/common/ApplicationVersion.h"
#include "qmk/common/ValueSaver.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/Memento.h"
#include "qmk/layout/RegisterLayoutInfo.h"
#include "qmk/layout/RegisteredLayoutSetting.h"
#include "qmk/layout/RegisteredPageSetting.h"
#include "qmk/layout/RegisteredSlotSetting.h"
#include "qmk/printsettings/IRegisteredLayoutPrinterAccessor.h"
#include "qmk/userdata/FavoriteInfoData.h"

namespace qmk::model {

namespace {

// Once the page direction is known, every later favourite re-applies the
// centring; shared by all layouts of the process.
bool isPageDirectionEnableIntialized = false;

// A copy, so that later edits of the custom layout leave a snapshot alone and
// a restored snapshot stays reusable.
std::shared_ptr<RegisteredLayoutSetting>
copyOf(const std::shared_ptr<RegisteredLayoutSetting>& setting) {
    return setting ? std::make_shared<RegisteredLayoutSetting>(*setting) : nullptr;
}

} // namespace

bool LayoutFavoriteEditor::isBasedOnImageSize() const {
    auto setting = context_.setting();
    return setting && setting->getLayoutCategoryType() == kCategoryStandard &&
           setting->getIsRollFit();
}

// ---- writing ---------------------------------------------------------------------------------

MQTResult LayoutFavoriteEditor::serializeFavorite(favorite::FavoriteInfoData& data,
                                                  Memento* memento) const {
    auto& layout = data.layout;
    const auto type = host_.favoriteCurrentLayoutType();
    if (type) {
        type->serializeFavorite(layout.currentLayoutTypeInfo);
    }
    const auto setting = context_.setting();
    if (setting) {
        setting->serializeFavorite(layout.setting, host_.favoriteSwitchAlignment());
    }
    if (context_.textSetting) {
        context_.textSetting->serializeFavorite(layout.setting.text);
    }
    const auto info = context_.pages();
    if (!info) {
        return MQTResult::Success;
    }
    const TypeID category = setting ? setting->getLayoutCategoryType() : kCategoryStandard;
    if (category == kCategoryNesting) {
        info->serializeFavoriteOnCurrentPage(true, layout.currentLayoutInfo);
    } else if (memento) {
        LayoutMemento* snapshot = memento->createLayoutMemento();
        const auto custom = host_.favoriteCustomLayoutSetting();
        if (type && type->isCustomizingLayout() && custom) {
            snapshot->setCustomLayoutSetting(copyOf(custom));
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
    return MQTResult::Success;
}

// ---- accepting -------------------------------------------------------------------------------

bool LayoutFavoriteEditor::canDeserializeFavorite(const favorite::FavoriteInfoData& data) const {
    if (!host_.favoriteIsStarted()) {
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
        const auto registered = host_.favoriteRegisteredLayouts();
        if (!registered ||
            !registered->getLayoutSetting(type.layoutID, nullptr, nullptr, nullptr)) {
            return false;
        }
    }
    // Unsigned: the unset orientation -1 fails.
    return data.layout.currentLayoutInfo.orientation < 2;
}

bool LayoutFavoriteEditor::isNecessaryToAcquireImages(const favorite::FavoriteInfoData*) const {
    return false;
}

void LayoutFavoriteEditor::preDeserializeFavorite() {
    applying_ = ApplyingSpan{true, false};
}

void LayoutFavoriteEditor::postDeserializeFavorite() {
    host_.favoriteStopResettingImages();
    if (auto setting = context_.setting()) {
        setting->synchronizePrintSetting();
    }
    if (isBasedOnImageSize()) {
        host_.favoriteFitCurrentSlotToPrintableRect();
    }
    applying_ = ApplyingSpan{};
}

// ---- defaults --------------------------------------------------------------------------------

void LayoutFavoriteEditor::deserializeToDefault() {
    auto setting = context_.setting();
    if (!setting) {
        return;
    }
    const ImageIDSets images = host_.favoriteCurrentImageIDSets();
    setting->synchronizeAll();
    host_.favoriteToDefaultPresetLayout();
    setting->deserializeToDefault();
    if (context_.textSetting) {
        context_.textSetting->deserializeToDefault(setting->getIsBorderlessLayout(),
                                                   setting->getLayoutCategoryType(),
                                                   setting->getDefaultPresetLayoutType());
    }
    host_.favoriteSetLayoutType(setting->getDefaultPresetLayoutTypeInfo());
    if (auto info = context_.pages(); info && context_.imageModifier) {
        info->deserializeToDefault(*context_.imageModifier, images, isBasedOnImageSize());
    }
    host_.favoriteRefreshTextSlots();
}

// ---- applying --------------------------------------------------------------------------------

MQTResult LayoutFavoriteEditor::deserializeFavorite(const favorite::FavoriteInfoData& data,
                                                    const Memento* memento) {
    if (data.isCollabRelationFavorite()) {
        deserializeToDefault();
        return MQTResult::Success;
    }
    // However the apply ends, later rebuilds keep the edge again.
    const common::ValueSaver<bool> edge(applying_.edgeFromPaper, applying_.edgeFromPaper);
    return applyFavorite(data, memento);
}

MQTResult LayoutFavoriteEditor::applyAtGalleryWrap(const favorite::LayoutData& record,
                                                   bool centreExpected, const Memento* memento) {
    auto setting = context_.setting();
    host_.favoriteClearAtGalleryWrap();
    const MQTResult result =
        setting->deserializeFavoriteCurrentCenterAlignment(record.setting, centreExpected)
            ? MQTResult::Success
            : MQTResult::FavoriteSubstituted;
    host_.favoriteSetLayoutType(nullptr);
    if (setting->getCurrentPreviewTypeID() == 1 && !memento && setting->getIsRotate90Angle()) {
        updateImagePositionIfNeeds();
    }
    return result;
}

MQTResult LayoutFavoriteEditor::applyFavorite(const favorite::FavoriteInfoData& data,
                                              const Memento* memento) {
    auto setting = context_.setting();
    if (!setting) {
        return MQTResult::FavoriteNotApplied;
    }
    setting->synchronizeAll();
    const common::ApplicationVersion version(data.version);
    const bool older110 = version.isOlderVersion("1.1.0");
    const bool older120 = version.isOlderVersion("1.2.0");
    const bool older136 = version.isOlderVersion("1.3.6");
    const auto& record = data.layout;

    // Gallery wrap keeps only the centre alignment.
    if (setting->getLayoutCategoryType() == kCategoryGalleryWrap) {
        return applyAtGalleryWrap(record, !older120, memento);
    }

    const ImageIDSets images = host_.favoriteCurrentImageIDSets();
    setting->toDefault();
    const auto centreBefore = setting->getCurrentCenterAlignment();
    const bool settingOk = setting->deserializeFavorite(record.setting, !older120);
    if (setting->getCurrentCenterAlignment() != centreBefore) {
        host_.favoriteCenterAlignmentRestored();
    }
    const bool textOk = !context_.textSetting ||
                        context_.textSetting->deserializeFavorite(
                            record.setting.text, setting->getIsBorderlessLayout(),
                            setting->getLayoutCategoryType(), !older110, !older120, !older136);
    MQTResult result = settingOk && textOk ? MQTResult::Success : MQTResult::FavoriteSubstituted;
    // A record older than the header/footer edge takes it from the paper.
    if (older136) {
        applying_.edgeFromPaper = true;
    }

    if (memento) {
        result = deserializeFavorite(record, *memento);
        if (result == MQTResult::FavoriteNotApplied) {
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
            const auto registered = host_.favoriteRegisteredLayouts();
            chosen = registered ? registered->getLayoutTypeInfo(typeRecord.layoutID, &paperSizeID,
                                                                nullptr, nullptr)
                                : nullptr;
            if (!chosen || !context_.registeredPrinter ||
                !context_.registeredPrinter->isAvailablePaperSize(paperSizeID)) {
                return MQTResult::FavoriteNotApplied;
            }
            break;
        }
        default:
            break;
        }
        if (!chosen) {
            chosen = setting->getDefaultPresetLayoutTypeInfo();
            result = MQTResult::FavoriteSubstituted;
        }
        const auto before = host_.favoriteSetLayoutType(chosen);

        // Coming from the nesting sheet, the sheet is kept and only its
        // prototype applied.
        const bool afterNestingPreset =
            before && before->getPresetLayoutType() == PresetLayoutNesting;
        const bool needArrange = category == kCategoryNesting && !afterNestingPreset;
        host_.favoriteSetNeedArrange(needArrange);
        const auto current = host_.favoriteCurrentLayoutType();
        if (needArrange || (current && current->isCustomizingLayout())) {
            host_.favoriteRebuildPages();
        } else {
            if (applying_.edgeFromPaper) {
                host_.favoriteDeriveHeaderFooterFromPaper();
            }
            if (category == kCategoryNesting) {
                host_.favoriteApplyPrototypeLayout();
            }
        }

        const auto info = context_.pages();
        if (!info) {
            result = MQTResult::FavoriteSubstituted;
        } else if (category != kCategoryNesting) {
            bool pageCountChanged = false;
            const bool restored =
                context_.imageModifier &&
                info->deserializeFavorite(*context_.imageModifier, record.currentLayoutInfo, images,
                                          isBasedOnImageSize(),
                                          host_.favoriteIsCurrentLayoutFixed(), &pageCountChanged);
            if (!restored) {
                result = MQTResult::FavoriteSubstituted;
            }
            if (pageCountChanged) {
                host_.favoriteTurnCustom();
            }
        }
    }

    host_.favoriteRefreshTextSlots();
    if (!memento) {
        updateImagePositionIfNeeds();
        host_.favoriteFitSlotsToImages();
        if (host_.favoriteMaintainOutsideSlots()) {
            host_.favoriteTurnCustom();
        }
    }
    return result;
}

MQTResult LayoutFavoriteEditor::deserializeFavorite(const favorite::LayoutData& data,
                                                    const Memento& memento) {
    const auto current = host_.favoriteCurrentLayoutType();
    const auto info = context_.pages();
    const LayoutMemento* snapshot = memento.layoutMemento();
    const auto setting = context_.setting();
    if (!current || !info || !snapshot || !setting) {
        return MQTResult::FavoriteNotApplied;
    }
    const auto& typeRecord = data.currentLayoutTypeInfo;
    const auto preset = static_cast<PresetLayoutType>(typeRecord.presetLayoutType);
    std::shared_ptr<LayoutTypeInfo> found;
    switch (typeRecord.type) {
    case LayoutTypeUserSetting:
        if (const auto registered = host_.favoriteRegisteredLayouts()) {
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
                return MQTResult::FavoriteNotApplied;
            }
            found = host_.favoriteCreateCustomLayout(preset);
            host_.favoriteReplaceCustomLayoutSetting(copyOf(snapshot->customLayoutSetting()));
            host_.favoriteSetCustomLayoutType(found);
        }
        break;
    default:
        return MQTResult::FavoriteNotApplied;
    }
    if (!found) {
        return MQTResult::FavoriteNotApplied;
    }
    // The pages come from the snapshot: the type becomes current without a
    // rebuild.
    if (found != current) {
        host_.favoriteRecordLayoutType(found);
    }
    host_.favoriteForgetCustomLayoutTypeUnless(found);
    return info->deserializeFavorite(data.currentLayoutInfo, snapshot->currentLayoutInfoMemento(),
                                     context_.imageModifier)
               ? MQTResult::Success
               : MQTResult::FavoriteNotApplied;
}

std::shared_ptr<LayoutTypeInfo>
LayoutFavoriteEditor::createCustomLayoutFromFavorite(const favorite::FavoriteInfoData& data) {
    const auto setting = context_.setting();
    createCustomRegisteredLayoutSetting(data, setting && setting->getIsRollFit());
    auto custom = host_.favoriteCreateCustomLayout(
        static_cast<PresetLayoutType>(data.layout.currentLayoutTypeInfo.presetLayoutType));
    host_.favoriteSetCustomLayoutType(custom);
    return custom;
}

std::shared_ptr<RegisteredLayoutSetting>
LayoutFavoriteEditor::createCustomRegisteredLayoutSetting(const favorite::FavoriteInfoData& data,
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
    return host_.favoriteFillCustomLayoutSetting(
        data.printSetting.currentPaperSize.id,
        setting.isBorderlessLayout && setting.canBorderlessLayout, isRollFit,
        static_cast<TypeID>(data.layoutCategoryType.typeID),
        static_cast<LayoutOrientation>(data.layout.currentLayoutInfo.orientation), pages);
}

void LayoutFavoriteEditor::updateImagePositionIfNeeds() {
    const auto setting = context_.setting();
    const bool turnedGalleryWrap = setting && setting->isGalleryWrap() &&
                                   setting->getCurrentPreviewTypeID() == 1 &&
                                   setting->getIsRotate90Angle();
    if (turnedGalleryWrap || isPageDirectionEnableIntialized) {
        host_.favoriteRecentre();
    }
    isPageDirectionEnableIntialized = true;
}

} // namespace qmk::model
