/*
 * Completes a timing record by looking up its label in one of two constant tables. The name
 * chooses the table: HRP is looked up by its category, while other names are looked up by
 * themselves.
 */
#include "qmk/analytics/TimingBuilderParam.h"

#include "qmk/analytics/GAVocabulary.h"

#include <string_view>
#include <utility>

namespace qmk::common {

namespace {

const std::pair<std::string_view, std::string_view> kLabelOfName[] = {
    {TIMING_NAME_FILELOAD, TIMING_OPTION_FILELOAD}, {TIMING_NAME_CREATEJOB, TIMING_OPTION_NORMAL},
    {TIMING_NAME_CRP, TIMING_OPTION_CRP},           {TIMING_NAME_DRP, TIMING_OPTION_DRP},
    {TIMING_NAME_LRP, TIMING_OPTION_LRP},
};

// Only for the name "HRP", which the preview and the print both time.
const std::pair<std::string_view, std::string_view> kLabelOfCategory[] = {
    {TIMING_CATEROGY_IMAGEPROCTIME, TIMING_OPTION_PREVIEW},
    {TIMING_CATEROGY_PRINTINGTIME, TIMING_OPTION_HRP},
};

template <std::size_t N>
std::string labelIn(const std::pair<std::string_view, std::string_view> (&table)[N],
                    std::string_view key) {
    for (const auto& [k, v] : table) {
        if (k == key) {
            return std::string(v);
        }
    }
    // A key without a row gives an empty label and no error, as for the category "FileLoad" with
    // the name "HRP".
    return std::string();
}

} // namespace

void TimingBuilderParam::create(const std::string& category_, const std::string& name_,
                                std::int64_t value_) {
    category = category_;
    name = name_;
    value = value_;
    // Reads the members assigned above, so it has to come after them.
    label =
        name == TIMING_NAME_HRP ? labelIn(kLabelOfCategory, category) : labelIn(kLabelOfName, name);
}

} // namespace qmk::common
