// The roll-paper choices of the printer: the roll papers, the automatic
// cutting choices and the paper-save setting, each with a current and a
// default value.
#pragma once

#include "qmk/printsettings/RollPaperOptionBase.h"

#include <memory>

namespace qmk::model {

class RollPaperOption : public RollPaperOptionBase {
public:
    RollPaperOption() = default;
    // Unobserved; shares the source's roll paper and cutting records.
    RollPaperOption(const RollPaperOption& other) = default;
    // Each property through its setter, in declaration order.
    RollPaperOption& operator=(const RollPaperOption& other);
    ~RollPaperOption() override = default;

    static std::shared_ptr<RollPaperOption> create();

    // The same record objects in the same order and all seven numbers equal.
    bool operator==(const RollPaperOption& other) const;
    bool operator!=(const RollPaperOption& other) const { return !(*this == other); }

    // The first roll paper of that width; null when none.
    std::shared_ptr<RollPaperInfo> findRollPaperInfo(dp::RollMediaWidth id) const;
    // Null outside the list.
    std::shared_ptr<RollPaperInfo> getRollPaperInfo(int32_t index) const;
    // Selects the first roll paper of that width; false (nothing changed)
    // when there is none.
    bool setCurrentRollPaperInfoByID(dp::RollMediaWidth id);
    std::shared_ptr<RollPaperCuttingTypeInfo> getAutoCutting(int32_t index) const;
    bool setCurrentAutoCuttingByID(dp::CuttingType id);

    // The other option selects another roll paper.
    bool getIsLayoutRearrangeNeeded(const RollPaperOption& other) const {
        return other.getCurrentRollPaperIndex() != getCurrentRollPaperIndex();
    }

protected:
    // The three current values from their defaults, each announced.
    void onSetDefaultSetting() override;
};

} // namespace qmk::model
