// The presentation-model kit: the members a presentation model spelled by
// hand carries for each of its properties, written once here as macros.
//
// A presentation model mirrors a model object (an observable of common/)
// property by property in both directions and tells the user interface of
// every change through one changed-callback per class and property, called
// with the instance's callback data (the user interface's view-model object).
// A model with a declaration (src/X.pm beside its sources, or a test's probe
// beside its tests) gets its base, its identifiers and its view model's keys
// written at build time as plain C++ (cmake/presentation_model_gen.py); that
// code calls the framework's run time (CallbackTable.h, ObserverManager.h,
// Observing.h, common/'s Observable and Property), not this header.
//
// What stays here is what the small value and item models still spelled by
// hand use (the point, size, margins, date, image id and type info of the
// framework, colour's monochrome and pattern items, the gallery wrap's side
// effect info): a one-class head with its callback table, the bound model
// with its registry, bound and mirrored properties and the view model's
// setter, and the building blocks those expand to. Every macro here has a
// caller; the forms the generator took over (the split class head, stored
// properties, children, lists, windows, weak holders, write-backs and
// receiver tables) are gone.
//
//     class SizePresentationModel : public ObjectPresentationModel, public model::Observer {
//         QMK_PM_SINGLE_CLASS(SizePresentationModel, "SizePresentationModel")
//         QMK_PM_MODEL(model::Size, SizePresentationModel)
//         QMK_PM_BOUND(int32_t, Width, Size_Width)
//         QMK_PM_FROM_VIEW_MODEL(Width)
//     };
//     // In the source file of the class:
//     QMK_PM_DEFINE_CALLBACKS(SizePresentationModel)
//     QMK_PM_DEFINE_MODEL(SizePresentationModel, SizePresentationModel, model::Size)
//
// The identifiers the classes announce their properties under are listed per
// area in a list file that PresentationPropertyIds.h reads. The two headers
// are the kit: no area defines macros of its own.
//
// The head macro comes first in the class, then the model macro (if any),
// then the properties in declaration order. The head's create runs the
// constructed callback and nothing else (no initialize()).
//
// ---- the class head (QMK_PM_SINGLE_CLASS)
//   static installConstructedCallback(UiCallback), installDestructingCallback(UiCallback)
//   static setUpInstance(shared_ptr<XBase>)   what qmk::createInstance<X, XBase>() runs:
//                                             the constructed callback with the address
//                                             of a copy of the new pointer (the user
//                                             interface attaches its view model there)
//   destructor                                the destructing callback with the callback
//                                             data, when both exist (an exception ends
//                                             the program)
//   qmkCallbacks()                            the class's table of named callbacks
//                                             (CallbackTable.h), named by the second
//                                             argument; it and its slots are made by
//                                             QMK_PM_DEFINE_CALLBACKS(XBase) in the
//                                             class's source file, which registers the
//                                             table as the program starts
// The class derives from ObjectPresentationModel (or a visual, view or
// window base) and from model::Observer, whose part is the own observer.
// Each slot of the table (the head's two life-cycle slots, then every
// property's changed-callback) is declared by QMK_PM_CALLBACK_SLOT.
//
// ---- the bound model object (QMK_PM_MODEL, QMK_PM_MODEL_ON_DEMAND) -----------------
//   getModel()                     the model locked: empty when none is bound or it died
//                                  (QMK_PM_MODEL_ON_DEMAND: never empty; without a live
//                                  model it makes one from the stored values, observes it
//                                  and binds it weakly; the caller's pointer owns it)
//   setModel(m)                    nothing when m is the live model, or when none is live
//                                  and m is empty; else setFromObserverModel(m, own, true)
//   virtual setFromObserverModel(m, originator, notifyView)
//                                  setForSelfModel(m), notifyForViewModelModelChanged,
//                                  notifyModelChanged(originator)
//   setForSelfModel(m)             leaves the old model, observes m, copies every bound
//                                  property from m (zeros and empties without one)
//   notifyForViewModelModelChanged(bool)
//                                  every bound property's callback, in declaration order,
//                                  whatever the argument: binding always refreshes the
//                                  user interface
//   notifyModelChanged(originator) notify<P>Changed(no originator) of every bound
//                                  property, then onModelChanged()
//   recievePropertyChanged         ignores what the own observer caused; a model id of a
//                                  bound property re-reads that property from the model,
//                                  calls its callback and runs its hook; other ids are
//                                  ignored
//   static convert(shared_ptr<Model>)      the one presentation model of the model
//                                          object (ObserverManager.h)
//   static convert(shared_ptr<PM>)         its model; and both for vectors
// The converts and the class's ObserverManager are defined in its source file
// by QMK_PM_DEFINE_MODEL.
//
// ---- a property P of type T -----------------------------------------------------
//   T getP() const
//   void setP(T)                   an equal value does nothing (detail::differs: shared
//                                  pointers by identity); else setFromObserverP(v, own, true)
//   virtual setFromObserverP(T, Observer* originator, bool notifyView)
//                                  1. store; 2. the callback with the data when notifyView;
//                                  3. bound: push into the live model with the own
//                                  observer as originator (the model's setFromObserverP);
//                                  4. onPChanged()
//   setForSelfP(T)                 stores only
//   setForObservableP(T, originator)   bound only: the model's setFromObserverP
//   notifyPChanged(originator)     onPChanged()
//   notifyForViewModelPChanged(bool)   the callback with the data when asked and installed
//   virtual onPChanged()           empty hook
//   static installPChangedCallback(UiCallback)
//
// Variants:
//   QMK_PM_BOUND(T, P, ModelId)                follows the model's P, announced there as
//                                              pid::ModelId; with a callback
//   QMK_PM_BOUND_NO_VIEW(T, P, ModelId)        the same without a callback
//   QMK_PM_MIRROR(T, P, ModelId)               mirror-only: no setters and no push, only
//                                              getP, setForSelfP, notifyPChanged, the hook
//                                              and the callback
//   QMK_PM_MIRROR_NO_VIEW(T, P, ModelId)       the same without a callback
//   QMK_PM_BOUND_CHILD(C, P, ModelId)          a presentation model (shared_ptr<C>) of the
//                                              model's own P, turned both ways by C's
//                                              convert; stored by plain assignment, not
//                                              observed (it follows its own model)
//   QMK_PM_FROM_VIEW_MODEL(P)                  adds setFromViewModelP(v): setFromObserverP
//                                              (v, own, false), no comparison (the view
//                                              model compares before it calls); only for
//                                              properties the user interface edits
// ModelId names an identifier of qmk::model::pid (qmk/common/PropertyId.h).
// A type with a comma needs an alias first.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/common/Property.h"
#include "qmk/common/PropertyId.h"
#include "qmk/presentation/framework/CallbackTable.h"
#include "qmk/presentation/framework/IWindowPresentationModelDelegate.h"
#include "qmk/presentation/framework/ObjectPresentationModel.h"
#include "qmk/presentation/framework/ObserverManager.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace qmk::view_model::detail {

// What a class does for one bound property when its model is bound, changes
// or is made on demand.
template <class Self> struct PmBoundEntry {
    model::PropertyId modelId;
    void (*receive)(Self*);    // the model announced the property
    void (*copy)(Self*);       // from the bound model, the default without one
    void (*notifyView)(Self*); // the callback, when installed
    void (*notify)(Self*);     // notify<P>Changed(no originator)
    void (*push)(Self*);       // into the bound model through its plain setter; may be null
};

// One per class, filled in declaration order when it is first asked for.
template <class Self> struct PmPropertyTable { std::vector<PmBoundEntry<Self>> bound; };

// A place among a class's bound properties and callback slots:
// the class head takes the value of __COUNTER__ (qmkCounterBase), and each
// such property or slot declares a static qmkLink(table, PmSlot<__COUNTER__ -
// qmkCounterBase>) that adds its entry to the property table or its slot to
// the callback table, so that they hold the places 1, 2, 3, ... in
// declaration order (the same numbers in every file, wherever the header is
// included). Each table calls its own kind in that order when it is made:
// only a file that makes the table emits the code behind the entries, not
// every file that includes the header.
template <int Slot> struct PmSlot {};

// T, named through a template parameter D: a member template's body that
// converts to PmDependent<T, D> is checked only where it is instantiated (the
// class's own source file), so an includer needs the converted type only
// declared.
template <class T, class D> struct PmDependentType { using type = T; };
template <class T, class D> using PmDependent = typename PmDependentType<T, D>::type;

template <class Self> struct PmCallbacks;

// Whether the class holds a place numbered Slot (a bound property's entry or a
// callback slot).
template <class Self, int Slot>
concept PmHasPlace = requires(PmPropertyTable<Self>& table, PmCallbacks<Self>& callbacks) {
    Self::qmkLink(table, PmSlot<Slot>{});
}
|| requires(PmPropertyTable<Self>& table, PmCallbacks<Self>& callbacks) {
    Self::qmkLink(callbacks, PmSlot<Slot>{});
};

// Calls the class's links of the table's kind at the places 1, 2, 3, ...
template <class Self, int Slot, class Table> void linkPlaces(Table& table) {
    if constexpr (PmHasPlace<Self, Slot>) {
        if constexpr (requires { Self::qmkLink(table, PmSlot<Slot>{}); }) {
            Self::qmkLink(table, PmSlot<Slot>{});
        }
        linkPlaces<Self, Slot + 1>(table);
    }
}

template <class Self> PmPropertyTable<Self> linkedProperties() {
    PmPropertyTable<Self> table;
    linkPlaces<Self, 1>(table);
    return table;
}

// A class's callback table and its slots: the life-cycle slots first, then
// one per changed-callback in declaration order. Made once, by the class's
// source file (QMK_PM_DEFINE_CALLBACKS), as the program starts.
template <class Self> struct PmCallbacks {
    PmCallbacks(const char* className, CallbackTable::ObjectOf objectOf)
        : table(className, objectOf) {
        linkPlaces<Self, 1>(*this);
    }
    PmCallbacks(const PmCallbacks&) = delete;
    PmCallbacks& operator=(const PmCallbacks&) = delete;

    void add(int place, const char* name, CallbackSlot::Kind kind,
             CallbackSlot::WindowOf windowOf = nullptr) {
        slots.emplace_back(table, name, kind, windowOf);
        if (byPlace.size() <= static_cast<size_t>(place)) {
            byPlace.resize(static_cast<size_t>(place) + 1, nullptr);
        }
        byPlace[static_cast<size_t>(place)] = &slots.back();
    }

    CallbackTable table;
    std::deque<CallbackSlot> slots;
    std::vector<CallbackSlot*> byPlace;
};

} // namespace qmk::view_model::detail

// ---- class heads ----------------------------------------------------------------

// What every class head declares: the class's own name for itself, its
// property table and its own observer.
#define QMK_PM_SELF_(Self)                                                                         \
protected:                                                                                         \
    using QmkPmSelf = Self;                                                                        \
    ::qmk::model::Observer* qmkOwnObserver() {                                                     \
        return this;                                                                               \
    }                                                                                              \
                                                                                                   \
public:                                                                                            \
    static constexpr int qmkCounterBase = __COUNTER__;                                             \
    static ::qmk::view_model::detail::PmPropertyTable<Self>& qmkProperties() {                     \
        static ::qmk::view_model::detail::PmPropertyTable<Self> table =                            \
            ::qmk::view_model::detail::linkedProperties<Self>();                                   \
        return table;                                                                              \
    }                                                                                              \
                                                                                                   \
private:

#define QMK_PM_HEAD_(Self, Name, SETUP)                                                            \
    QMK_PM_SELF_(Self)                                                                             \
public:                                                                                            \
    /* The table and its slots are defined by QMK_PM_DEFINE_CALLBACKS. */                          \
    static ::qmk::view_model::CallbackTable& qmkCallbacks();                                       \
    static void installConstructedCallback(::qmk::view_model::UiCallback callback) {               \
        qmkConstructedSlot_().install(callback);                                                   \
    }                                                                                              \
    static void installDestructingCallback(::qmk::view_model::UiCallback callback) {               \
        qmkDestructingSlot_().install(callback);                                                   \
    }                                                                                              \
    static void setUpInstance(const std::shared_ptr<Self>& object) {                               \
        if (qmkConstructedSlot_().isInstalled()) {                                                 \
            std::shared_ptr<Self> copy = object;                                                   \
            qmkConstructedSlot_().call(&copy);                                                     \
        }                                                                                          \
        SETUP                                                                                      \
    }                                                                                              \
    ~Self() override {                                                                             \
        if (void* data = this->getCallbackData()) {                                                \
            qmkDestructingSlot_().call(data);                                                      \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    static constexpr const char* qmkClassName_ = Name;                                             \
    static std::shared_ptr<::qmk::view_model::ObjectPresentationModel> qmkObjectOf(void* arg) {    \
        return *static_cast<std::shared_ptr<Self>*>(arg);                                          \
    }                                                                                              \
    static ::qmk::view_model::detail::PmCallbacks<Self>& qmkCallbackSlots();                       \
    static ::qmk::view_model::CallbackSlot& qmkSlotAt(int place);                                  \
    QMK_PM_CALLBACK_SLOT(qmkConstructedSlot_, "Constructed", Constructed)                          \
    QMK_PM_CALLBACK_SLOT(qmkDestructingSlot_, "Destructing", Destructing)

#define QMK_PM_SINGLE_CLASS(Self, Name) QMK_PM_HEAD_(Self, Name, )

// A callback slot of the class, the next in its table: Accessor() gives it
// (private), SlotKind names a CallbackSlot::Kind; WindowOf (window slots only) gives
// the window a window property holds. The slot's link is a member template
// (over D, which WindowOf may name), made only with the table, in the class's
// source file.
#define QMK_PM_CALLBACK_SLOT(Accessor, Name, SlotKind, ...)                                        \
private:                                                                                           \
    static constexpr int qmkPlace_##Accessor = __COUNTER__ - qmkCounterBase;                       \
    static ::qmk::view_model::CallbackSlot& Accessor() {                                           \
        return qmkSlotAt(qmkPlace_##Accessor);                                                     \
    }                                                                                              \
                                                                                                   \
public:                                                                                            \
    template <class D = void>                                                                      \
    static void qmkLink(::qmk::view_model::detail::PmCallbacks<QmkPmSelf>& callbacks,              \
                        ::qmk::view_model::detail::PmSlot<qmkPlace_##Accessor>) {                  \
        callbacks.add(qmkPlace_##Accessor, Name,                                                   \
                      ::qmk::view_model::CallbackSlot::Kind::SlotKind __VA_OPT__(, ) __VA_ARGS__); \
    }                                                                                              \
                                                                                                   \
private:

// The callback table and slots of a class with a head (QMK_PM_SINGLE_CLASS),
// in the class's source file: only that file makes them, and it registers the
// table as the program starts.
#define QMK_PM_DEFINE_CALLBACKS(Self)                                                              \
    QMK_PM_CALLBACK_FUNCTIONS_(Self)                                                               \
    namespace {                                                                                    \
    [[maybe_unused]] const ::qmk::view_model::CallbackTable& qmkRegisteredTable_##Self =           \
        Self::qmkCallbacks();                                                                      \
    }

#define QMK_PM_CALLBACK_FUNCTIONS_(Self)                                                           \
    ::qmk::view_model::detail::PmCallbacks<Self>& Self::qmkCallbackSlots() {                       \
        static ::qmk::view_model::detail::PmCallbacks<Self> callbacks{qmkClassName_,               \
                                                                      &Self::qmkObjectOf};         \
        return callbacks;                                                                          \
    }                                                                                              \
    ::qmk::view_model::CallbackTable& Self::qmkCallbacks() {                                       \
        return qmkCallbackSlots().table;                                                           \
    }                                                                                              \
    ::qmk::view_model::CallbackSlot& Self::qmkSlotAt(int place) {                                  \
        return *qmkCallbackSlots().byPlace[static_cast<size_t>(place)];                            \
    }

// ---- the bound model ---------------------------------------------------------------

#define QMK_PM_GET_MODEL_PLAIN_(Model)                                                             \
    std::shared_ptr<Model> getModel() const {                                                      \
        return m_qmkModel.lock();                                                                  \
    }

#define QMK_PM_GET_MODEL_ON_DEMAND_(Model)                                                         \
    std::shared_ptr<Model> getModel() const {                                                      \
        if (auto live = m_qmkModel.lock()) {                                                       \
            return live;                                                                           \
        }                                                                                          \
        auto* self = const_cast<QmkPmSelf*>(this);                                                 \
        auto made = Model::create();                                                               \
        m_qmkModel = made;                                                                         \
        for (const auto& entry : qmkProperties().bound) {                                          \
            if (entry.push) {                                                                      \
                entry.push(self);                                                                  \
            }                                                                                      \
        }                                                                                          \
        made->addObserver(self->qmkOwnObserver());                                                 \
        return made;                                                                               \
    }

#define QMK_PM_MODEL_(Model, PM, GET_MODEL)                                                        \
public:                                                                                            \
    using QmkPmModel = Model;                                                                      \
    GET_MODEL(Model)                                                                               \
    void setModel(std::shared_ptr<Model> model) {                                                  \
        if (m_qmkModel.lock() == model) {                                                          \
            return;                                                                                \
        }                                                                                          \
        setFromObserverModel(std::move(model), qmkOwnObserver(), true);                            \
    }                                                                                              \
    virtual void setFromObserverModel(std::shared_ptr<Model> model,                                \
                                      ::qmk::model::Observer* originator, bool notifyView) {       \
        setForSelfModel(std::move(model));                                                         \
        notifyForViewModelModelChanged(notifyView);                                                \
        notifyModelChanged(originator);                                                            \
    }                                                                                              \
    void setForSelfModel(std::shared_ptr<Model> model) {                                           \
        if (auto old = m_qmkModel.lock()) {                                                        \
            old->removeObserver(qmkOwnObserver());                                                 \
        }                                                                                          \
        m_qmkModel = model;                                                                        \
        if (model) {                                                                               \
            model->addObserver(qmkOwnObserver());                                                  \
        }                                                                                          \
        for (const auto& entry : qmkProperties().bound) {                                          \
            entry.copy(this);                                                                      \
        }                                                                                          \
    }                                                                                              \
    void notifyForViewModelModelChanged(bool) {                                                    \
        for (const auto& entry : qmkProperties().bound) {                                          \
            entry.notifyView(this);                                                                \
        }                                                                                          \
    }                                                                                              \
    void notifyModelChanged([[maybe_unused]] ::qmk::model::Observer* originator) {                 \
        for (const auto& entry : qmkProperties().bound) {                                          \
            entry.notify(this);                                                                    \
        }                                                                                          \
        onModelChanged();                                                                          \
    }                                                                                              \
    void recievePropertyChanged(::qmk::model::PropertyId id, ::qmk::model::Observable* source,     \
                                ::qmk::model::Observer* originator) override {                     \
        static_cast<void>(source);                                                                 \
        if (originator == qmkOwnObserver()) {                                                      \
            return;                                                                                \
        }                                                                                          \
        for (const auto& entry : qmkProperties().bound) {                                          \
            if (entry.modelId == id) {                                                             \
                entry.receive(this);                                                               \
            }                                                                                      \
        }                                                                                          \
    }                                                                                              \
    static std::shared_ptr<PM> convert(const std::shared_ptr<Model>& model);                       \
    static std::shared_ptr<Model> convert(const std::shared_ptr<PM>& pm);                          \
    static std::vector<std::shared_ptr<PM>> convert(                                               \
        const std::vector<std::shared_ptr<Model>>& models);                                        \
    static std::vector<std::shared_ptr<Model>> convert(                                            \
        const std::vector<std::shared_ptr<PM>>& pms);                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void onModelChanged() {}                                                               \
    std::shared_ptr<Model> qmkLiveModel() const {                                                  \
        return m_qmkModel.lock();                                                                  \
    }                                                                                              \
    mutable std::weak_ptr<Model> m_qmkModel;                                                       \
                                                                                                   \
private:

#define QMK_PM_MODEL(Model, PM) QMK_PM_MODEL_(Model, PM, QMK_PM_GET_MODEL_PLAIN_)
#define QMK_PM_MODEL_ON_DEMAND(Model, PM) QMK_PM_MODEL_(Model, PM, QMK_PM_GET_MODEL_ON_DEMAND_)

// The registry and the converts, in the class's source file.
#define QMK_PM_DEFINE_MODEL(Base, PM, Model)                                                       \
    namespace {                                                                                    \
    ::qmk::model::ObserverManager<PM, Model>& qmkObservers_##Base() {                              \
        static ::qmk::model::ObserverManager<PM, Model> observers;                                 \
        return observers;                                                                          \
    }                                                                                              \
    }                                                                                              \
    std::shared_ptr<PM> Base::convert(const std::shared_ptr<Model>& model) {                       \
        return qmkObservers_##Base().convert(model);                                               \
    }                                                                                              \
    std::shared_ptr<Model> Base::convert(const std::shared_ptr<PM>& pm) {                          \
        return qmkObservers_##Base().convert(pm);                                                  \
    }                                                                                              \
    std::vector<std::shared_ptr<PM>> Base::convert(                                                \
        const std::vector<std::shared_ptr<Model>>& models) {                                       \
        return qmkObservers_##Base().convert(models);                                              \
    }                                                                                              \
    std::vector<std::shared_ptr<Model>> Base::convert(                                             \
        const std::vector<std::shared_ptr<PM>>& pms) {                                             \
        return qmkObservers_##Base().convert(pms);                                                 \
    }

// ---- building blocks of a property ------------------------------------------------

// The stored value, its getter, plain store, notification and hook.
#define QMK_PM_STORED_(T, P, ...)                                                                  \
public:                                                                                            \
    T get##P() const {                                                                             \
        return m_##P;                                                                              \
    }                                                                                              \
    void setForSelf##P(T value) {                                                                  \
        m_##P = std::move(value);                                                                  \
    }                                                                                              \
    void notify##P##Changed(::qmk::model::Observer*) {                                             \
        on##P##Changed();                                                                          \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void on##P##Changed() {}                                                               \
    T m_##P{__VA_ARGS__};                                                                          \
                                                                                                   \
private:

// Installing and calling the changed-callback of P (its slot qmkSlot_<P>Changed).
#define QMK_PM_VIEW_CALLS_(P)                                                                      \
public:                                                                                            \
    static void install##P##ChangedCallback(::qmk::view_model::UiCallback callback) {              \
        qmkSlot_##P##Changed().install(callback);                                                  \
    }                                                                                              \
    void notifyForViewModel##P##Changed(bool notify) {                                             \
        if (notify) {                                                                              \
            qmkSlot_##P##Changed().call(this->getCallbackData());                                  \
        }                                                                                          \
    }

// The changed-callback of P.
#define QMK_PM_VIEW_(P)                                                                            \
    QMK_PM_VIEW_CALLS_(P)                                                                          \
                                                                                                   \
    QMK_PM_CALLBACK_SLOT(qmkSlot_##P##Changed, #P "Changed", Property)

#define QMK_PM_UI_STEP_(P)                                                                         \
    if (notifyView) {                                                                              \
        notifyForViewModel##P##Changed(true);                                                      \
    }
#define QMK_PM_PUSH_STEP_(P) setForObservable##P(m_##P, qmkOwnObserver());

// set and setFromObserver: store, user interface, model, hook.
#define QMK_PM_SETTERS_(T, P, UI_STEP, PUSH_STEP)                                                  \
    QMK_PM_SETTERS_FROM_(T, P, UI_STEP, PUSH_STEP, qmkOwnObserver())
// The setters with the originator a change of set##P names.
#define QMK_PM_SETTERS_FROM_(T, P, UI_STEP, PUSH_STEP, ORIGINATOR)                                 \
public:                                                                                            \
    void set##P(T value) {                                                                         \
        if (::qmk::model::detail::differs(m_##P, value)) {                                         \
            setFromObserver##P(std::move(value), ORIGINATOR, true);                                \
        }                                                                                          \
    }                                                                                              \
    virtual void setFromObserver##P(T value, ::qmk::model::Observer* originator,                   \
                                    [[maybe_unused]] bool notifyView) {                            \
        setForSelf##P(std::move(value));                                                           \
        UI_STEP                                                                                    \
        PUSH_STEP                                                                                  \
        notify##P##Changed(originator);                                                            \
    }                                                                                              \
                                                                                                   \
private:

// Into the live model; TO_MODEL is empty for a plain value.
#define QMK_PM_PUSH_(T, P, TO_MODEL)                                                               \
public:                                                                                            \
    void setForObservable##P(T value, ::qmk::model::Observer* originator) {                        \
        if (auto model = qmkLiveModel()) {                                                         \
            model->setFromObserver##P(TO_MODEL(std::move(value)), originator);                     \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
private:

// Following the model's P: the entry of the class's table. TO_PM turns the
// model's value into the stored one (empty for a plain value).
#define QMK_PM_FOLLOW_(T, P, ModelId, TO_PM, RECEIVE_UI, PUSH)                                     \
private:                                                                                           \
    static void qmkReceive_##P(QmkPmSelf* self) {                                                  \
        if (auto model = self->qmkLiveModel()) {                                                   \
            self->setForSelf##P(TO_PM(model->get##P()));                                           \
            RECEIVE_UI                                                                             \
            self->on##P##Changed();                                                                \
        }                                                                                          \
    }                                                                                              \
    static void qmkCopy_##P(QmkPmSelf* self) {                                                     \
        if (auto model = self->qmkLiveModel()) {                                                   \
            self->setForSelf##P(TO_PM(model->get##P()));                                           \
        } else {                                                                                   \
            self->setForSelf##P(T{});                                                              \
        }                                                                                          \
    }                                                                                              \
    static void qmkNotifyView_##P([[maybe_unused]] QmkPmSelf* self) {                              \
        RECEIVE_UI                                                                                 \
    }                                                                                              \
    static void qmkNotify_##P(QmkPmSelf* self) {                                                   \
        self->notify##P##Changed(nullptr);                                                         \
    }                                                                                              \
    static void qmkPush_##P([[maybe_unused]] QmkPmSelf* self) {                                    \
        PUSH                                                                                       \
    }                                                                                              \
                                                                                                   \
public:                                                                                            \
    static void qmkLink(::qmk::view_model::detail::PmPropertyTable<QmkPmSelf>& table,              \
                        ::qmk::view_model::detail::PmSlot<__COUNTER__ - qmkCounterBase>) {         \
        table.bound.push_back(::qmk::view_model::detail::PmBoundEntry<QmkPmSelf>{                  \
            ::qmk::model::pid::ModelId, &QmkPmSelf::qmkReceive_##P, &QmkPmSelf::qmkCopy_##P,       \
            &QmkPmSelf::qmkNotifyView_##P, &QmkPmSelf::qmkNotify_##P, &QmkPmSelf::qmkPush_##P});   \
    }                                                                                              \
                                                                                                   \
private:

#define QMK_PM_RECEIVE_UI_(P) self->notifyForViewModel##P##Changed(true);
#define QMK_PM_PUSH_PLAIN_(P, TO_MODEL)                                                            \
    if (auto model = self->qmkLiveModel()) {                                                       \
        model->set##P(TO_MODEL(self->m_##P));                                                      \
    }

// A property that follows the model's P with the full member set.
#define QMK_PM_BOUND_FULL_(T, P, ModelId, TO_PM, TO_MODEL, VIEW, UI_STEP, RECEIVE_UI)              \
    QMK_PM_STORED_(T, P, )                                                                         \
    VIEW QMK_PM_PUSH_(T, P, TO_MODEL) QMK_PM_SETTERS_(T, P, UI_STEP, QMK_PM_PUSH_STEP_(P))         \
        QMK_PM_FOLLOW_(T, P, ModelId, TO_PM, RECEIVE_UI, QMK_PM_PUSH_PLAIN_(P, TO_MODEL))

// ---- the variants --------------------------------------------------------------------

#define QMK_PM_BOUND(T, P, ModelId)                                                                \
    QMK_PM_BOUND_FULL_(T, P, ModelId, , , QMK_PM_VIEW_(P), QMK_PM_UI_STEP_(P),                     \
                       QMK_PM_RECEIVE_UI_(P))

#define QMK_PM_BOUND_NO_VIEW(T, P, ModelId) QMK_PM_BOUND_FULL_(T, P, ModelId, , , , , )

#define QMK_PM_BOUND_CHILD(C, P, ModelId)                                                          \
    QMK_PM_BOUND_FULL_(std::shared_ptr<C>, P, ModelId, C::convert, C::convert, QMK_PM_VIEW_(P),    \
                       QMK_PM_UI_STEP_(P), QMK_PM_RECEIVE_UI_(P))

#define QMK_PM_MIRROR(T, P, ModelId)                                                               \
    QMK_PM_STORED_(T, P, )                                                                         \
    QMK_PM_VIEW_(P)                                                                                \
    QMK_PM_FOLLOW_(T, P, ModelId, , QMK_PM_RECEIVE_UI_(P), )

#define QMK_PM_MIRROR_NO_VIEW(T, P, ModelId)                                                       \
    QMK_PM_STORED_(T, P, )                                                                         \
    QMK_PM_FOLLOW_(T, P, ModelId, , , )

// ---- the view model's setter -------------------------------------------------------

#define QMK_PM_FROM_VIEW_MODEL(P) QMK_PM_FROM_VIEW_MODEL_FROM_(P, qmkOwnObserver())
#define QMK_PM_FROM_VIEW_MODEL_FROM_(P, ORIGINATOR)                                                \
public:                                                                                            \
    void setFromViewModel##P(decltype(m_##P) value) {                                              \
        setFromObserver##P(std::move(value), ORIGINATOR, false);                                   \
    }                                                                                              \
                                                                                                   \
private:
