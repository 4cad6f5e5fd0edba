// The stored slot size preference: what new slots are sized after, the
// chosen paper size and whether images are inscribed.
#pragma once

#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <utility>

namespace qmk::model {

class DefaultSlotSizeSetting {
public:
    DefaultSlotSizeSetting(SlotSizeItemType itemType, const IPrintSettingAccessor& printSetting)
        : itemType_(itemType)
        , printSetting_(printSetting) {}

    void setItemType(SlotSizeItemType itemType) { itemType_ = itemType; }
    SlotSizeItemType storedItemType() const { return itemType_; }
    // The item type that can be used with the current printer: roll paper
    // sizes need roll paper and a chosen paper size must suit the printer,
    // otherwise the image's own size (1) is used.
    SlotSizeItemType itemType() const;

    // Never null.
    const std::shared_ptr<PaperSizeData>& paperSizeData() const { return paperSizeData_; }
    void setPaperSizeData(std::shared_ptr<PaperSizeData> data) {
        paperSizeData_ = data ? std::move(data) : PaperSizeData::create();
    }
    bool isInscribe() const { return inscribe_; }
    void setInscribe(bool inscribe) { inscribe_ = inscribe; }

private:
    SlotSizeItemType itemType_;
    std::shared_ptr<PaperSizeData> paperSizeData_ = PaperSizeData::create();
    bool inscribe_ = true;
    const IPrintSettingAccessor& printSetting_;
};

} // namespace qmk::model
