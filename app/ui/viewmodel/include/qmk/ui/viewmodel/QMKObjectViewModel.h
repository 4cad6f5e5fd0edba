// The root of every view model: the user interface's counterpart of one
// presentation model. It holds a weak pointer to its presentation model, a
// weak delegate (the controller that shows it) and the observers of its keys.
//
// Ownership: view models are always made with std::make_shared. A presentation
// model owns its view model through its callback data (a heap-held
// std::shared_ptr to the view model, see ViewModelKeys.h); the view model only
// points back weakly. Anything else (a parent view model's key, a controller,
// a binding) may hold further shared pointers; once the presentation model is
// gone the view model is orphaned and its weak pointer reads empty.
//
// Observing: an observer subscribes to one key of one view model; every
// announcement (willChangeValueForKey, the value stored, didChangeValueForKey)
// reaches the observers of that key only. Main thread only; nothing is locked.
#pragma once

#include "qmk/ui/viewmodel/ViewModelKeyTable.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::view_model {
class ObjectPresentationModel;
}

namespace qmk::ui {

class ViewModelDelegate;
class ViewModelObserver;

class QMKObjectViewModel : public std::enable_shared_from_this<QMKObjectViewModel> {
public:
    QMKObjectViewModel() = default;
    QMKObjectViewModel(const QMKObjectViewModel&) = delete;
    QMKObjectViewModel& operator=(const QMKObjectViewModel&) = delete;
    virtual ~QMKObjectViewModel();

    // Keeps a weak pointer to the presentation model (nothing for an empty one).
    void initWithPresentationModel(const std::shared_ptr<view_model::ObjectPresentationModel>& pm);
    // The presentation model locked; empty when never set or gone.
    std::shared_ptr<view_model::ObjectPresentationModel> presentationModel() const;
    void setPresentationModel(const std::shared_ptr<view_model::ObjectPresentationModel>& pm);
    // The same as presentationModel(); the value view models that make their own
    // presentation model override it.
    virtual std::shared_ptr<view_model::ObjectPresentationModel> makePresentationModelIfNeeds();

    // Empty when none is set or it is gone.
    std::shared_ptr<ViewModelDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ViewModelDelegate> delegate) { delegate_ = std::move(delegate); }

    // ---- observing ----
    // An observer added twice for a key is told twice and removed by two calls.
    void addObserver(ViewModelObserver& observer, std::string_view key);
    void removeObserver(ViewModelObserver& observer, std::string_view key);
    // Observers added or removed while they are told take effect at once: a
    // removed one is not told any more, an added one from the next announcement.
    // A subclass that acts before a key changes extends it, calling this last.
    virtual void willChangeValueForKey(std::string_view key);
    // A subclass that keeps states of its own in step with its keys extends it,
    // calling this first.
    virtual void didChangeValueForKey(std::string_view key);

    // ---- keys by name ----
    // The class's key table; empty for a class without keys.
    virtual const ViewModelKeyTable& keys() const;
    // The held value; empty for a name the class does not publish.
    std::any valueForKey(std::string_view key) const;
    // Through the key's setter; false for an unknown or read-only key or a value
    // of another type.
    bool setValueForKey(std::string_view key, const std::any& value);

    // The bridge's (ViewModelKeys.h). Stores a strong reference to this view model as the
    // presentation model's callback data: the presentation model owns it from now on. Nothing when
    // the presentation model has callback data already.
    void attachTo(view_model::ObjectPresentationModel& pm);

private:
    struct Registration {
        std::string key;
        ViewModelObserver* observer;
    };
    void tell(std::string_view key, bool before);
    bool isRegistered(const ViewModelObserver* observer, std::string_view key) const;

    std::weak_ptr<view_model::ObjectPresentationModel> presentationModel_;
    std::weak_ptr<ViewModelDelegate> delegate_;
    std::vector<Registration> observers_;
};

} // namespace qmk::ui
