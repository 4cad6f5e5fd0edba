/*
 * Gives view models their link to a presentation model, their observers and their access to values
 * by key. The link is weak, so a view model does not keep its presentation model alive. Setters
 * call willChangeValueForKey, store, then call didChangeValueForKey, and both calls reach the
 * observers of that key through tell. Reading and writing by name go through the table that keys
 * returns.
 */
#include "qmk/ui/viewmodel/QMKObjectViewModel.h"

#include "qmk/presentation/framework/ObjectPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <algorithm>

namespace qmk::ui {

QMKObjectViewModel::~QMKObjectViewModel() = default;

void QMKObjectViewModel::initWithPresentationModel(
    const std::shared_ptr<view_model::ObjectPresentationModel>& pm) {
    // A null argument leaves the present link alone, whereas setPresentationModel would clear it.
    if (pm) {
        presentationModel_ = pm;
    }
}

std::shared_ptr<view_model::ObjectPresentationModel> QMKObjectViewModel::presentationModel() const {
    return presentationModel_.lock();
}

void QMKObjectViewModel::setPresentationModel(
    const std::shared_ptr<view_model::ObjectPresentationModel>& pm) {
    presentationModel_ = pm;
}

std::shared_ptr<view_model::ObjectPresentationModel>
QMKObjectViewModel::makePresentationModelIfNeeds() {
    return presentationModel();
}

void QMKObjectViewModel::addObserver(ViewModelObserver& observer, std::string_view key) {
    // Stored as a plain pointer, so an observer must be removed before it is destroyed. Duplicates
    // are kept: an observer added twice is told twice, and each removal takes away one entry.
    observers_.push_back({std::string(key), &observer});
}

void QMKObjectViewModel::removeObserver(ViewModelObserver& observer, std::string_view key) {
    auto found = std::find_if(observers_.begin(), observers_.end(), [&](const Registration& entry) {
        return entry.observer == &observer && entry.key == key;
    });
    if (found != observers_.end()) {
        observers_.erase(found);
    }
}

bool QMKObjectViewModel::isRegistered(const ViewModelObserver* observer,
                                      std::string_view key) const {
    return std::any_of(observers_.begin(), observers_.end(), [&](const Registration& entry) {
        return entry.observer == observer && entry.key == key;
    });
}

void QMKObjectViewModel::tell(std::string_view key, bool before) {
    if (observers_.empty()) {
        return;
    }
    // The observers may end this view model's other references: it lives
    // until every one has been told.
    auto keep = weak_from_this().lock();
    // The round runs over a copy, because a callback may add or remove observers and so invalidate
    // iterators into observers_. An observer added during the round waits for the next one.
    std::vector<ViewModelObserver*> told;
    for (const auto& entry : observers_) {
        if (entry.key == key) {
            told.push_back(entry.observer);
        }
    }
    for (ViewModelObserver* observer : told) {
        // An earlier callback may have removed this observer, and its pointer may no longer be
        // valid.
        if (!isRegistered(observer, key)) {
            continue;
        }
        if (before) {
            observer->valueWillChange(*this, key);
        } else {
            observer->valueDidChange(*this, key);
        }
    }
}

void QMKObjectViewModel::willChangeValueForKey(std::string_view key) {
    tell(key, true);
}

void QMKObjectViewModel::didChangeValueForKey(std::string_view key) {
    tell(key, false);
}

const ViewModelKeyTable& QMKObjectViewModel::keys() const {
    static const ViewModelKeyTable none{"QMKObjectViewModel", {}, {}};
    return none;
}

std::any QMKObjectViewModel::valueForKey(std::string_view key) const {
    const ViewModelKey* entry = keys().find(key);
    // An unknown key gives an empty any.
    return entry ? entry->read(*this) : std::any();
}

bool QMKObjectViewModel::setValueForKey(std::string_view key, const std::any& value) {
    const ViewModelKey* entry = keys().find(key);
    // False for an unknown key, for one without a writer, and when the writer turns the value
    // down.
    return entry && entry->write && entry->write(*this, value);
}

void QMKObjectViewModel::attachTo(view_model::ObjectPresentationModel& pm) {
    // The first view model attached stays; later calls change nothing.
    if (pm.getCallbackData()) {
        return;
    }
    // The shared_ptr on the heap holds a strong reference for as long as it exists.
    // shared_from_this needs this object to be owned by a shared_ptr already, or it throws.
    pm.setCallbackData(new std::shared_ptr<QMKObjectViewModel>(shared_from_this()));
}

} // namespace qmk::ui
