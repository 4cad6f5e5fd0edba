/*
 * Expands the install macro for QMKLayoutSettingsInfoViewModel and reads its step width out of a
 * text constant, giving zero when the text holds no usable number.
 */
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKLayoutSettingsInfoViewModelBase, QMKLayoutSettingsInfoViewModel)

namespace {

bool isSpaceBeforeIncrement(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

// Reads the leading number and ignores what follows it: " -0.5mm" skips the blank, notes the sign,
// parses 0.5 and returns -0.5.
double QMKLayoutSettingsInfoViewModel::increment() const {
    const auto& constant = incrementConstant();
    if (!constant) {
        return 0.0;
    }
    const std::string& text = *constant;
    std::size_t start = 0;
    while (start < text.size() && isSpaceBeforeIncrement(text[start])) {
        ++start;
    }
    // A sign is read as the number's own.
    bool negative = false;
    if (start < text.size() && (text[start] == '+' || text[start] == '-')) {
        negative = text[start] == '-';
        ++start;
    }
    double value = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    // from_chars does not depend on the locale, so the decimal mark is a point. In fixed format an
    // exponent is not read: "1e3" gives 1.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    // Only digits make a number: no infinity, no NaN.
    if (error != std::errc() || end == first || !std::isfinite(value)) {
        return 0.0;
    }
    return negative ? -value : value;
}

} // namespace qmk::ui
