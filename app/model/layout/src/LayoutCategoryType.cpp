/*
 * Keeps the list of layout categories on offer and the one that is current, also while a favorite
 * is applied. The fixed set in all_ must be filled by initialize before any list is built, since
 * updateLayoutCategoryTypes takes its entries from there and then selects the current category
 * anew. Applying a favorite runs as preDeserializeFavorite, deserializeFavorite,
 * postDeserializeFavorite, and category changes between the first and the last are reported to the
 * observer.
 */
#include "qmk/layout/LayoutCategoryType.h"

#include "LayoutStrings.h"
#include "qmk/printsettings/IPrinterAccessor.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include "qmk/common/IModelStatusManager.h"

namespace qmk::model {

std::shared_ptr<LayoutCategoryType> LayoutCategoryType::create() {
    return qmk::createInstance<LayoutCategoryType, LayoutCategoryTypeBase>();
}

void LayoutCategoryType::initialize() {
    // The position in this array is the type's id, so the order must match the kCategory
    // constants. Enlarging all_ without adding a key would read past the end.
    static const char* const keys[] = {
        "IDS_MAIN_MYSETTINGS_LAYOUT_STANDARD", "IDS_MAIN_MYSETTINGS_LAYOUT_PAGE_LAYOUT",
        "IDS_MAIN_MYSETTINGS_LAYOUT_PAGE_FREE", "IDS_MAIN_MYSETTINGS_GALLERYWRAP"};
    for (TypeID id = 0; id < all_.size(); ++id) {
        all_[id] = TypeInfo::create(id, layoutString(keys[id]));
    }
}

void LayoutCategoryType::initializeAtStartup(const IPrinterAccessor& printer,
                                             ILayoutCategoryObserver& observer) {
    // Only the addresses are kept, so both objects must outlive their use here.
    printer_ = &printer;
    observer_ = &observer;
    updateLayoutCategoryTypes(true);
    setCurrentLayoutCategory(kCategoryStandard);
}

TypeID LayoutCategoryType::getCurrentLayoutCategoryTypeID() const {
    // Without a current type the answer is 0, which is also the id of the first type, so callers
    // cannot tell the two apart.
    return m_CurrentLayoutCategoryType ? m_CurrentLayoutCategoryType->getTypeID() : 0;
}

void LayoutCategoryType::setCurrentLayoutCategory(TypeID id) {
    // Searches the list on offer, not all_. An id that is not listed leaves the current category
    // as it was.
    for (const auto& type : m_LayoutCategoryTypes) {
        if (type && type->getTypeID() == id) {
            setCurrentLayoutCategoryType(type);
            return;
        }
    }
}

void LayoutCategoryType::updateLayoutCategoryTypes(bool isNestingAvailable) {
    // Remembered before the list is replaced, so that the same category can be selected from the
    // new one.
    TypeID c = getCurrentLayoutCategoryTypeID();
    std::vector<std::shared_ptr<TypeInfo>> list{all_[kCategoryStandard], all_[kCategoryArrange]};
    if (isNestingAvailable) {
        list.push_back(all_[kCategoryNesting]);
    }
    list.push_back(all_[kCategoryGalleryWrap]);
    setLayoutCategoryTypes(list);
    // Nesting has just left the list, so looking it up would find nothing and leave an unlisted
    // category current.
    if (c == kCategoryNesting && !isNestingAvailable) {
        c = kCategoryStandard;
    }
    setCurrentLayoutCategory(c);
}

bool LayoutCategoryType::hasChangedFrom(TypeID id) const {
    // Looks only at the latest change. After going from 0 to 2 and then to 1, this is true for 2
    // and false for 0.
    return previous_ == id && getCurrentLayoutCategoryTypeID() != id;
}

void LayoutCategoryType::setFromObserverCurrentLayoutCategoryType(std::shared_ptr<TypeInfo> type,
                                                                  Observer* originator) {
    const TypeID before = getCurrentLayoutCategoryTypeID();
    LayoutCategoryTypeBase::setFromObserverCurrentLayoutCategoryType(std::move(type), originator);
    // Compared by id after the base has stored the type, so a different object with the same id
    // does not count as a change.
    if (getCurrentLayoutCategoryTypeID() != before) {
        previous_ = before;
    }
}

void LayoutCategoryType::onCurrentLayoutCategoryTypeChanged() {
    if (!applyingFavorite_) {
        return;
    }
    const TypeID now = getCurrentLayoutCategoryTypeID();
    if (now != atFavoriteStart_) {
        if (observer_) {
            observer_->onCurrentLayoutCategoryTypeChangedInApplyingFavorite(atFavoriteStart_, now);
        }
        // Moves the starting point on, so that the next report begins where this one ended: going
        // from 0 to 2 and then to 1 reports 0, 2 and then 2, 1.
        atFavoriteStart_ = now;
    }
}

void LayoutCategoryType::onRegisterToStatusManager(IModelStatusManager* manager) {
    if (manager) {
        manager->addExcludedProperty(modelTypeId(), pid::LayoutCategoryType_LayoutCategoryTypes);
    }
}

MQTResult LayoutCategoryType::serializeFavorite(favorite::FavoriteInfoData& data, Memento*) const {
    // A type without a name is refused like a missing one, and data stays untouched.
    if (!m_CurrentLayoutCategoryType || m_CurrentLayoutCategoryType->getName().empty()) {
        return MQTResult::FavoriteNotApplied;
    }
    data.layoutCategoryType.typeID = m_CurrentLayoutCategoryType->getTypeID();
    data.layoutCategoryType.name = m_CurrentLayoutCategoryType->getName();
    return MQTResult::Success;
}

bool LayoutCategoryType::canDeserializeFavorite(const favorite::FavoriteInfoData& data) const {
    // Such a favorite needs no valid category record, because deserializeFavorite answers it with
    // the default category.
    if (data.isCollabRelationFavorite()) {
        return true;
    }
    const auto& record = data.layoutCategoryType;
    return record.isValid() && record.typeID < static_cast<int64_t>(all_.size());
}

bool LayoutCategoryType::isNecessaryToAcquireImages(const favorite::FavoriteInfoData*) const {
    return false;
}

void LayoutCategoryType::preDeserializeFavorite() {
    // Opens the span in which category changes are reported, so it has to run before
    // deserializeFavorite.
    applyingFavorite_ = true;
    atFavoriteStart_ = getCurrentLayoutCategoryTypeID();
}

void LayoutCategoryType::postDeserializeFavorite() {
    // Rebuilt for the actual printer while the flag is still set, so that a fall back from nesting
    // to standard still counts as part of the favorite. Without a printer, nesting is left out.
    updateLayoutCategoryTypes(printer_ && printer_->isNestingSupported());
    applyingFavorite_ = false;
}

void LayoutCategoryType::deserializeToDefault() {
    if (!m_LayoutCategoryTypes.empty()) {
        setCurrentLayoutCategory(kCategoryStandard);
    }
}

MQTResult LayoutCategoryType::deserializeFavorite(const favorite::FavoriteInfoData& data,
                                                  const Memento*) {
    if (data.isCollabRelationFavorite()) {
        deserializeToDefault();
        return MQTResult::Success;
    }
    if (!canDeserializeFavorite(data)) {
        return MQTResult::FavoriteNotApplied;
    }
    std::shared_ptr<TypeInfo> chosen = all_[kCategoryStandard];
    for (const auto& type : all_) {
        if (static_cast<int64_t>(type->getTypeID()) == data.layoutCategoryType.typeID) {
            chosen = type;
        }
    }
    // Set directly, because the list on offer may not contain the chosen type yet. The update that
    // follows uses the favorite's own nesting setting and falls back to standard if nesting was
    // chosen but is unavailable.
    setCurrentLayoutCategoryType(chosen);
    updateLayoutCategoryTypes(data.printSetting.isAvailableNesting());
    return MQTResult::Success;
}

} // namespace qmk::model
