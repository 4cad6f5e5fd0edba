// Number formatters whose decimals follow a view model's "numberOfDecimals":
// every formatter set up here shows and accepts that many decimals, all of
// them at once when the view model's number changes. Main thread only.
#pragma once

#include <QPointer>

#include <memory>
#include <vector>

namespace qmk::ui {

class KeyPathBinding;
class MQTNumberFormatter;
class QMKObjectViewModel;

class NumberFormatterDecimals {
public:
    NumberFormatterDecimals();
    ~NumberFormatterDecimals();

    // The formatter's decimals follow the view model's (set up again, the
    // earlier binding goes); stop ends it.
    void follow(MQTNumberFormatter* formatter,
                const std::shared_ptr<QMKObjectViewModel>& viewModel);
    void stop(MQTNumberFormatter* formatter);
    // Every formatter follows this view model from now on.
    void setRoot(const std::shared_ptr<QMKObjectViewModel>& viewModel);

private:
    struct Binding {
        QPointer<MQTNumberFormatter> formatter;
        std::unique_ptr<KeyPathBinding> decimals;
    };
    std::vector<Binding> bindings_;
};

} // namespace qmk::ui
