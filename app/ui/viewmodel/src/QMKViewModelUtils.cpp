/*
 * Converts between view values and model values: check states, optional strings and format texts,
 * and finds the view model behind a presentation model. Strings for the view must be well-formed
 * UTF-8, while strings for the model end at their first NUL. Formatting sends its arguments
 * through both.
 */
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include "qmk/common/StringUtil.h"

#include <cstring>

namespace qmk::ui {

namespace {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isWellFormedUtf8(const std::string& text) {
    // Unsigned bytes matter here: as signed chars, bytes from 0x80 up would be negative and pass
    // the ASCII test below.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // The lead byte narrows only the first byte after it. E0 80 80 fails since 0x80 is
            // below 0xA0, and ED A0 80 fails since 0xA0 is above 0x9F.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text stops here, before the loop could read past
        // it.
        if (i + length > size) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = bytes[i + k];
            const unsigned char from = k == 1 ? low : 0x80;
            const unsigned char to = k == 1 ? high : 0xBF;
            if (next < from || next > to) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace

model::ThreeState QMKViewModelUtils::threeStateWithNSCellStateValue(long state) {
    // Negative states all mean Mixed and positive ones all mean On, so -1 and -5 give the same
    // result.
    if (state < 0) {
        return model::ThreeState::Mixed;
    }
    return state == 0 ? model::ThreeState::Off : model::ThreeState::On;
}

long QMKViewModelUtils::nsCellStateValueWithThreeState(model::ThreeState state) {
    const int value = static_cast<int>(state);
    if (value < 0) {
        return -1;
    }
    return value == 0 ? 0 : 1;
}

std::string QMKViewModelUtils::tstringWithString(const std::optional<std::string>& text) {
    if (!text) {
        return {};
    }
    // Measuring with strlen cuts at the first NUL, so five bytes with a NUL in third place become
    // two.
    return std::string(text->c_str(), std::strlen(text->c_str()));
}

std::optional<std::string> QMKViewModelUtils::stringWithTstring(const std::string& text) {
    // Empty and malformed texts both come back as no value, so callers cannot tell them apart.
    if (text.empty() || !isWellFormedUtf8(text)) {
        return std::nullopt;
    }
    return text;
}

std::string QMKViewModelUtils::tstringWithFormat(const std::optional<std::string>& format,
                                                 const std::vector<std::string>& arguments) {
    if (!format || format->empty() || arguments.empty()) {
        return {};
    }
    std::string text = *format;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // Appended piece by piece: gcc 12 at -O3 takes the insert inlined from
        // `"%" + number` for a copy of unbounded length and fails on -Wstringop-overflow.
        std::string marker("%");
        // Markers count from 1 while the index counts from 0: argument 0 replaces %1$@.
        marker += std::to_string(i + 1);
        marker += "$@";
        text = model::StringUtil::replace(text, marker,
                                          tstringWithString(stringWithTstring(arguments[i])));
    }
    return tstringWithString(text);
}

std::shared_ptr<QMKObjectViewModel>
QMKViewModelUtils::viewModelFrom(const view_model::ObjectPresentationModel* pm) {
    if (!pm) {
        return nullptr;
    }
    // The callback data is the address of a shared pointer, not of the view model itself, and null
    // when no view model is attached.
    const auto* reference =
        static_cast<const std::shared_ptr<QMKObjectViewModel>*>(pm->getCallbackData());
    return reference ? *reference : nullptr;
}

} // namespace qmk::ui
