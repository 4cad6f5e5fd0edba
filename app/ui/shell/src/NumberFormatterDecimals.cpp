/*
 * Ties the fraction digits of number formatters to a view model's "numberOfDecimals", through one
 * key path binding per formatter. follow replaces a formatter's earlier binding, and setRoot moves
 * all the held bindings to another view model.
 */
#include "NumberFormatterDecimals.h"

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/views/MQTNumberFormatter.h"

#include <any>
#include <cstdint>
#include <utility>

namespace qmk::ui {

NumberFormatterDecimals::NumberFormatterDecimals() = default;

// Defined here, where KeyPathBinding is a complete type, as destroying its unique_ptr needs.
NumberFormatterDecimals::~NumberFormatterDecimals() = default;

void NumberFormatterDecimals::follow(MQTNumberFormatter* formatter,
                                     const std::shared_ptr<QMKObjectViewModel>& viewModel) {
    if (!formatter) {
        return;
    }
    stop(formatter);
    QPointer<MQTNumberFormatter> target = formatter;
    auto decimals =
        std::make_unique<KeyPathBinding>("numberOfDecimals", [target](const std::any& value) {
            // The cast needs exactly uint32_t; an empty value or another number type leaves the
            // digits unchanged.
            const auto* number = std::any_cast<uint32_t>(&value);
            if (target && number) {
                target->setMaximumFractionDigits(static_cast<int>(*number));
            }
        });
    decimals->setRoot(viewModel);
    bindings_.push_back({target, std::move(decimals)});
}

void NumberFormatterDecimals::stop(MQTNumberFormatter* formatter) {
    // A destroyed formatter's QPointer reads as null, so its entry matches only a null argument.
    std::erase_if(bindings_,
                  [formatter](const Binding& held) { return held.formatter == formatter; });
}

void NumberFormatterDecimals::setRoot(const std::shared_ptr<QMKObjectViewModel>& viewModel) {
    for (auto& binding : bindings_) {
        binding.decimals->setRoot(viewModel);
    }
}

} // namespace qmk::ui
