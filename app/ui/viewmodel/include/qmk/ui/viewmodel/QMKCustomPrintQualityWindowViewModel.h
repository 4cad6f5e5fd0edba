// The custom print quality window as the bridge makes it. It offers the first
// five qualities as levels 1 to 5: a one-based level position over the index,
// the chosen quality's name and the five level switches, kept in step with
// the list and the index on this side only (no presentation-model property).
#pragma once

#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModelBase.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qmk::ui {

class QMKCustomPrintQualityWindowViewModel : public QMKCustomPrintQualityWindowViewModelBase {
public:
    static constexpr int levelCount = 5;

    // currentCustomPrintQualityIndex + 1, computed on each read.
    int32_t currentCustomPrintQualityIndexItem() const;
    // Announces a new position, then sets the index to position - 1 (which
    // announces and pushes when it differs).
    void setCurrentCustomPrintQualityIndexItem(int32_t position);

    // Nil until the index first changes; nil again for an index that names no
    // entry of customPrintQualities.
    const std::optional<std::string>& currentPrintQualityName() const { return name_; }
    void setCurrentPrintQualityName(std::optional<std::string> name);

    bool isPrintQualityLevel1Enable() const { return levels_[0]; }
    bool isPrintQualityLevel2Enable() const { return levels_[1]; }
    bool isPrintQualityLevel3Enable() const { return levels_[2]; }
    bool isPrintQualityLevel4Enable() const { return levels_[3]; }
    bool isPrintQualityLevel5Enable() const { return levels_[4]; }
    void setIsPrintQualityLevel1Enable(bool value) { setLevel(0, value); }
    void setIsPrintQualityLevel2Enable(bool value) { setLevel(1, value); }
    void setIsPrintQualityLevel3Enable(bool value) { setLevel(2, value); }
    void setIsPrintQualityLevel4Enable(bool value) { setLevel(3, value); }
    void setIsPrintQualityLevel5Enable(bool value) { setLevel(4, value); }

    // Tells the observers first; then a new index looks its name up and a new
    // list sets the level switches of its first five entries.
    void didChangeValueForKey(std::string_view key) override;

private:
    void setLevel(int level, bool value);
    void takeNameOfCurrentIndex();
    void takeLevelsOfList();

    int32_t position_ = 0;
    std::optional<std::string> name_;
    std::array<bool, levelCount> levels_{};
};

} // namespace qmk::ui
