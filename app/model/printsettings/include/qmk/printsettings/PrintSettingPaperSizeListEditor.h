// The paper size lists the user sees: the paper size menu (recently used
// sizes first, then the custom sizes, then the printer's own) and the slot
// size menu with its own history and menu entries, each derived from the
// lists the adapters deliver; the lookups by id and index, and the changes
// of the current paper size.
#pragma once

#include "qmk/printsettings/PrintSettingContext.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class PaperSizeData;
class PrintSettingCustomSizeEditor;
class Size100mm;

class PrintSettingPaperSizeListEditor {
public:
    using PaperSizes = std::vector<std::shared_ptr<PaperSizeData>>;

    static constexpr const char* SELECT_HISTORY_SUFFIX = "_selectHistory";
    static constexpr const char* MENU_ORIGINAL_SIZE = "SlotSizeMenu_OriginalSize";
    static constexpr const char* MENU_FIT_PAPER_SIZE = "SlotSizeMenu_FitPaperSize";
    static constexpr const char* MENU_ASPECT_RATIO = "SlotSizeMenu_AspectRatio";
    static constexpr const char* MENU_FIT_ROLL_PAPER = "SlotSizeMenu_FitRollPaper";
    // Recording keeps at most this many ids.
    static constexpr size_t HISTORY_LENGTH = 3;

    // Both outlive the editor.
    PrintSettingPaperSizeListEditor(PrintSettingContext& context,
                                    const PrintSettingCustomSizeEditor& customSizes)
        : context_(context)
        , customSizes_(customSizes) {}

    // ---- list maintenance
    // Recomputes every derived list, the histories dropping ids the printer
    // lacks; the delegate may rewrite the assembled list.
    void updateAllPaperSizes();
    void addSelectHistoryPaperSizeIdsAtIndex(int32_t index);
    void addSelectHistorySlotSizeIds(const std::string& id);
    void applySelectHistoryIds(const std::vector<std::string>& ids, bool paperSize);
    std::vector<std::string> getSaveSelectHistoryIds(bool paperSize) const;

    // ---- lookups in the paper size list
    std::shared_ptr<PaperSizeData> getCurrentPaperSize() const;
    // Empty without a current paper size.
    std::string currentPaperSizeId() const;
    size_t numOfAllPaperSizes() const;
    std::shared_ptr<PaperSizeData> getPaperSize(int32_t index) const;
    // Null for an empty or unknown id.
    std::shared_ptr<PaperSizeData> getPaperSizeByID(const std::string& id) const;
    // -1 for an empty or unknown id.
    int32_t getPaperSizeIndexByID(const std::string& id) const;
    // -1 for an unknown id; an empty id is looked for like any other.
    int32_t getPaperSizeIndex(const std::string& id) const;
    // The index of that very entry; -1 when none.
    int32_t getIndexOfPaperSize(const std::shared_ptr<PaperSizeData>& size) const;
    std::string getPaperSizeName(const std::string& id) const;
    // The size of the default paper; null without one.
    std::shared_ptr<Size100mm> getDefaultPaperSize() const;

    // ---- lookups in the slot size lists
    std::shared_ptr<PaperSizeData> getSlotPaperSizeByID(const std::string& id) const;
    bool isAvailableSlotPaperSizeData(const PaperSizeData& data) const;

    // ---- the current paper size
    MQTResult changeCurrentPaperSizeIndex(int32_t index, bool* changed);
    // In the model only; false for an unknown id.
    bool trySetCurrentPaperSizeByID(const std::string& id);
    MQTResult currentPaperSizeToDefault();

    // A menu entry of the slot size menu for one of the four menu ids.
    static bool isSlotSizeMenuId(const std::string& id);
    static std::shared_ptr<PaperSizeData> createMenuEntry(const std::string& id);
    // Records id as the most recent one of history.
    static void recordHistoryId(std::vector<std::string>& history, const std::string& id);

private:
    PaperSizes filterSelectable(const PaperSizes& sizes) const;
    PaperSizes filterSlotSelectable(const PaperSizes& sizes) const;
    void updatePaperSizeHistory();
    void updateSlotSizeHistory();

    PrintSettingContext& context_;
    const PrintSettingCustomSizeEditor& customSizes_;
};

} // namespace qmk::model
