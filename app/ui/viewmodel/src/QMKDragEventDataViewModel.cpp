#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace qmk::ui {

QMK_VM_DEFINE_TABLE(QMKDragEventDataViewModelBase);
QMK_VM_INSTALLED(QMKDragEventDataViewModel)

// Only the key callbacks: this view model makes its presentation model
// itself, so no constructed or destructing callback is installed.
void QMKDragEventDataViewModelBase::installCallbacks() {
    for (const auto& entry : qmkKeyTable().entries) {
        entry.install();
    }
}

QMKDragEventDataViewModelBase::~QMKDragEventDataViewModelBase() {
    if (sharedPresentationModel_) {
        auto* data =
            static_cast<detail::ViewModelReference*>(sharedPresentationModel_->getCallbackData());
        sharedPresentationModel_->setCallbackData(nullptr);
        delete data;
    }
}

void QMKDragEventDataViewModelBase::init() {
    auto pm = std::make_shared<view_model::DragEventDataPresentationModel>();
    // The back pointer holds no reference: an aliasing pointer without owner.
    pm->setCallbackData(new detail::ViewModelReference(detail::ViewModelReference(), this));
    sharedPresentationModel_ = pm;
    initWithPresentationModel(pm);
    pm->initialize();
}

std::shared_ptr<QMKDragEventDataViewModel> QMKDragEventDataViewModel::create() {
    auto viewModel = std::make_shared<QMKDragEventDataViewModel>();
    viewModel->init();
    return viewModel;
}

namespace {

using DragJson = nlohmann::json;

int32_t dragTruncated(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    const double cut = std::trunc(value);
    if (cut >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (cut <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(cut);
}

DragJson dragIntegers(const std::optional<std::vector<int32_t>>& values) {
    DragJson array = DragJson::array();
    for (const int32_t value : values.value_or(std::vector<int32_t>{})) {
        array.push_back(value);
    }
    return array;
}

std::optional<int32_t> dragInteger(const DragJson& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return std::nullopt;
    }
    if (found->is_number_unsigned()) {
        const auto value = found->get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            return std::nullopt;
        }
        return static_cast<int32_t>(value);
    }
    if (found->is_number_integer()) {
        const auto value = found->get<int64_t>();
        if (value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<int32_t>(value);
    }
    return std::nullopt;
}

std::optional<std::vector<int32_t>> dragIntegerList(const DragJson& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) {
        return std::nullopt;
    }
    std::vector<int32_t> values;
    for (const auto& element : *found) {
        DragJson holder = DragJson::object();
        holder["v"] = element;
        const auto value = dragInteger(holder, "v");
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

} // namespace

std::string QMKDragEventDataViewModel::encodedPayload() const {
    const auto& point = position();
    DragJson object = DragJson::object();
    object["x"] = point ? dragTruncated(point->x()) : 0;
    object["y"] = point ? dragTruncated(point->y()) : 0;
    object["sourceType"] = sourceType();
    DragJson paths = DragJson::array();
    for (const auto& file : files().value_or(std::vector<std::optional<std::string>>{})) {
        paths.push_back(file.value_or(std::string()));
    }
    object["files"] = std::move(paths);
    object["itemIndexes"] = dragIntegers(itemIndexes());
    object["itemImageIds"] = dragIntegers(itemImageIds());
    object["validItemIndexes"] = dragIntegers(validItemIndexes());
    object["dropIndex"] = dropIndex();
    object["allowedEffects"] = allowedEffects();
    object["effects"] = effects();
    return object.dump();
}

std::shared_ptr<QMKDragEventDataViewModel>
QMKDragEventDataViewModel::decodePayload(std::string_view payload) {
    const DragJson object = DragJson::parse(payload.begin(), payload.end(), nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        return nullptr;
    }
    const auto x = dragInteger(object, "x");
    const auto y = dragInteger(object, "y");
    const auto source = dragInteger(object, "sourceType");
    const auto indexes = dragIntegerList(object, "itemIndexes");
    const auto ids = dragIntegerList(object, "itemImageIds");
    const auto valid = dragIntegerList(object, "validItemIndexes");
    const auto drop = dragInteger(object, "dropIndex");
    const auto allowed = dragInteger(object, "allowedEffects");
    const auto chosen = dragInteger(object, "effects");
    const auto paths = object.find("files");
    if (!x || !y || !source || !indexes || !ids || !valid || !drop || !allowed || !chosen ||
        paths == object.end() || !paths->is_array()) {
        return nullptr;
    }
    std::vector<std::optional<std::string>> files;
    for (const auto& path : *paths) {
        if (!path.is_string()) {
            return nullptr;
        }
        files.emplace_back(path.get<std::string>());
    }

    auto made = create();
    auto point = std::make_shared<QMKPointDoubleViewModel>();
    point->setX(*x);
    point->setY(*y);
    made->setPosition(point);
    made->setSourceType(*source);
    made->setFiles(files.empty() ? std::nullopt : std::make_optional(std::move(files)));
    made->setItemIndexes(indexes->empty() ? std::nullopt : indexes);
    made->setItemImageIds(ids->empty() ? std::nullopt : ids);
    made->setValidItemIndexes(valid->empty() ? std::nullopt : valid);
    made->setDropIndex(*drop);
    made->setAllowedEffects(*allowed);
    made->setEffects(*chosen);
    return made;
}

} // namespace qmk::ui
