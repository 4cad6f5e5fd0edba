// The layout categories the current printer allows (standard, arrange,
// nesting, gallery wrap), the current one and the one last left; written into
// favourites and restored from them.
#pragma once

#include "qmk/layout/IFavoriteDataSerializable.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/LayoutCategoryTypeBase.h"
#include "qmk/vocabulary/MQTResult.h"

#include <array>
#include <memory>

namespace qmk::model {

class IPrinterAccessor;

// Told of category changes while a favourite is applied.
class ILayoutCategoryObserver {
public:
    virtual ~ILayoutCategoryObserver() = default;
    virtual void onCurrentLayoutCategoryTypeChangedInApplyingFavorite(TypeID from, TypeID to) = 0;
};

class ILayoutCategoryModifier {
public:
    virtual ~ILayoutCategoryModifier() = default;
    virtual void updateLayoutCategoryTypes(bool isNestingAvailable) = 0;
    virtual void setCurrentLayoutCategory(TypeID id) = 0;
};

class LayoutCategoryType : public LayoutCategoryTypeBase,
                           public ILayoutCategoryAccessor,
                           public IFavoriteDataSerializable,
                           public ILayoutCategoryModifier {
public:
    static std::shared_ptr<LayoutCategoryType> create();

    // Neither is owned.
    void initializeAtStartup(const IPrinterAccessor& printer, ILayoutCategoryObserver& observer);

    TypeID getCurrentLayoutCategoryTypeID() const override;
    // Only a category that is offered becomes current.
    void setCurrentLayoutCategory(TypeID id) override;
    void updateLayoutCategoryTypes(bool isNestingAvailable) override;
    // The last change of category left id.
    bool hasChangedFrom(TypeID id) const;

    MQTResult serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const override;
    bool canDeserializeFavorite(const favorite::FavoriteInfoData& data) const override;
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const override;
    void preDeserializeFavorite() override;
    void postDeserializeFavorite() override;
    void deserializeToDefault() override;
    MQTResult deserializeFavorite(const favorite::FavoriteInfoData& data,
                                  const Memento* memento) override;

    void setFromObserverCurrentLayoutCategoryType(std::shared_ptr<TypeInfo> type,
                                                  Observer* originator) override;

protected:
    void initialize() override;
    void onRegisterToStatusManager(IModelStatusManager* manager) override;
    void onCurrentLayoutCategoryTypeChanged() override;

private:
    std::array<std::shared_ptr<TypeInfo>, 4> all_;
    const IPrinterAccessor* printer_ = nullptr;
    ILayoutCategoryObserver* observer_ = nullptr;
    bool applyingFavorite_ = false;
    TypeID previous_ = 0;
    TypeID atFavoriteStart_ = 0;
};

} // namespace qmk::model
