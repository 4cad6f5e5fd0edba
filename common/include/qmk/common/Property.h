// The property kit: the members every model base class carries for each of its
// stored properties, written once here as macros.
//
// A model comes as a pair, XBase (stored properties) and X (behaviour):
//
//     class RectBase : public Observable {
//         QMK_MODEL_BASE(RectBase)
//         QMK_PROPERTY(int32_t, Left, Rect_Left)
//         QMK_PROPERTY(int32_t, Top, Rect_Top)
//     };
//     class Rect : public RectBase { public: static std::shared_ptr<Rect> create(); ... };
//
// A base class that watches child models derives from Observable, then
// Observer, and uses QMK_OBSERVING_MODEL_BASE:
//
//     class LayoutBase : public Observable, public Observer {
//         QMK_OBSERVING_MODEL_BASE(LayoutBase)
//         QMK_CHILD(LayoutInfo, CurrentLayoutInfo, Layout_CurrentLayoutInfo)
//         QMK_MIRROR_CHILD(CurrentLayoutInfo, ImageSlotInfo, CurrentImageSlot,
//                          CurrentImageSlot, LayoutInfo_CurrentImageSlot,
//                          Layout_ObservingCurrentImageSlot)
//         QMK_MIRROR(ObservingCurrentImageSlot, std::shared_ptr<Rect>, Rect100mm,
//                    Rect_100mm, ImageSlotInfo_Rect_100mm, Layout_ObservingRect100mm)
//     };
//
// Id names an identifier of qmk::model::pid, declared in the area's own
// identifier header (see PropertyId.h). For a stored property P of type T
// announced as pid::Id:
//   T getP() const                      the value (copies; shared pointers share the object)
//   void setP(T)                        ignores an equal value (NaN always differs, shared
//                                       pointers compare by identity, vectors element-wise),
//                                       else setFromObserverP(value, own observer part or null)
//   virtual void setFromObserverP(T, Observer* originator)
//                                       stores through setForSelfP and announces; no compare
//   void setForSelfP(T)                 stores only (virtual with QMK_PROPERTY_VSTORE)
//   void notifyPChanged(Observer*)      announces: the mirrors of P first, then P, then onPChanged
//   virtual void onPChanged()           empty hook for the derived class
//
// Variants:
//   QMK_PROPERTY(T, P, Id, default...)        plain value, string, vector, enumeration
//   QMK_PROPERTY_VSTORE(T, P, Id, default...) the same with an overridable setForSelfP
//   QMK_PROPERTY_SILENT(T, P, default...)     unannounced: no identifier, observers never hear
//                                             of it; notify only runs the hook
//   QMK_CHILD(C, P, Id)                       child model held as std::shared_ptr<C>; in an
//                                             observing base, storing moves the subscription and
//                                             refreshes the mirrors of P. The class's source
//                                             file defines its storing functions with
//                                             QMK_DEFINE_CHILD(XBase, P), so the header may
//                                             hold C only declared
//   QMK_VALUE_CHILD(C, P, Id)                 a value object held as std::shared_ptr<C> (a slot's
//                                             Rect): setP also ignores an equal value; observers
//                                             a parent hands to addObserverForChildrenRecursive
//                                             watch the value and move with it when another is
//                                             stored. One per class.
//   QMK_MIRROR(Parent, T, M, Source, SourceId, Id)
//                                       getObservingM: a copy of Parent's Source, refreshed when
//                                       Parent is stored or announces SourceId; announced as Id
//   QMK_MIRROR_CHILD(Parent, C, M, Source, SourceId, Id)
//                                       a model-valued mirror (std::shared_ptr<C>), watched like a
//                                       child: it can be the Parent of further mirrors, named
//                                       ObservingM
// Parent is the name of a QMK_CHILD property or ObservingM of a QMK_MIRROR_CHILD.
// A type with a comma (std::map<a, b>) needs an alias first.
//
// Mirrors are announced deepest first, with a null originator, before the
// property they hang from; incoming changes from children are matched by
// identifier only, and announcements the object caused itself are ignored.
// A derived class that overrides recievePropertyChanged calls the base first.
//
// Objects are made by qmk::createInstance<X, XBase>(args...): allocated with
// make_shared (value-initialised), constructed, then initialize() runs.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/common/PropertyId.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace qmk {

// Creates a model object behind a shared pointer and runs its initialize().
template <class X, class XBase = X, class... Args>
std::shared_ptr<X> createInstance(Args&&... args) {
    auto object = std::make_shared<X>(std::forward<Args>(args)...);
    XBase::setUpInstance(object);
    return object;
}

} // namespace qmk

namespace qmk::model::detail {

// A new value differs from the stored one: ordinary inequality (so NaN always
// differs), strings and vectors by contents, shared pointers by identity.
template <class T> bool differs(const T& stored, const T& value) {
    return !(stored == value);
}

// One mirror of an observing model. Entries hold only static functions, so a
// copied object can keep the copied table.
struct MirrorEntry {
    PropertyId parent;                         // the child (or model-valued mirror) it copies from
    PropertyId source;                         // the child's property it copies
    void (*refresh)(Observable* self);         // re-read from the parent
    bool (*hasParent)(const Observable* self); // the parent is not null
    void (*notify)(Observable* self, Observer* originator);
};

class MirrorTable {
public:
    void add(const MirrorEntry& e) { entries_.push_back(e); }

    // Every mirror hanging from parent, in declaration order.
    void refreshMirrorsOf(Observable* self, PropertyId parent) const {
        for (const MirrorEntry& e : entries_) {
            if (e.parent == parent) {
                e.refresh(self);
            }
        }
    }
    void notifyMirrorsOf(Observable* self, PropertyId parent) const {
        for (const MirrorEntry& e : entries_) {
            if (e.parent == parent) {
                e.notify(self, nullptr);
            }
        }
    }
    // A child announced source: refresh and announce each mirror that copies it.
    void dispatch(Observable* self, PropertyId source) const {
        for (const MirrorEntry& e : entries_) {
            if (e.source == source && e.hasParent(self)) {
                e.refresh(self);
                e.notify(self, nullptr);
            }
        }
    }

private:
    std::vector<MirrorEntry> entries_;
};

// A member whose construction registers one mirror, in declaration order.
struct MirrorLink {
    MirrorLink(MirrorTable& table, const MirrorEntry& e) { table.add(e); }
    MirrorLink(const MirrorLink&) {}
    MirrorLink& operator=(const MirrorLink&) { return *this; }
};

// The observer part of an object that is also an observer, else null.
template <class Self> Observer* selfObserver(Self* self) {
    if constexpr (std::is_base_of_v<Observer, Self>) {
        return self;
    } else {
        return nullptr;
    }
}

// The observers that watch a value child on behalf of a parent's observers;
// they move to each new value object stored.
class ChildObserverList {
public:
    void add(Observer* observer, Observable* child) {
        observers_.push_back(observer);
        if (child) {
            child->addObserver(observer);
        }
    }
    // Removes the first entry.
    void remove(Observer* observer, Observable* child) {
        auto it = std::find(observers_.begin(), observers_.end(), observer);
        if (it != observers_.end()) {
            observers_.erase(it);
        }
        if (child) {
            child->removeObserver(observer);
        }
    }
    void moveTo(Observable* oldChild, Observable* newChild) const {
        for (Observer* o : observers_) {
            if (oldChild) {
                oldChild->removeObserver(o);
            }
        }
        for (Observer* o : observers_) {
            if (newChild) {
                newChild->addObserver(o);
            }
        }
    }
    const std::vector<Observer*>& observers() const { return observers_; }

private:
    std::vector<Observer*> observers_;
};

// Equal for the same object, or when both exist and hold equal values.
template <class C> bool sameValue(const std::shared_ptr<C>& a, const std::shared_ptr<C>& b) {
    return a == b || (a && b && *a == *b);
}

template <class T> struct EmptyValue {
    static T get() { return T{}; }
};

} // namespace qmk::model::detail

// ---- class heads --------------------------------------------------------------

#define QMK_MODEL_BASE_COMMON_(Self)                                                               \
protected:                                                                                         \
    using QmkSelf = Self;                                                                          \
                                                                                                   \
public:                                                                                            \
    static void setUpInstance(const std::shared_ptr<Self>& object) {                               \
        object->initialize();                                                                      \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    ::qmk::model::Observer* qmkSelfObserver() {                                                    \
        return ::qmk::model::detail::selfObserver(this);                                           \
    }                                                                                              \
                                                                                                   \
private:

// The head of a base class that only announces.
#define QMK_MODEL_BASE(Self)                                                                       \
    QMK_MODEL_BASE_COMMON_(Self)                                                                   \
protected:                                                                                         \
    virtual ::qmk::model::detail::MirrorTable* qmkMirrorTable() {                                  \
        return nullptr;                                                                            \
    }                                                                                              \
                                                                                                   \
private:

// The head of a base class that also watches its child models. In a chain of
// base classes only one declares mirrors.
#define QMK_OBSERVING_MODEL_BASE(Self)                                                             \
    QMK_MODEL_BASE_COMMON_(Self)                                                                   \
protected:                                                                                         \
    ::qmk::model::detail::MirrorTable qmkMirrors_;                                                 \
    virtual ::qmk::model::detail::MirrorTable* qmkMirrorTable() {                                  \
        return &qmkMirrors_;                                                                       \
    }                                                                                              \
                                                                                                   \
public:                                                                                            \
    void recievePropertyChanged(::qmk::model::PropertyId id, ::qmk::model::Observable*,            \
                                ::qmk::model::Observer* originator) override {                     \
        if (originator == static_cast<::qmk::model::Observer*>(this)) {                            \
            return;                                                                                \
        }                                                                                          \
        qmkMirrors_.dispatch(this, id);                                                            \
    }                                                                                              \
                                                                                                   \
private:

// ---- stored properties ----------------------------------------------------------

#define QMK_PROPERTY_MEMBERS_(T, P, STORE_VIRTUAL, ANNOUNCE, ...)                                  \
public:                                                                                            \
    T get##P() const {                                                                             \
        return m_##P;                                                                              \
    }                                                                                              \
    void set##P(T value) {                                                                         \
        if (::qmk::model::detail::differs(m_##P, value)) {                                         \
            setFromObserver##P(std::move(value), qmkSelfObserver());                               \
        }                                                                                          \
    }                                                                                              \
    virtual void setFromObserver##P(T value, ::qmk::model::Observer* originator) {                 \
        setForSelf##P(std::move(value));                                                           \
        notify##P##Changed(originator);                                                            \
    }                                                                                              \
    STORE_VIRTUAL void setForSelf##P(T value) {                                                    \
        m_##P = std::move(value);                                                                  \
    }                                                                                              \
    void notify##P##Changed([[maybe_unused]] ::qmk::model::Observer* originator) {                 \
        ANNOUNCE                                                                                   \
        on##P##Changed();                                                                          \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void on##P##Changed() {}                                                               \
    T m_##P{__VA_ARGS__};                                                                          \
                                                                                                   \
private:

#define QMK_ANNOUNCE_(Id)                                                                          \
    if (auto* table = qmkMirrorTable()) {                                                          \
        table->notifyMirrorsOf(this, ::qmk::model::pid::Id);                                       \
    }                                                                                              \
    this->notifyPropertyChanged(::qmk::model::pid::Id, this, originator);

#define QMK_PROPERTY(T, P, Id, ...) QMK_PROPERTY_MEMBERS_(T, P, , QMK_ANNOUNCE_(Id), __VA_ARGS__)
#define QMK_PROPERTY_VSTORE(T, P, Id, ...)                                                         \
    QMK_PROPERTY_MEMBERS_(T, P, virtual, QMK_ANNOUNCE_(Id), __VA_ARGS__)
#define QMK_PROPERTY_SILENT(T, P, ...) QMK_PROPERTY_MEMBERS_(T, P, , , __VA_ARGS__)

// ---- child models ---------------------------------------------------------------

// Moves this object's subscription from the old child to the new one (observing
// bases only), then refreshes the mirrors that hang from the property.
#define QMK_STORE_CHILD_(member, value, id)                                                        \
    if constexpr (std::is_base_of_v<::qmk::model::Observer, QmkSelf>) {                            \
        if (member) {                                                                              \
            member->removeObserver(qmkSelfObserver());                                             \
        }                                                                                          \
        member = std::move(value);                                                                 \
        if (member) {                                                                              \
            member->addObserver(qmkSelfObserver());                                                \
        }                                                                                          \
        if (auto* table = qmkMirrorTable()) {                                                      \
            table->refreshMirrorsOf(this, id);                                                     \
        }                                                                                          \
    } else {                                                                                       \
        member = std::move(value);                                                                 \
    }

#define QMK_CHILD(C, P, Id)                                                                        \
public:                                                                                            \
    using QmkChild_##P = C;                                                                        \
    static constexpr ::qmk::model::PropertyId qmkId_##P = ::qmk::model::pid::Id;                   \
    std::shared_ptr<C> get##P() const {                                                            \
        return m_##P;                                                                              \
    }                                                                                              \
    void set##P(std::shared_ptr<C> value) {                                                        \
        if (m_##P != value) {                                                                      \
            setFromObserver##P(std::move(value), qmkSelfObserver());                               \
        }                                                                                          \
    }                                                                                              \
    virtual void setFromObserver##P(std::shared_ptr<C> value, ::qmk::model::Observer* originator); \
    void setForSelf##P(std::shared_ptr<C> value);                                                  \
    void notify##P##Changed(::qmk::model::Observer* originator) {                                  \
        QMK_ANNOUNCE_(Id)                                                                          \
        on##P##Changed();                                                                          \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void on##P##Changed() {}                                                               \
    std::shared_ptr<C> m_##P;                                                                      \
                                                                                                   \
private:

// The storing functions of a QMK_CHILD property, written once in the class's
// own source file (they need the child's class complete; an includer of the
// class's header does not).
#define QMK_DEFINE_CHILD(Self, P)                                                                  \
    void Self::setFromObserver##P(std::shared_ptr<Self::QmkChild_##P> value,                       \
                                  ::qmk::model::Observer* originator) {                            \
        setForSelf##P(std::move(value));                                                           \
        notify##P##Changed(originator);                                                            \
    }                                                                                              \
    void Self::setForSelf##P(std::shared_ptr<Self::QmkChild_##P> value) {                          \
        QMK_STORE_CHILD_(m_##P, value, qmkId_##P)                                                  \
    }

// A value object held by a model whose parent's observers watch it too.
#define QMK_VALUE_CHILD(C, P, Id)                                                                  \
public:                                                                                            \
    std::shared_ptr<C> get##P() const {                                                            \
        return m_##P;                                                                              \
    }                                                                                              \
    void set##P(std::shared_ptr<C> value) {                                                        \
        if (!::qmk::model::detail::sameValue(m_##P, value)) {                                      \
            setFromObserver##P(std::move(value), qmkSelfObserver());                               \
        }                                                                                          \
    }                                                                                              \
    virtual void setFromObserver##P(std::shared_ptr<C> value,                                      \
                                    ::qmk::model::Observer* originator) {                          \
        setForSelf##P(std::move(value));                                                           \
        notify##P##Changed(originator);                                                            \
    }                                                                                              \
    void setForSelf##P(std::shared_ptr<C> value) {                                                 \
        qmkChildObservers_.moveTo(m_##P.get(), value.get());                                       \
        m_##P = std::move(value);                                                                  \
    }                                                                                              \
    void notify##P##Changed(::qmk::model::Observer* originator) {                                  \
        QMK_ANNOUNCE_(Id)                                                                          \
        on##P##Changed();                                                                          \
    }                                                                                              \
    /* Watches the value on behalf of a parent's observer. */                                      \
    void addObserverForChildrenRecursive(::qmk::model::Observer* observer) {                       \
        qmkChildObservers_.add(observer, m_##P.get());                                             \
    }                                                                                              \
    void removeObserverForChildrenRecursive(::qmk::model::Observer* observer) {                    \
        qmkChildObservers_.remove(observer, m_##P.get());                                          \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void on##P##Changed() {}                                                               \
    std::shared_ptr<C> m_##P;                                                                      \
    ::qmk::model::detail::ChildObserverList qmkChildObservers_;                                    \
                                                                                                   \
private:

// ---- mirrors ----------------------------------------------------------------------

#define QMK_MIRROR_COMMON_(Parent, T, M, Source, SourceId, Id)                                     \
public:                                                                                            \
    static constexpr ::qmk::model::PropertyId qmkId_Observing##M = ::qmk::model::pid::Id;          \
    T getObserving##M() const {                                                                    \
        return m_Observing##M;                                                                     \
    }                                                                                              \
    void notifyObserving##M##Changed(::qmk::model::Observer* originator) {                         \
        QMK_ANNOUNCE_(Id)                                                                          \
        onObserving##M##Changed();                                                                 \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void onObserving##M##Changed() {}                                                      \
    T m_Observing##M{};                                                                            \
                                                                                                   \
private:                                                                                           \
    static void qmkRefresh_##M(::qmk::model::Observable* o) {                                      \
        auto* self = static_cast<QmkSelf*>(o);                                                     \
        if (auto parent = self->get##Parent()) {                                                   \
            self->setForSelfObserving##M(parent->get##Source());                                   \
        } else {                                                                                   \
            self->setForSelfObserving##M(::qmk::model::detail::EmptyValue<T>::get());              \
        }                                                                                          \
    }                                                                                              \
    static bool qmkHasParent_##M(const ::qmk::model::Observable* o) {                              \
        return static_cast<bool>(static_cast<const QmkSelf*>(o)->get##Parent());                   \
    }                                                                                              \
    static void qmkNotify_##M(::qmk::model::Observable* o, ::qmk::model::Observer* origin) {       \
        static_cast<QmkSelf*>(o)->notifyObserving##M##Changed(origin);                             \
    }                                                                                              \
    [[no_unique_address]] ::qmk::model::detail::MirrorLink qmkLink_##M{                            \
        qmkMirrors_,                                                                               \
        {qmkId_##Parent, ::qmk::model::pid::SourceId, &QmkSelf::qmkRefresh_##M,                    \
         &QmkSelf::qmkHasParent_##M, &QmkSelf::qmkNotify_##M}};

#define QMK_MIRROR(Parent, T, M, Source, SourceId, Id)                                             \
    QMK_MIRROR_COMMON_(Parent, T, M, Source, SourceId, Id)                                         \
public:                                                                                            \
    void setForSelfObserving##M(T value) {                                                         \
        m_Observing##M = std::move(value);                                                         \
    }                                                                                              \
                                                                                                   \
private:

#define QMK_MIRROR_CHILD(Parent, C, M, Source, SourceId, Id)                                       \
    QMK_MIRROR_COMMON_(Parent, std::shared_ptr<C>, M, Source, SourceId, Id)                        \
public:                                                                                            \
    void setForSelfObserving##M(std::shared_ptr<C> value) {                                        \
        QMK_STORE_CHILD_(m_Observing##M, value, ::qmk::model::pid::Id)                             \
    }                                                                                              \
                                                                                                   \
private:
