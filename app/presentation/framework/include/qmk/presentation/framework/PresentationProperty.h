// The presentation-model kit: the members every generated presentation-model
// class carries for each of its properties, written once here as macros.
//
// A presentation model mirrors a model object (an observable of common/)
// property by property in both directions and tells the user interface of
// every change through one changed-callback per class and property, called
// with the instance's callback data (the user interface's view-model object).
// A class comes as a pair, XBase (the generated properties) and X (create
// functions, conversions, behaviour). A model declared in a table beside its
// sources (src/X.pm) gets XBase, its identifiers and its view model's keys
// written at build time as plain C++ (cmake/presentation_model_gen.py); the
// others spell XBase with the macros here:
//
//     class RgbaColorPresentationModelBase : public ObjectPresentationModel,
//                                            public model::Observer {
//         QMK_PM_CLASS(RgbaColorPresentationModelBase, "RgbaColorPresentationModel")
//         QMK_PM_MODEL(model::RgbaColor, RgbaColorPresentationModel)
//         QMK_PM_BOUND(uint8_t, Alpha, RgbaColor_Alpha)
//         QMK_PM_FROM_VIEW_MODEL(Alpha)
//     };
//     // In the source file of the class:
//     QMK_PM_DEFINE_CALLBACKS(RgbaColorPresentationModelBase)
//     QMK_PM_DEFINE_MODEL(RgbaColorPresentationModelBase, RgbaColorPresentationModel,
//                         model::RgbaColor)
//
// The identifiers the classes announce their properties under are listed per
// area in a list file that PresentationPropertyIds.h reads. The two headers
// are the kit: no area defines macros of its own.
//
// The head macro comes first in the class, then the model macro (if any),
// then the properties in declaration order. A class generated as one class
// without the split uses QMK_PM_SINGLE_CLASS: its create runs the constructed
// callback and nothing else (no initialize()). A class that no view model
// mirrors (only other presentation models observe it) uses
// QMK_PM_UNMIRRORED_CLASS(X): no callback table, install functions or
// destructing callback, and its properties have no callbacks either.
//
// QMK_PM_CLASS's initialize() overrides the root's (ObjectPresentationModel),
// and in a class that is also a model::Observable the one Observable declares.
//
// ---- the class head (QMK_PM_CLASS, QMK_PM_SINGLE_CLASS)
//   static installConstructedCallback(UiCallback), installDestructingCallback(UiCallback)
//   static setUpInstance(shared_ptr<XBase>)   what qmk::createInstance<X, XBase>() runs:
//                                             the constructed callback with the address
//                                             of a copy of the new pointer (the user
//                                             interface attaches its view model there),
//                                             then initialize() (not QMK_PM_SINGLE_CLASS)
//   initialize() override                     empty (not QMK_PM_SINGLE_CLASS)
//   destructor                                the destructing callback with the callback
//                                             data, when both exist (an exception ends
//                                             the program)
//   qmkCallbacks()                            the class's table of named callbacks
//                                             (CallbackTable.h), named by the second
//                                             argument; it and its slots are made by
//                                             QMK_PM_DEFINE_CALLBACKS(XBase) in the
//                                             class's source file, which registers the
//                                             table as the program starts (a test's
//                                             helper class without a source file says
//                                             QMK_PM_DEFINE_INLINE_CALLBACKS(XBase) after
//                                             the class)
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
//   virtual onPChanged()           empty hook; a derived class (a test's recorder)
//                                  overrides it with QMK_PM_OVERRIDE_HOOK(P, statements),
//                                  which reach the property's name as the string property
//   static installPChangedCallback(UiCallback)
//
// Variants:
//   QMK_PM_PROPERTY(T, P, default...)          stored, no model, with a callback
//   QMK_PM_PROPERTY_NO_VIEW(T, P, default...)  the same without a callback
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
//   QMK_PM_CHILD(C, P)                         an observable presentation model that the
//                                              parent observes; its announcements arrive
//                                              in the parent's recievePropertyChanged
//   QMK_PM_LIST(C, P)                          a vector of presentation models, compared
//                                              element by element; not observed
//   QMK_PM_WINDOW(W, P)                        a window the owner opened (see below)
//   QMK_PM_FROM_VIEW_MODEL(P)                  adds setFromViewModelP(v): setFromObserverP
//                                              (v, own, false), no comparison (the view
//                                              model compares before it calls); only for
//                                              properties the user interface edits
// ModelId names an identifier of qmk::model::pid (qmk/common/PropertyId.h).
// A type with a comma needs an alias first.
//
// ---- weakly held model objects (QMK_PM_WEAK) ----------------------------------------
// QMK_PM_WEAK(T, P) holds a model object weakly: getP
// (empty once it died), the hook and m_P, the weak reference. Weak holders
// add a setter:
//   QMK_PM_WEAK_OBSERVED(T, P)   setForSelfP(object) (protected): the own observer
//                                leaves the old object and observes the new one,
//                                which is stored; setP(object): nothing for the
//                                object held, else setForSelfP; no callback, no
//                                hook call
//
// ---- write-backs (QMK_PM_DEFINE_SEND) -----------------------------------------------
//   QMK_PM_DEFINE_SEND(Self, P, HOLDER, CALL)
//                        in the source file: Self's setForObservableP(value,
//                        originator) hands the value to HOLDER's CALL(value),
//                        with no originator (a service that applies the change
//                        itself), when HOLDER (an expression giving a pointer)
//                        holds an object; nothing otherwise
//
// ---- receiving model changes by a table (QMK_PM_RECEIVERS) --------------------------
// A class that dispatches the announcements it observes itself says
// QMK_PM_RECEIVERS() among its members and lists, in its source file, what each
// identifier does:
//     QMK_PM_DEFINE_RECEIVERS(XBase) = {
//         QMK_PM_ON(Length100mm_Text, { ...self... source... })
//         QMK_PM_ON_HELD(Layout_Setting, self.m_Layout.lock(), { ...holder... })
//     };
// A handler reaches the instance as self and the announcing object as source;
// QMK_PM_ON_HELD runs its statements only while HOLDER holds an object, reached
// as holder.
// QMK_PM_RECEIVE(id, source), after the table (in recievePropertyChanged),
// runs the handler of the first entry with the identifier and says whether
// there was one; QMK_PM_DEFINE_RECEIVE(Class) defines a recievePropertyChanged
// that runs only the table for every announcement but the object's own. The
// table is constant data, set before any code runs.
// A class derived from one with a head of the kit, with no head of its own,
// declares its own table beside its base's with QMK_PM_RECEIVERS_OF(Class);
// the base's recievePropertyChanged still runs the base's table. QMK_PM_ON_ID
// is QMK_PM_ON for an identifier that is not a pid:: name (an interface's
// constant).
//
// ---- windows --------------------------------------------------------------------
// An owner keeps each window it opens in a window property and is that
// window's delegate while the window is stored there. The owning class also
// derives from IWindowPresentationModelDelegate and says QMK_PM_WINDOW_OWNER()
// once, which answers onCloseWindowModel(w) by calling closeP() for the first
// window property that holds w. For QMK_PM_WINDOW(W, P):
//   setForSelfP(w)                 the window stored before loses its delegate, w is
//                                  stored, and this owner becomes w's delegate
//   setFromObserverP(w, originator, notifyView)
//                                  setForSelfP(w), onPChanged(), then the callback when
//                                  notifyView: the hook prepares before the user interface
//                                  runs a modal window, which it does inside the callback
//   closeP()                       onCloseP(), whose default empties the property: the
//                                  user interface then takes the window away
// The property's callback slot can also give the window it holds
// (CallbackSlot::windowOf), so that a user interface can run it.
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

template <class Self> struct PmWindowEntry {
    WindowPresentationModel* (*get)(Self*);
    void (*close)(Self*);
};

// One per class, filled in declaration order when it is first asked for.
template <class Self> struct PmPropertyTable {
    std::vector<PmBoundEntry<Self>> bound;
    std::vector<PmWindowEntry<Self>> windows;
};

// A place among a class's bound and window properties and callback slots:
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

// Whether the class holds a place numbered Slot (a bound or window property's
// entry, or a callback slot).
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

// What a class does when an observed object announces one identifier.
template <class Self> struct PmReceiver {
    model::PropertyId id;
    void (*receive)(Self& self, model::Observable* source);
};

template <class Self, size_t N>
bool receiveBy(const PmReceiver<Self> (&table)[N], Self& self, model::PropertyId id,
               model::Observable* source) {
    for (const auto& entry : table) {
        if (entry.id == id) {
            entry.receive(self, source);
            return true;
        }
    }
    return false;
}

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

#define QMK_PM_CLASS(Self, Name)                                                                   \
    QMK_PM_HEAD_(Self, Name, object->initialize();)                                                \
                                                                                                   \
public:                                                                                            \
    void initialize() override {}                                                                  \
                                                                                                   \
private:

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

// The callback table and slots of a class with a head (QMK_PM_CLASS,
// QMK_PM_SINGLE_CLASS), in the class's source file: only that file makes them,
// and it registers the table as the program starts.
#define QMK_PM_DEFINE_CALLBACKS(Self)                                                              \
    QMK_PM_CALLBACK_FUNCTIONS_(Self, )                                                             \
    namespace {                                                                                    \
    [[maybe_unused]] const ::qmk::view_model::CallbackTable& qmkRegisteredTable_##Self =           \
        Self::qmkCallbacks();                                                                      \
    }

// The same after a class that has no source file of its own (a test's helper
// header): every file that includes the header makes them.
#define QMK_PM_DEFINE_INLINE_CALLBACKS(Self)                                                       \
    QMK_PM_CALLBACK_FUNCTIONS_(Self, inline)                                                       \
    [[maybe_unused]] inline const ::qmk::view_model::CallbackTable& qmkRegisteredTable_##Self =    \
        Self::qmkCallbacks();

#define QMK_PM_CALLBACK_FUNCTIONS_(Self, INLINE)                                                   \
    INLINE ::qmk::view_model::detail::PmCallbacks<Self>& Self::qmkCallbackSlots() {                \
        static ::qmk::view_model::detail::PmCallbacks<Self> callbacks{qmkClassName_,               \
                                                                      &Self::qmkObjectOf};         \
        return callbacks;                                                                          \
    }                                                                                              \
    INLINE ::qmk::view_model::CallbackTable& Self::qmkCallbacks() {                                \
        return qmkCallbackSlots().table;                                                           \
    }                                                                                              \
    INLINE ::qmk::view_model::CallbackSlot& Self::qmkSlotAt(int place) {                           \
        return *qmkCallbackSlots().byPlace[static_cast<size_t>(place)];                            \
    }

// A class no view model mirrors: no callback table, no install functions;
// qmk::createInstance<X>() only makes the instance.
#define QMK_PM_UNMIRRORED_CLASS(Self)                                                              \
    QMK_PM_SELF_(Self)                                                                             \
public:                                                                                            \
    static void setUpInstance(const std::shared_ptr<Self>&) {}                                     \
                                                                                                   \
private:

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

#define QMK_PM_PROPERTY(T, P, ...)                                                                 \
    QMK_PM_STORED_(T, P, __VA_ARGS__)                                                              \
    QMK_PM_VIEW_(P)                                                                                \
    QMK_PM_SETTERS_(T, P, QMK_PM_UI_STEP_(P), )

#define QMK_PM_PROPERTY_NO_VIEW(T, P, ...)                                                         \
    QMK_PM_STORED_(T, P, __VA_ARGS__)                                                              \
    QMK_PM_SETTERS_(T, P, , )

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

// ---- weakly held model objects ----------------------------------------------------

// A model object the class holds weakly: getP (empty once it died), the hook
// and m_P, the weak reference.
#define QMK_PM_WEAK(T, P)                                                                          \
public:                                                                                            \
    std::shared_ptr<T> get##P() const {                                                            \
        return m_##P.lock();                                                                       \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void on##P##Changed() {}                                                               \
    std::weak_ptr<T> m_##P;                                                                        \
                                                                                                   \
private:

// A weakly held model object the own observer follows. The setters are member
// templates over T named through PmDependent, so that their bodies are checked
// only where they are called: an includer of the class's header needs T only
// declared.
#define QMK_PM_WEAK_OBSERVED(T, P)                                                                 \
    QMK_PM_WEAK(T, P)                                                                              \
public:                                                                                            \
    template <class D = void>                                                                      \
    void set##P(const std::shared_ptr<::qmk::view_model::detail::PmDependent<T, D>>& value) {      \
        if (m_##P.lock() != value) {                                                               \
            setForSelf##P<D>(value);                                                               \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    template <class D = void>                                                                      \
    void setForSelf##P(                                                                            \
        const std::shared_ptr<::qmk::view_model::detail::PmDependent<T, D>>& value) {              \
        if (std::shared_ptr<::qmk::view_model::detail::PmDependent<T, D>> old = m_##P.lock()) {    \
            ::qmk::view_model::Observing::observable(*old).removeObserver(qmkOwnObserver());       \
        }                                                                                          \
        m_##P = value;                                                                             \
        if (value) {                                                                               \
            ::qmk::view_model::Observing::observable(*value).addObserver(qmkOwnObserver());        \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
private:

// ---- write-backs ----------------------------------------------------------------------

// A write-back by a request of the holder's own.
#define QMK_PM_DEFINE_SEND(Self, P, HOLDER, CALL)                                                  \
    void Self::setForObservable##P(decltype(m_##P) value, ::qmk::model::Observer*) {               \
        if (const auto holder = HOLDER) {                                                          \
            holder->CALL(std::move(value));                                                        \
        }                                                                                          \
    }

// ---- receiving model changes by a table ----------------------------------------------

#define QMK_PM_RECEIVERS()                                                                         \
private:                                                                                           \
    static const ::qmk::view_model::detail::PmReceiver<QmkPmSelf> qmkReceivers_[];

// The table of a class without a head of its own, beside its base's.
#define QMK_PM_RECEIVERS_OF(Self)                                                                  \
private:                                                                                           \
    static const ::qmk::view_model::detail::PmReceiver<Self> qmkReceivers_[];

#define QMK_PM_DEFINE_RECEIVERS(Self)                                                              \
    constinit const ::qmk::view_model::detail::PmReceiver<Self> Self::qmkReceivers_[]

// An entry of the table: what the class does when the identifier (an
// expression) is announced. The statements reach the instance as self and the
// announcing object as source.
#define QMK_PM_ON_ID(IdExpression, ...)                                                            \
    {IdExpression,                                                                                 \
     [](auto& self, [[maybe_unused]] ::qmk::model::Observable* source) { __VA_ARGS__ }},

// The same for pid::Id.
#define QMK_PM_ON(Id, ...) QMK_PM_ON_ID(::qmk::model::pid::Id, __VA_ARGS__)

// The same while HOLDER (an expression over self giving a pointer) holds an
// object, reached as holder; nothing when it holds none.
#define QMK_PM_ON_HELD(Id, HOLDER, ...) QMK_PM_ON(Id, if (const auto holder = HOLDER){__VA_ARGS__})

// After the table: runs the handler of the first entry with the identifier;
// false when there is none.
#define QMK_PM_RECEIVE(id, source)                                                                 \
    ::qmk::view_model::detail::receiveBy(qmkReceivers_, *this, id, source)

// The class's recievePropertyChanged when the table is all it does: its own
// announcements are skipped, every other one runs the table.
#define QMK_PM_DEFINE_RECEIVE(Self)                                                                \
    void Self::recievePropertyChanged(::qmk::model::PropertyId id,                                 \
                                      ::qmk::model::Observable* source,                            \
                                      ::qmk::model::Observer* originator) {                        \
        if (originator == this) {                                                                  \
            return;                                                                                \
        }                                                                                          \
        QMK_PM_RECEIVE(id, source);                                                                \
    }

// Overrides P's hook in a derived class, where the access it is written in.
#define QMK_PM_OVERRIDE_HOOK(P, ...)                                                               \
    void on##P##Changed() override {                                                               \
        [[maybe_unused]] static constexpr const char* property = #P;                               \
        __VA_ARGS__                                                                                \
    }

#define QMK_PM_LIST(C, P) QMK_PM_PROPERTY(std::vector<std::shared_ptr<C>>, P, )

// A presentation model the owner holds: its getter, setter, a store that lets go
// of the old one and takes up the new one (calls on m_P, or, with
// QMK_PM_HELD_STEPS_, statements run while m_P holds one), and its
// notification and hook.
#define QMK_PM_HELD_(T, P, LET_GO, TAKE_UP)                                                        \
    QMK_PM_HELD_STEPS_(T, P, m_##P->LET_GO;, m_##P->TAKE_UP;)

#define QMK_PM_HELD_STEPS_(T, P, LET_GO, TAKE_UP)                                                  \
public:                                                                                            \
    T get##P() const {                                                                             \
        return m_##P;                                                                              \
    }                                                                                              \
    void set##P(T value) {                                                                         \
        if (m_##P != value) {                                                                      \
            setFromObserver##P(std::move(value), qmkOwnObserver(), true);                          \
        }                                                                                          \
    }                                                                                              \
    void setForSelf##P(T value) {                                                                  \
        if (m_##P) {                                                                               \
            LET_GO                                                                                 \
        }                                                                                          \
        m_##P = std::move(value);                                                                  \
        if (m_##P) {                                                                               \
            TAKE_UP                                                                                \
        }                                                                                          \
    }                                                                                              \
    void notify##P##Changed(::qmk::model::Observer*) {                                             \
        on##P##Changed();                                                                          \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void on##P##Changed() {}                                                               \
    T m_##P;                                                                                       \
                                                                                                   \
public:

// An observable presentation model the parent observes: storing moves the
// parent's own observer from the old child to the new one.
#define QMK_PM_CHILD(C, P)                                                                         \
    QMK_PM_HELD_(std::shared_ptr<C>, P, removeObserver(qmkOwnObserver()),                          \
                 addObserver(qmkOwnObserver()))                                                    \
    virtual void setFromObserver##P(std::shared_ptr<C> value, ::qmk::model::Observer*,             \
                                    bool notifyView) {                                             \
        setForSelf##P(std::move(value));                                                           \
        QMK_PM_UI_STEP_(P)                                                                         \
        on##P##Changed();                                                                          \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    QMK_PM_VIEW_(P)

#define QMK_PM_FROM_VIEW_MODEL(P) QMK_PM_FROM_VIEW_MODEL_FROM_(P, qmkOwnObserver())
#define QMK_PM_FROM_VIEW_MODEL_FROM_(P, ORIGINATOR)                                                \
public:                                                                                            \
    void setFromViewModel##P(decltype(m_##P) value) {                                              \
        setFromObserver##P(std::move(value), ORIGINATOR, false);                                   \
    }                                                                                              \
                                                                                                   \
private:

// ---- windows ------------------------------------------------------------------------

// The window is reached as its base class through the property's callback
// slot, whose window function the class's source file makes: an includer of
// the owner's header needs W only declared.
#define QMK_PM_WINDOW(W, P)                                                                        \
    QMK_PM_HELD_STEPS_(std::shared_ptr<W>, P,                                                      \
                       qmkWindowBase_##P()->setWindowPresentationModelDelegate(nullptr);           \
                       , qmkWindowBase_##P()->setWindowPresentationModelDelegate(this);)           \
    void setFromViewModel##P(std::shared_ptr<W> value) {                                           \
        setFromObserver##P(std::move(value), qmkOwnObserver(), false);                             \
    }                                                                                              \
    virtual void setFromObserver##P(std::shared_ptr<W> value, ::qmk::model::Observer*,             \
                                    bool notifyView) {                                             \
        setForSelf##P(std::move(value));                                                           \
        on##P##Changed();                                                                          \
        QMK_PM_UI_STEP_(P)                                                                         \
    }                                                                                              \
    QMK_PM_VIEW_CALLS_(P)                                                                          \
    void close##P() {                                                                              \
        onClose##P();                                                                              \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void onClose##P() {                                                                    \
        set##P(nullptr);                                                                           \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    template <class D = void>                                                                      \
    static std::shared_ptr<                                                                        \
        ::qmk::view_model::detail::PmDependent<::qmk::view_model::WindowPresentationModel, D>>     \
        qmkWindowOf_##P(::qmk::view_model::ObjectPresentationModel& owner) {                       \
        return static_cast<QmkPmSelf&>(owner).m_##P;                                               \
    }                                                                                              \
    ::qmk::view_model::WindowPresentationModel* qmkWindowBase_##P() {                              \
        return qmkSlot_##P##Changed().windowOf()(*this).get();                                     \
    }                                                                                              \
    static ::qmk::view_model::WindowPresentationModel* qmkWindowGet_##P(QmkPmSelf* self) {         \
        return self->qmkWindowBase_##P();                                                          \
    }                                                                                              \
    static void qmkWindowClose_##P(QmkPmSelf* self) {                                              \
        self->close##P();                                                                          \
    }                                                                                              \
    QMK_PM_CALLBACK_SLOT(qmkSlot_##P##Changed, #P "Changed", Window,                               \
                         &QmkPmSelf::qmkWindowOf_##P<D>)                                           \
                                                                                                   \
public:                                                                                            \
    static void qmkLink(::qmk::view_model::detail::PmPropertyTable<QmkPmSelf>& table,              \
                        ::qmk::view_model::detail::PmSlot<__COUNTER__ - qmkCounterBase>) {         \
        table.windows.push_back(::qmk::view_model::detail::PmWindowEntry<QmkPmSelf>{               \
            &QmkPmSelf::qmkWindowGet_##P, &QmkPmSelf::qmkWindowClose_##P});                        \
    }                                                                                              \
                                                                                                   \
private:

// Answers the windows' close requests for the class's window properties.
#define QMK_PM_WINDOW_OWNER()                                                                      \
protected:                                                                                         \
    void onCloseWindowModel(::qmk::view_model::WindowPresentationModel* window) override {         \
        for (const auto& entry : qmkProperties().windows) {                                        \
            if (window && entry.get(this) == window) {                                             \
                entry.close(this);                                                                 \
                return;                                                                            \
            }                                                                                      \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
private:
