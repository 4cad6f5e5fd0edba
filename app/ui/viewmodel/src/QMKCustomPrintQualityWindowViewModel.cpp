#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <cstddef>

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKCustomPrintQualityWindowViewModelBase,
                        QMKCustomPrintQualityWindowViewModel)

namespace {

constexpr std::array<std::string_view, QMKCustomPrintQualityWindowViewModel::levelCount>
    printQualityLevelKeys{"isPrintQualityLevel1Enable", "isPrintQualityLevel2Enable",
                          "isPrintQualityLevel3Enable", "isPrintQualityLevel4Enable",
                          "isPrintQualityLevel5Enable"};

} // namespace

int32_t QMKCustomPrintQualityWindowViewModel::currentCustomPrintQualityIndexItem() const {
    return currentCustomPrintQualityIndex() + 1;
}

void QMKCustomPrintQualityWindowViewModel::setCurrentCustomPrintQualityIndexItem(int32_t position) {
    const auto keep = weak_from_this().lock();
    if (position != position_) {
        willChangeValueForKey("currentCustomPrintQualityIndexItem");
        position_ = position;
        QMKObjectViewModel::didChangeValueForKey("currentCustomPrintQualityIndexItem");
    }
    setCurrentCustomPrintQualityIndex(position - 1);
}

void QMKCustomPrintQualityWindowViewModel::setCurrentPrintQualityName(
    std::optional<std::string> name) {
    if (name == name_) {
        return;
    }
    willChangeValueForKey("currentPrintQualityName");
    name_ = std::move(name);
    QMKObjectViewModel::didChangeValueForKey("currentPrintQualityName");
}

void QMKCustomPrintQualityWindowViewModel::setLevel(int level, bool value) {
    auto& stored = levels_[static_cast<std::size_t>(level)];
    if (stored == value) {
        return;
    }
    const auto key = printQualityLevelKeys[static_cast<std::size_t>(level)];
    willChangeValueForKey(key);
    stored = value;
    QMKObjectViewModel::didChangeValueForKey(key);
}

void QMKCustomPrintQualityWindowViewModel::didChangeValueForKey(std::string_view key) {
    QMKCustomPrintQualityWindowViewModelBase::didChangeValueForKey(key);
    if (key == "currentCustomPrintQualityIndex") {
        takeNameOfCurrentIndex();
    } else if (key == "customPrintQualities") {
        takeLevelsOfList();
    }
}

void QMKCustomPrintQualityWindowViewModel::takeNameOfCurrentIndex() {
    const auto& list = customPrintQualities();
    const int32_t index = currentCustomPrintQualityIndex();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size() ||
        !(*list)[static_cast<std::size_t>(index)]) {
        setCurrentPrintQualityName(std::nullopt);
        return;
    }
    setCurrentPrintQualityName((*list)[static_cast<std::size_t>(index)]->name());
}

void QMKCustomPrintQualityWindowViewModel::takeLevelsOfList() {
    const auto& list = customPrintQualities();
    if (!list) {
        return;
    }
    for (std::size_t i = 0; i < list->size() && i < levelCount; ++i) {
        const auto& entry = (*list)[i];
        setLevel(static_cast<int>(i), entry && entry->isEnabled());
    }
}

} // namespace qmk::ui
