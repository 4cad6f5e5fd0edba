// The paper sources, media types and roll paper of the print settings: the
// bins offered (all of them, or only the roll bins while nesting), which bin
// becomes current after the list changed, the media and category lookups and
// the roll paper values. Works on the stored properties and own members of
// the context; the printer library is reached through the manager.
#pragma once

#include "qmk/printsettings/PrintSettingContext.h"
#include "qmk/printsettings/PrintSettingInputBinQuery.h"

#include <dp/PrintSettingEnums.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class InputBin;
class MediaTypeData;
class RollPaperInfo;
class RollPaperOption;

class PrintSettingPaperSourceEditor {
public:
    using InputBins = std::vector<std::shared_ptr<InputBin>>;

    // The context outlives the editor.
    explicit PrintSettingPaperSourceEditor(PrintSettingContext& context)
        : context_(context) {}

    // ---- input bins
    // Stores every bin of the printer and offers them again, keeping the bin
    // at currentIndex of the new list current when it is still offered.
    void setAllInputBins(const InputBins& bins, int32_t currentIndex);
    void setDefaultInputBin(const std::shared_ptr<InputBin>& bin);
    // Offers the bins of the mode; the preferred bin stays current when it is
    // offered (in the model only), else the manager selects the default bin.
    void updateInputBins(const std::string& preferredId);
    // All bins; while nesting only the roll bins.
    InputBins filterToAvailableInputBins() const;
    // -1 for an empty or unknown id.
    int32_t indexForInputBin(const std::string& id) const;
    // -1 for an unknown id; an empty id is looked for like any other.
    int32_t getInputBinIndex(const std::string& id) const;
    // Null when the current index is outside the offered bins.
    std::shared_ptr<InputBin> getCurrentInputBin() const;
    std::shared_ptr<InputBin> getInputBin(int32_t index) const;
    std::shared_ptr<InputBin> findInputBin(const std::string& id) const;
    // True also without a current bin.
    bool isCurrentInputBinRollPaper() const;
    // A bin that exists and takes cut sheets.
    static bool isCutPaper(const std::shared_ptr<InputBin>& bin);

    // ---- media types
    std::shared_ptr<MediaTypeData> currentMediaTypeData() const;
    // Empty for an unknown id.
    std::string getMediaTypeName(const std::string& id) const;
    // -1 for an unknown id.
    int32_t getMediaTypeIndex(const std::string& id) const;
    void setMediaCategories(const MediaCategoryList& categories);
    MediaCategoryList mediaCategories() const;
    void setMediaCategoryNames(const MediaCategoryNameMap& names);
    MediaCategoryNameMap mediaCategoryNames() const;

    // ---- roll paper
    std::shared_ptr<RollPaperOption> rollPaperOption() const;
    // In 1/100 mm; 0 when the current roll index names no roll.
    int32_t getRollPaperWidth() const;
    // A new copy of the current roll; null without one.
    std::shared_ptr<RollPaperInfo> cloneCurrentRollPaperInfo() const;
    std::shared_ptr<RollPaperInfo> findRollPaperInfo(dp::RollMediaWidth width) const;
    // Installs in each offered bin the roll the printer reports loaded in it.
    void updateRollPaperInfosInInputBins();

    // ---- the media and paper loaded in the paper sources
    // On the main thread: a query on copies of the offered bins and media
    // types, to run on any thread.
    PrintSettingInputBinQuery takeInputBinQuery() const;
    // On the main thread: each offered bin the answer names takes the media
    // type and roll the printer reported in it.
    void applyInputBinQueryAnswer(const InputBins& answer);

private:
    PrintSettingContext& context_;
};

} // namespace qmk::model
