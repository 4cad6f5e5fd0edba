/*
 * Completes an event record by looking its action up in three fixed tables, for category, label
 * and value. The caller's label and value are stored first and then replaced where a table has a
 * row, so the tables win over the caller. The category comes from its table alone.
 */
#include "qmk/analytics/EventBuilderParam.h"

#include "qmk/analytics/GAVocabulary.h"

#include <string_view>
#include <utility>

namespace qmk::common {

namespace {

// Searched from the first pair; the first equal key wins.
template <typename Value, std::size_t N>
const Value* lookUp(const std::pair<std::string_view, Value> (&table)[N], std::string_view key) {
    for (const auto& [k, v] : table) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

const std::pair<std::string_view, std::string_view> kCategoryOfAction[] = {
    {EVENT_ACTION_WIN, EVENT_CATEROGY_OS},
    {EVENT_ACTION_MAC, EVENT_CATEROGY_OS},
    {EVENT_ACTION_PARENT, EVENT_CATEROGY_APPSTART},
    {EVENT_ACTION_STANDALONE, EVENT_CATEROGY_APPSTART},
    {EVENT_ACTION_EASYSETTING, EVENT_CATEROGY_APPSTART},
    {EVENT_ACTION_GALLERYWRAP, EVENT_CATEROGY_APPSTARTOTHER},
    {EVENT_ACTION_Collab, EVENT_CATEROGY_APPSTARTOTHER},
    {EVENT_ACTION_FATAL, EVENT_CATEROGY_ERROR},
    {EVENT_ACTION_UNDO, EVENT_CATEROGY_USER_EXPERIENCE},
};

// An action without a row here keeps the caller's label.
const std::pair<std::string_view, std::string_view> kLabelOfAction[] = {
    {EVENT_ACTION_STANDALONE, EVENT_LABEL_STANDALONE},
    {EVENT_ACTION_EASYSETTING, EVENT_LABEL_EASYSETTING},
    {EVENT_ACTION_FATAL, EVENT_LABEL_CRUSH},
};

const std::pair<std::string_view, std::int64_t> kValueOfAction[] = {
    {EVENT_ACTION_WIN, EVENT_VALUE_DEFAULT},
    {EVENT_ACTION_MAC, EVENT_VALUE_DEFAULT},
    {EVENT_ACTION_PARENT, EVENT_VALUE_DEFAULT},
    {EVENT_ACTION_STANDALONE, EVENT_VALUE_DEFAULT},
    {EVENT_ACTION_EASYSETTING, EVENT_VALUE_DEFAULT},
    {EVENT_ACTION_GALLERYWRAP, EVENT_VALUE_DEFAULT},
    {EVENT_ACTION_Collab, EVENT_VALUE_DEFAULT},
};

} // namespace

// For example, "Fatal" with label "x" and value 5 becomes category "Error", label "Crush" and
// value 5, because "Fatal" has no row in the value table.
void EventBuilderParam::create(const std::string& action_, const std::string& label_,
                               std::int64_t value_) {
    action = action_;
    label = label_;
    value = value_;
    const auto* categoryText = lookUp(kCategoryOfAction, action);
    // Assigned even without a match, so a record used again does not keep its earlier category.
    category = categoryText ? std::string(*categoryText) : std::string();
    if (const auto* labelText = lookUp(kLabelOfAction, action)) {
        label = std::string(*labelText);
    }
    // A table value of 0 would mean "keep the caller's".
    if (const auto* tableValue = lookUp(kValueOfAction, action); tableValue && *tableValue != 0) {
        value = *tableValue;
    }
}

} // namespace qmk::common
