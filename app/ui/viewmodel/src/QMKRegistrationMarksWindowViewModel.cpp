#include "qmk/ui/viewmodel/QMKRegistrationMarksWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKRegistrationMarksWindowViewModelBase,
                        QMKRegistrationMarksWindowViewModel)

namespace {

// The decimal number a text starts with (after white space; a sign, digits,
// a full stop and an exponent), read without the locale.
std::optional<double> leadingOffsetNumber(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    const char* first = text->data();
    const char* last = first + text->size();
    while (first != last && std::isspace(static_cast<unsigned char>(*first))) {
        ++first;
    }
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // Only digits or a full stop start a number: no "inf", "nan" or second sign.
    if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '.')) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc() || end == first) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

double QMKRegistrationMarksWindowViewModel::offsetPosition() const {
    return leadingOffsetNumber(offsetPositionStr()).value_or(0.0);
}

void QMKRegistrationMarksWindowViewModel::setOffsetPosition(double value) {
    // Fixed notation with six decimals, as "%f" writes in the C locale; a
    // double's widest such text has 309 digits before the point.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, 6);
    if (error != std::errc()) {
        return;
    }
    setOffsetPositionStr(std::string(buffer.data(), end));
}

double QMKRegistrationMarksWindowViewModel::offsetPositionMinimum() const {
    return leadingOffsetNumber(offsetPositionMinimumStr())
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

double QMKRegistrationMarksWindowViewModel::offsetPositionMaximum() const {
    return leadingOffsetNumber(offsetPositionMaximumStr())
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

} // namespace qmk::ui
