// The print settings' paper size and slot size menus with their histories,
// the lookups by id and index and the changes of the current paper size; done
// by its PrintSettingPaperSizeListEditor. Each change announces once it is
// done.
#pragma once

#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrintSettingModifier.h"
#include "qmk/printsettings/PrintSettingCommandHost.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class PrintSettingPaperSizeListEditor;

class PrintSettingPaperSizeCommands : public virtual IPrintSettingAccessor,
                                      public virtual IPrintSettingModifier {
public:
    // Both outlive the commands; the editor may be built after them.
    PrintSettingPaperSizeCommands(IPrintSettingCommandHost& host,
                                  PrintSettingPaperSizeListEditor& paperSizes)
        : host_(host)
        , paperSizes_(paperSizes) {}

    // ---- list maintenance
    void updateAllPaperSizes();
    void addSelectHistoryPaperSizeIdsAtIndex(int32_t index) override;
    void addSelectHistorySlotSizeIds(const std::string& id) override;
    void applySelectHistoryIds(const std::vector<std::string>& ids, bool paperSize) override;
    std::vector<std::string> getSaveSelectHistoryIds(bool paperSize) const override;

    // ---- lookups in the paper size list (the current one: getCurrentPaperSize)
    std::shared_ptr<PaperSizeData> currentPaperSizeData() const override;
    std::string currentPaperSizeId() const override;
    size_t numOfAllPaperSizes() const;
    std::shared_ptr<PaperSizeData> getPaperSize(int32_t index) const;
    std::shared_ptr<PaperSizeData> getPaperSizeByID(const std::string& id) const;
    int32_t getCurrentPaperSizeIndexByID(const std::string& id) const override;
    int32_t getPaperSizeIndexByID(const std::string& id) const;
    int32_t getPaperSizeIndex(const std::string& id) const;
    int32_t getIndexOfPaperSize(const std::shared_ptr<PaperSizeData>& size) const override;
    std::string getPaperSizeName(const std::string& id) const;
    std::shared_ptr<Size100mm> getDefaultPaperSize() const override;
    bool isRecommended25mmMarginCurrentPapersize() const override;

    // ---- lookups in the slot size lists
    std::shared_ptr<PaperSizeData> getSlotPaperSizeByID(const std::string& id) const;
    bool isAvailableSlotPaperSizeData(const PaperSizeData& data) const override;

    // ---- the current paper size
    MQTResult changeCurrentPaperSizeIndex(int32_t index, bool* changed) override;
    bool trySetCurrentPaperSizeByID(const std::string& id);
    MQTResult currentPaperSizeToDefault() override;

private:
    IPrintSettingCommandHost& host_;
    PrintSettingPaperSizeListEditor& paperSizes_;
};

} // namespace qmk::model
