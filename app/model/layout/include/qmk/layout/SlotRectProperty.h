// The rectangle property shared by image and text slots: a shared Rect whose
// setter ignores the same object and an equal rectangle, and whose storing
// moves the listed child observers from the old rectangle to the new one.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/common/Rect.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qmk::model::detail {

// Remembers who watches a child object, so that the registrations can follow when the child is
// replaced. The list itself holds no child: each call must pass the current one, or the entries
// and the real registrations drift apart. Duplicates are kept as separate entries.
class ChildObserverList {
public:
    // The observer is recorded even when there is no child yet. With add(o, nullptr) followed by
    // moveTo(nullptr, r), o is registered on r at that point.
    void add(Observer* observer, Observable* child) {
        observers_.push_back(observer);
        if (child) {
            child->addObserver(observer);
        }
    }
    // Removes the first entry.
    void remove(Observer* observer, Observable* child) {
        // With duplicates, one call drops one entry: {a, b, a} without a becomes {b, a}. The end
        // check is needed because erasing end() is undefined.
        auto it = std::find(observers_.begin(), observers_.end(), observer);
        if (it != observers_.end()) {
            observers_.erase(it);
        }
        // Runs whether or not an entry was found, so an unlisted observer is still taken off the
        // child.
        if (child) {
            child->removeObserver(observer);
        }
    }
    // Either child may be null: no old one means only additions, no new one only removals. The
    // macro calls this before it assigns the member, while the old rectangle is still held;
    // afterwards the old raw pointer could dangle. The list is unchanged, hence const.
    void moveTo(Observable* oldChild, Observable* newChild) const {
        for (Observer* o : observers_) {
            if (oldChild) {
                oldChild->removeObserver(o);
            }
        }
        // Additions wait until the removals are done. The two children can be the same object,
        // since setForSelf does not compare them, and adding first could then strip the
        // registrations just made.
        for (Observer* o : observers_) {
            if (newChild) {
                newChild->addObserver(o);
            }
        }
    }
    // A reference to the live vector: add and remove can invalidate iterators taken from it.
    const std::vector<Observer*>& observers() const { return observers_; }

private:
    // Not owned. An observer must be removed before it is destroyed, or the next moveTo hands out
    // a dangling pointer.
    std::vector<Observer*> observers_;
};

// Equal for the same object, or when both exist and hold equal values.
inline bool sameRect(const std::shared_ptr<Rect>& a, const std::shared_ptr<Rect>& b) {
    // The identity test also makes two nulls equal, while null against a rectangle is different.
    // Because equal values count as the same, the setter keeps its old object and does not adopt
    // the caller's.
    return a == b || (a && b && *a == *b);
}

} // namespace qmk::model::detail

// Declares the members of a shared rectangle property P announced as Id.
#define QMK_SLOT_RECT_PROPERTY(P, Id)                                                              \
public:                                                                                            \
    std::shared_ptr<::qmk::model::Rect> get##P() const {                                           \
        return m_##P;                                                                              \
    }                                                                                              \
    void set##P(std::shared_ptr<::qmk::model::Rect> value) {                                       \
        if (!::qmk::model::detail::sameRect(m_##P, value)) {                                       \
            setFromObserver##P(std::move(value), nullptr);                                         \
        }                                                                                          \
    }                                                                                              \
    virtual void setFromObserver##P(std::shared_ptr<::qmk::model::Rect> value,                     \
                                    ::qmk::model::Observer* originator) {                          \
        setForSelf##P(std::move(value));                                                           \
        notify##P##Changed(originator);                                                            \
    }                                                                                              \
    void setForSelf##P(std::shared_ptr<::qmk::model::Rect> value) {                                \
        qmkChildObservers_.moveTo(m_##P.get(), value.get());                                       \
        m_##P = std::move(value);                                                                  \
    }                                                                                              \
    void notify##P##Changed(::qmk::model::Observer* originator) {                                  \
        this->notifyPropertyChanged(::qmk::model::pid::Id, this, originator);                      \
        on##P##Changed();                                                                          \
    }                                                                                              \
    /* Watches the rectangle on behalf of a parent's observer. */                                  \
    void addObserverForChildrenRecursive(::qmk::model::Observer* observer) {                       \
        qmkChildObservers_.add(observer, m_##P.get());                                             \
    }                                                                                              \
    void removeObserverForChildrenRecursive(::qmk::model::Observer* observer) {                    \
        qmkChildObservers_.remove(observer, m_##P.get());                                          \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void on##P##Changed() {}                                                               \
    std::shared_ptr<::qmk::model::Rect> m_##P;                                                     \
    ::qmk::model::detail::ChildObserverList qmkChildObservers_;                                    \
                                                                                                   \
private:
