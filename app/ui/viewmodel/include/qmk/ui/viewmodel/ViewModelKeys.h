// The view-model kit: what every view-model class carries for each key it
// publishes, written once here as macros. A class's header is its key table;
// the class's own source file holds only its hand-written members and the
// one line that defines its table, keys(), initWithPresentationModel and
// installCallbacks (QMK_VM_DEFINE_CALLBACKS; QMK_VM_DEFINE_TABLE alone for a
// class that writes its own installCallbacks). Only that file emits the code
// behind the keys: the functions a key writes in the class are member
// templates over the class, which a file including the header only parses
// (a caller of a setter or of a changed member instantiates that one).
//
//     class QMKRectViewModelBase : public QMKObjectViewModel {
//         QMK_VM_CLASS(QMKRectViewModelBase, view_model::RectPresentationModelBase)
//         QMK_VM_NUMBER(int32_t, left, Left, Both)
//         ...
//     };
//     // In the source file of the class that the bridge makes:
//     QMK_VM_DEFINE_CALLBACKS(QMKRectViewModelBase, QMKRectViewModel)
//
// The mirrored class is the presentation model's generated class (the XBase
// of a pair, or the one class a declaration says `create` of): its install
// functions, getters and setFromViewModel members are the ones the view
// model calls.
//
// ---- the class head (QMK_VM_CLASS(Self, PM)) -------------------------------------
//   PresentationModelType               PM
//   presentationModel()                 the presentation model locked, as PM; empty
//                                       when never set or gone
//   initWithPresentationModel(pm)       keeps pm weakly; when it lives, copies every
//                                       key from it (converted, in declaration order,
//                                       nothing announced) and stores a strong
//                                       reference to the view model as pm's callback
//                                       data: from now on pm owns the view model
//   keys()                              the class's table by name (ViewModelKeyTable.h);
//                                       a view-model key's entry also reads its view
//                                       model as the root class (linked), for key paths
//   static installCallbacks()           writes into PM's callback table: the
//                                       constructed callback (it makes the class named
//                                       by QMK_VM_DEFINE_CALLBACKS with make_shared and
//                                       initialises it from the new presentation
//                                       model), the destructing callback (it releases
//                                       the callback data's reference), then each
//                                       key's changed callback in declaration order.
//                                       Installing again replaces them.
//
// The callback data is a heap-held std::shared_ptr<QMKObjectViewModel>: the one
// reference the presentation model owns. A presentation model made without its
// create function (no constructed callback) has none until a view model
// attaches itself; its callbacks find null data and do nothing.
//
// ---- a key k mirroring the presentation-model property P ---------------------------
//   const Value& k() const              the held value; never asks the presentation
//                                       model
//   kChanged(Value)                     the Linkage member: willChangeValueForKey(k),
//                                       store, didChangeValueForKey(k); never compares.
//                                       A window key (its view models derive from
//                                       QMKWindowViewModel) then tells the delegate,
//                                       with the new value or null
//   setK(Value)                         direction Both and ViewOnly (named after P, or
//                                       after the key for a hidden flag): an equal
//                                       value does nothing; else kChanged; Both then
//                                       pushes the converted value with
//                                       setFromViewModelP when the presentation model
//                                       lives. It holds the view model and the
//                                       presentation model until it returns; an
//                                       exception passes with both released
//   the changed callback                with the callback data: holds the view model,
//                                       reads getP, converts it and calls kChanged
//                                       without comparing; nothing for null data or a
//                                       view model without presentation model
//
// Kinds (Value, equality of the setter, to the view model / to the presentation model):
//   QMK_VM_FLAG(k, P, Dir)              bool; a differing byte; copied
//   QMK_VM_HIDDEN_FLAG(k, K, P, Dir)    bool holding !P (a visibility flag); negated
//                                       both ways; the setter is setK
//   QMK_VM_NUMBER(T, k, P, Dir)         T; detail::differs (NaN always differs); an
//                                       enumeration passes as its number
//   QMK_VM_TEXT(k, P, Dir)              std::optional<std::string>; a held nullopt
//                                       always differs, else the texts; an empty
//                                       string is nullopt, nullopt pushes ""
//   QMK_VM_VIEW_MODEL(V, k, P, Dir)     std::shared_ptr<V>; identity; the view model
//                                       in the callback data (null for none) /
//                                       makePresentationModelIfNeeds (null gives an
//                                       empty pointer)
//   QMK_VM_VIEW_MODEL_LIST(V, k, P, Dir)
//                                       std::optional<std::vector<std::shared_ptr<V>>>;
//                                       a held nullopt always differs, else element
//                                       identity; QMKViewModelUtils::viewModelsFrom /
//                                       presentationModelsFrom
//   QMK_VM_VALUE_LIST(E, k, P, Dir)     std::optional<std::vector<Object>> for the
//                                       presentation model's std::vector<E>: Object is
//                                       std::optional<std::string> for strings, int for
//                                       enumerations, common::PointValue<double> for
//                                       model points, E otherwise; equality as above;
//                                       arrayWithValues / valuesWithArray; an
//                                       enumeration list also takes, through
//                                       setValueForKey, optional<int> elements (a
//                                       missing one is written as 0)
//   QMK_VM_POINT(k, P, Dir)             common::PointValue<double> for a
//                                       std::shared_ptr<model::Point> or
//                                       <model::PointDouble>; both coordinates equal;
//                                       QMKPointDataConverter (truncated to integers for
//                                       model::Point)
//   QMK_VM_IMAGE(k, P)                  std::shared_ptr<view_model::OSImageData>, always
//                                       read-only: a held OSImageData passes as it is,
//                                       the core's std::shared_ptr<model::ImageData>
//                                       through QMKViewModelImages (null without image
//                                       or without the user interface's conversion)
// Dir is Both, FromModel (read-only: no setter) or ViewOnly (the presentation model
// has no setFromViewModelP: the setter announces and stores only).
// A type with a comma needs an alias first.
//
// ---- commands --------------------------------------------------------------------
//   QMK_VM_COMMAND(name)                name(): calls the presentation model's name()
//                                       when it lives
//   QMK_VM_COMMAND_WITH(T, name)        name(T): the argument converted (bool, numbers
//                                       and enumerations as numbers, a text through
//                                       tstringWithString, a view model through
//                                       makePresentationModelIfNeeds); nothing is
//                                       converted when the presentation model is gone
//
// ---- the description -------------------------------------------------------------
//   QMK_VM_DESCRIPTION(k)               getDescription(): the held value of the text key
//                                       k (displayName where the class has it, else
//                                       name), for the user-interface definitions
//
// ---- the value view models that make their own presentation model ------------------
//   detail::makeOwnPresentationModel<Concrete>(self)
//                                       the presentation model when it lives; else a
//                                       bare Concrete (no constructed callback) that
//                                       gets every Both key's value pushed, the view
//                                       model as callback data, its initialize(), and
//                                       becomes the view model's presentation model;
//                                       the returned pointer is its only owner
#pragma once

#include "qmk/common/Property.h"
#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDataConverter.h"
#include "qmk/ui/viewmodel/QMKViewModelImages.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"
#include "qmk/ui/viewmodel/ViewModelKeyTable.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace qmk::ui::detail {

// What the callback data of a presentation model with a view model holds.
using ViewModelReference = std::shared_ptr<QMKObjectViewModel>;

// ---- the kinds ------------------------------------------------------------------------

struct FlagKind {
    using Value = bool;
    static constexpr KeyKind kind = KeyKind::Flag;
    template <class M> static Value fromModel(const M& value) { return static_cast<bool>(value); }
    template <class M> static M toModel(Value value) { return value; }
    static bool differs(Value held, Value written) { return held != written; }
};

struct HiddenFlagKind {
    using Value = bool;
    static constexpr KeyKind kind = KeyKind::HiddenFlag;
    template <class M> static Value fromModel(const M& value) { return !static_cast<bool>(value); }
    template <class M> static M toModel(Value value) { return !value; }
    static bool differs(Value held, Value written) { return held != written; }
};

template <class T> struct NumberKind {
    using Value = T;
    static constexpr KeyKind kind = KeyKind::Number;
    template <class M> static Value fromModel(const M& value) { return static_cast<T>(value); }
    template <class M> static M toModel(Value value) { return static_cast<M>(value); }
    static bool differs(Value held, Value written) {
        return ::qmk::model::detail::differs(held, written);
    }
};

struct TextKind {
    using Value = std::optional<std::string>;
    static constexpr KeyKind kind = KeyKind::Text;
    static Value fromModel(const std::string& value) {
        return QMKViewModelUtils::stringWithTstring(value);
    }
    template <class M> static M toModel(const Value& value) {
        return QMKViewModelUtils::tstringWithString(value);
    }
    static bool differs(const Value& held, const Value& written) {
        return !held || !written || ::qmk::model::detail::differs(*held, *written);
    }
};

template <class V> struct ViewModelKind {
    using Value = std::shared_ptr<V>;
    static constexpr KeyKind kind = KeyKind::ViewModel;
    template <class M> static Value fromModel(const M& pm) {
        return QMKViewModelUtils::viewModelFrom<V>(pm);
    }
    template <class M> static M toModel(const Value& viewModel) {
        if (!viewModel) {
            return M{};
        }
        return std::static_pointer_cast<typename M::element_type>(
            viewModel->makePresentationModelIfNeeds());
    }
    static bool differs(const Value& held, const Value& written) { return held != written; }
};

template <class V> struct ViewModelListKind {
    using Value = std::optional<std::vector<std::shared_ptr<V>>>;
    static constexpr KeyKind kind = KeyKind::ViewModelList;
    template <class M> static Value fromModel(const M& list) {
        return QMKViewModelUtils::viewModelsFrom<V>(list);
    }
    template <class M> static M toModel(const Value& array) {
        return QMKViewModelUtils::presentationModelsFrom<typename M::value_type::element_type>(
            array);
    }
    static bool differs(const Value& held, const Value& written) {
        return !held || held != written;
    }
};

// One element of a value list as the user interface holds it.
template <class E> struct ListElement {
    using Object = E;
    static Object toObject(const E& value) { return QMKViewModelUtils::objectWithValue(value); }
    static E fromObject(const Object& object) { return QMKViewModelUtils::valueWithObject(object); }
};

template <> struct ListElement<std::string> {
    using Object = std::optional<std::string>;
    static Object toObject(const std::string& value) {
        return QMKViewModelUtils::objectWithValue(value);
    }
    static std::string fromObject(const Object& object) {
        return QMKViewModelUtils::valueWithObject(object);
    }
};

template <class E>
requires std::is_enum_v<E>
struct ListElement<E> {
    using Object = int;
    static Object toObject(const E& value) { return QMKViewModelUtils::objectWithEnum(value); }
    static E fromObject(const Object& object) {
        return QMKViewModelUtils::enumWithObject<E>(object);
    }
};

template <> struct ListElement<std::shared_ptr<model::Point>> {
    using Object = common::PointValue<double>;
    static Object toObject(const std::shared_ptr<model::Point>& value) {
        return QMKPointDataConverter::nsPointWithPoint(value);
    }
    static std::shared_ptr<model::Point> fromObject(const Object& object) {
        return QMKPointDataConverter::pointWithNSPoint(object);
    }
};

template <> struct ListElement<std::shared_ptr<model::PointDouble>> {
    using Object = common::PointValue<double>;
    static Object toObject(const std::shared_ptr<model::PointDouble>& value) {
        return QMKPointDataConverter::nsPointWithPointDouble(value);
    }
    static std::shared_ptr<model::PointDouble> fromObject(const Object& object) {
        return QMKPointDataConverter::pointDoubleWithNSPoint(object);
    }
};

template <class E> struct ValueListKind {
    using Element = ListElement<E>;
    using Value = std::optional<std::vector<typename Element::Object>>;
    static constexpr KeyKind kind = KeyKind::ValueList;
    static Value fromModel(const std::vector<E>& values) {
        return QMKViewModelUtils::arrayWithValues(values, &Element::toObject);
    }
    template <class M> static M toModel(const Value& array) {
        return QMKViewModelUtils::valuesWithArray<E>(array, &Element::fromObject);
    }
    static bool differs(const Value& held, const Value& written) {
        return !held || held != written;
    }
};

// What a key of the kind takes through setValueForKey besides its own value:
// nothing, but for a list of enumerations, which also takes a list whose
// elements may be missing (std::optional<std::vector<std::optional<int>>>,
// as a bound list holds a placeholder for a missing value): a missing
// element is written as 0.
template <class Kind> struct LooseValue {
    static std::optional<typename Kind::Value> of(const std::any&) { return std::nullopt; }
};

template <class E>
requires std::is_enum_v<E>
struct LooseValue<ValueListKind<E>> {
    using Loose = std::optional<std::vector<std::optional<int>>>;
    static std::optional<typename ValueListKind<E>::Value> of(const std::any& value) {
        const auto* loose = std::any_cast<Loose>(&value);
        if (!loose) {
            return std::nullopt;
        }
        typename ValueListKind<E>::Value list;
        if (*loose) {
            list.emplace();
            list->reserve((*loose)->size());
            for (const auto& element : **loose) {
                list->push_back(element.value_or(0));
            }
        }
        return list;
    }
};

struct PointKind {
    using Value = common::PointValue<double>;
    static constexpr KeyKind kind = KeyKind::Point;
    static Value fromModel(const std::shared_ptr<model::Point>& point) {
        return QMKPointDataConverter::nsPointWithPoint(point);
    }
    static Value fromModel(const std::shared_ptr<model::PointDouble>& point) {
        return QMKPointDataConverter::nsPointWithPointDouble(point);
    }
    template <class M> static M toModel(const Value& point) {
        if constexpr (std::is_same_v<M, std::shared_ptr<model::Point>>) {
            return QMKPointDataConverter::pointWithNSPoint(point);
        } else {
            return QMKPointDataConverter::pointDoubleWithNSPoint(point);
        }
    }
    static bool differs(const Value& held, const Value& written) {
        return !(held.x == written.x && held.y == written.y);
    }
};

struct ImageKind {
    using Value = std::shared_ptr<view_model::OSImageData>;
    static constexpr KeyKind kind = KeyKind::Image;
    template <class M> static Value fromModel(const M& image) {
        if constexpr (std::is_same_v<M, Value>) {
            return image;
        } else {
            return QMKViewModelImages::imageWithImageData(image);
        }
    }
    static bool differs(const Value& held, const Value& written) { return held != written; }
};

template <class T> constexpr bool isWindowValue = false;
template <class V>
constexpr bool isWindowValue<std::shared_ptr<V>> = std::is_base_of_v<QMKWindowViewModel, V>;
// An image handle is only declared here: never a window. An explicit
// specialization is no template: inline, or every unit that reads it defines it.
template <> inline constexpr bool isWindowValue<std::shared_ptr<view_model::OSImageData>> = false;

// The held view model of a view-model key as the root class; no reader for other kinds.
template <class T> struct LinkedViewModel {
    static constexpr bool linked = false;
    static std::shared_ptr<QMKObjectViewModel> of(const T&) { return nullptr; }
};
template <class V>
requires std::is_base_of_v<QMKObjectViewModel, V>
struct LinkedViewModel<std::shared_ptr<V>> {
    static constexpr bool linked = true;
    static std::shared_ptr<QMKObjectViewModel> of(const std::shared_ptr<V>& held) { return held; }
};
// An image handle is only declared here: never a view model.
template <> struct LinkedViewModel<std::shared_ptr<view_model::OSImageData>> {
    static constexpr bool linked = false;
    static std::shared_ptr<QMKObjectViewModel> of(const std::shared_ptr<view_model::OSImageData>&) {
        return nullptr;
    }
};

// A key's kind made dependent on the class, so that the bodies the key macros
// write in the class are only parsed where the header is included, and
// instantiated where the class's table is defined (QMK_VM_DEFINE_TABLE).
template <class Kind, class Self> struct DependentKind { using type = Kind; };

// ---- the class's tables ------------------------------------------------------------

template <class Self, class PM> struct VmKeyEntry {
    void (*copy)(Self* self, const PM& pm); // from the presentation model, no announcement
    void (*install)();                      // the key's changed callback
    void (*push)(Self* self, PM& pm);       // setFromViewModelP with the held value; Both only
};

template <class Self, class PM> struct VmKeyTable {
    using SelfType = Self;
    explicit VmKeyTable(std::string_view className)
        : published{className, {}, {}} {}
    ViewModelKeyTable published;
    std::vector<VmKeyEntry<Self, PM>> entries;
};

// A command added beside the generated ones, from the class's source file
// (one the macros cannot declare).
template <class Self, class PM> struct VmCommandLink {
    VmCommandLink(VmKeyTable<Self, PM>& table, const ViewModelCommand& command) {
        table.published.commands.push_back(command);
    }
};

// A key's or command's place in its class: the class head takes the value of
// __COUNTER__ (qmkCounterBase), and each key and command declares a static
// qmkLink(table, KeyPlace<__COUNTER__ - qmkCounterBase>) that adds it to the
// table, so that they hold the places 1, 2, 3, ... in declaration order (the
// same numbers in every file, wherever the header is included). The class's
// source file (QMK_VM_DEFINE_TABLE) calls them in that order, so that only
// that file emits the code behind the table, not every file that includes the
// header. The head's own place 0 hides the links of a base view model.
template <int Place> struct KeyPlace {};

// Calls the class's links at the places Place, Place + 1, ... up to the first
// place the class does not hold.
template <class Self, int Place, class Table> void linkPlaces(Table& table) {
    if constexpr (requires { Self::qmkLink(table, KeyPlace<Place>{}); }) {
        Self::qmkLink(table, KeyPlace<Place>{});
        linkPlaces<Self, Place + 1>(table);
    }
}

template <class Self> VmKeyTable<Self, typename Self::PresentationModelType> linkedTable() {
    VmKeyTable<Self, typename Self::PresentationModelType> table{Self::qmkClassName};
    linkPlaces<Self, 1>(table);
    return table;
}

// ---- the steps ------------------------------------------------------------------------

template <class Self, class PM> void initialise(Self& self, const std::shared_ptr<PM>& pm) {
    self.QMKObjectViewModel::initWithPresentationModel(pm);
    const auto locked = self.presentationModel();
    if (!locked) {
        return;
    }
    for (const auto& entry : Self::qmkKeyTable().entries) {
        entry.copy(&self, *locked);
    }
    self.attachTo(*locked);
}

template <class Self, class F> void announceChange(void* data, F announce) {
    if (!data) {
        return;
    }
    const auto viewModel = std::static_pointer_cast<Self>(*static_cast<ViewModelReference*>(data));
    const auto pm = viewModel->presentationModel();
    if (!pm) {
        return;
    }
    announce(*viewModel, *pm);
}

template <class T> void tellDelegate(QMKObjectViewModel&, std::string_view, const T&) {}

inline void tellDelegate(QMKObjectViewModel&, std::string_view,
                         const std::shared_ptr<view_model::OSImageData>&) {}

template <class V>
void tellDelegate(QMKObjectViewModel& self, std::string_view key, const std::shared_ptr<V>& value) {
    if constexpr (std::is_base_of_v<QMKWindowViewModel, V>) {
        if (const auto delegate = self.delegate()) {
            const auto keep = self.weak_from_this().lock();
            const std::shared_ptr<QMKWindowViewModel> window = value;
            delegate->windowKeyChanged(self, key, window);
        }
    }
}

template <class Made, class PM> void constructViewModel(void* argument) {
    if (!argument) {
        return;
    }
    const auto& pm = *static_cast<std::shared_ptr<PM>*>(argument);
    const auto viewModel = std::make_shared<Made>();
    viewModel->initWithPresentationModel(pm);
}

inline void releaseViewModel(void* data) {
    delete static_cast<ViewModelReference*>(data);
}

template <class Concrete, class Self>
std::shared_ptr<view_model::ObjectPresentationModel> makeOwnPresentationModel(Self& self) {
    if (auto pm = self.QMKObjectViewModel::presentationModel()) {
        return pm;
    }
    const auto made = std::make_shared<Concrete>();
    for (const auto& entry : Self::qmkKeyTable().entries) {
        if (entry.push) {
            entry.push(&self, *made);
        }
    }
    self.attachTo(*made);
    if constexpr (requires { made->initialize(); }) {
        made->initialize();
    }
    self.setPresentationModel(made);
    return made;
}

// A command's argument on its way to the presentation model: it turns into
// whatever the member takes.
template <class T> struct ModelArgument {
    const T& value;
    template <class U> operator U() const {
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return QMKViewModelUtils::tstringWithString(value);
        } else if constexpr (requires { value->makePresentationModelIfNeeds(); }) {
            return value ? std::static_pointer_cast<typename U::element_type>(
                               value->makePresentationModelIfNeeds())
                         : U{};
        } else {
            return static_cast<U>(value);
        }
    }
};

} // namespace qmk::ui::detail

// ---- the class head -------------------------------------------------------------------

#define QMK_VM_CLASS(Self, PM)                                                                     \
protected:                                                                                         \
    using QmkVmSelf = Self;                                                                        \
    using QmkVmModel = PM;                                                                         \
    using QmkVmTable = ::qmk::ui::detail::VmKeyTable<Self, PM>;                                    \
                                                                                                   \
public:                                                                                            \
    using PresentationModelType = PM;                                                              \
    static constexpr std::string_view qmkClassName = #Self;                                        \
    /* A class without keys of its own leaves it unread. */                                        \
    [[maybe_unused]] static constexpr int qmkCounterBase = __COUNTER__;                            \
    static void qmkLink(QmkVmTable&, ::qmk::ui::detail::KeyPlace<0>) {}                            \
    /* Both defined by QMK_VM_DEFINE_TABLE in the class's source file. */                          \
    static QmkVmTable& qmkKeyTable();                                                              \
    const ::qmk::ui::ViewModelKeyTable& keys() const override;                                     \
    std::shared_ptr<PM> presentationModel() const {                                                \
        return std::static_pointer_cast<PM>(::qmk::ui::QMKObjectViewModel::presentationModel());   \
    }                                                                                              \
    /* Defined by QMK_VM_DEFINE_TABLE too. */                                                      \
    void initWithPresentationModel(const std::shared_ptr<PM>& pm);                                 \
    static void installCallbacks();                                                                \
                                                                                                   \
private:

// In the source file of a class with QMK_VM_CLASS: its table and keys()
// (QMK_VM_DEFINE_CALLBACKS holds it).
#define QMK_VM_DEFINE_TABLE(Self)                                                                  \
    Self::QmkVmTable& Self::qmkKeyTable() {                                                        \
        static QmkVmTable table = ::qmk::ui::detail::linkedTable<Self>();                          \
        return table;                                                                              \
    }                                                                                              \
    const ::qmk::ui::ViewModelKeyTable& Self::keys() const {                                       \
        return qmkKeyTable().published;                                                            \
    }                                                                                              \
    void Self::initWithPresentationModel(const std::shared_ptr<PresentationModelType>& pm) {       \
        ::qmk::ui::detail::initialise(*this, pm);                                                  \
    }                                                                                              \
    static_assert(true, "the table of " #Self)

// In the source file of the class the constructed callback makes.
#define QMK_VM_DEFINE_CALLBACKS(Self, Made)                                                        \
    QMK_VM_DEFINE_TABLE(Self);                                                                     \
    void Self::installCallbacks() {                                                                \
        using QmkVmInstalled = Self::PresentationModelType;                                        \
        QmkVmInstalled::installConstructedCallback(                                                \
            &::qmk::ui::detail::constructViewModel<Made, QmkVmInstalled>);                         \
        QmkVmInstalled::installDestructingCallback(&::qmk::ui::detail::releaseViewModel);          \
        for (const auto& entry : Self::qmkKeyTable().entries) {                                    \
            entry.install();                                                                       \
        }                                                                                          \
    }

// ---- a key ------------------------------------------------------------------------------
//
// Every body below is a member template over the class (QmkS, QmkD: the class
// itself), so that a file including the header parses it and instantiates
// nothing; the class's source file instantiates the table's functions, and a
// caller of a setter or changed member instantiates that one.

#define QMK_VM_SETTER_Both_(KIND, k, K, P)                                                         \
public:                                                                                            \
    template <class QmkD = QmkVmSelf> void set##K(KIND::Value value) {                             \
        using QmkKind = typename ::qmk::ui::detail::DependentKind<KIND, QmkD>::type;               \
        if (!QmkKind::differs(m_##k, value)) {                                                     \
            return;                                                                                \
        }                                                                                          \
        auto& qmkSelf = static_cast<QmkD&>(*this);                                                 \
        const auto qmkKeep = qmkSelf.weak_from_this().lock();                                      \
        qmkSelf.k##Changed(value);                                                                 \
        if (const auto pm = qmkSelf.presentationModel()) {                                         \
            using QmkModelValue = std::decay_t<decltype(pm->get##P())>;                            \
            pm->setFromViewModel##P(QmkKind::template toModel<QmkModelValue>(value));              \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    template <class QmkS> static void qmkPush_##k(QmkS* self, typename QmkS::QmkVmModel& pm) {     \
        using QmkKind = typename ::qmk::ui::detail::DependentKind<KIND, QmkS>::type;               \
        using QmkModelValue = std::decay_t<decltype(pm.get##P())>;                                 \
        pm.setFromViewModel##P(QmkKind::template toModel<QmkModelValue>(self->m_##k));             \
    }                                                                                              \
    QMK_VM_WRITER_(KIND, k, K)

#define QMK_VM_SETTER_ViewOnly_(KIND, k, K, P)                                                     \
public:                                                                                            \
    template <class QmkD = QmkVmSelf> void set##K(KIND::Value value) {                             \
        using QmkKind = typename ::qmk::ui::detail::DependentKind<KIND, QmkD>::type;               \
        if (QmkKind::differs(m_##k, value)) {                                                      \
            static_cast<QmkD&>(*this).k##Changed(std::move(value));                                \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    QMK_VM_WRITER_(KIND, k, K)

#define QMK_VM_SETTER_FromModel_(KIND, k, K, P) static_assert(true, "read-only")

#define QMK_VM_WRITER_(KIND, k, K)                                                                 \
    template <class QmkS>                                                                          \
    static bool qmkWrite_##k(::qmk::ui::QMKObjectViewModel& viewModel, const std::any& value) {    \
        using QmkKind = typename ::qmk::ui::detail::DependentKind<KIND, QmkS>::type;               \
        if (const auto* typed = std::any_cast<typename QmkKind::Value>(&value)) {                  \
            static_cast<QmkS&>(viewModel).set##K(*typed);                                          \
            return true;                                                                           \
        }                                                                                          \
        if (auto loose = ::qmk::ui::detail::LooseValue<QmkKind>::of(value)) {                      \
            static_cast<QmkS&>(viewModel).set##K(std::move(*loose));                               \
            return true;                                                                           \
        }                                                                                          \
        return false;                                                                              \
    }                                                                                              \
    static_assert(true, "written through set" #K)

#define QMK_VM_WRITE_Both_(k) &QmkS::template qmkWrite_##k<QmkS>
#define QMK_VM_WRITE_ViewOnly_(k) &QmkS::template qmkWrite_##k<QmkS>
#define QMK_VM_WRITE_FromModel_(k) nullptr
#define QMK_VM_PUSH_Both_(k) &QmkS::template qmkPush_##k<QmkS>
#define QMK_VM_PUSH_ViewOnly_(k) nullptr
#define QMK_VM_PUSH_FromModel_(k) nullptr

#define QMK_VM_KEY_(KIND, k, K, P, DIR)                                                            \
public:                                                                                            \
    const KIND::Value& k() const {                                                                 \
        return m_##k;                                                                              \
    }                                                                                              \
    template <class QmkD = QmkVmSelf> void k##Changed(KIND::Value value) {                         \
        this->willChangeValueForKey(#k);                                                           \
        m_##k = std::move(value);                                                                  \
        this->didChangeValueForKey(#k);                                                            \
        ::qmk::ui::detail::tellDelegate(static_cast<QmkD&>(*this), #k, m_##k);                     \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    KIND::Value m_##k{};                                                                           \
    QMK_VM_SETTER_##DIR##_(KIND, k, K, P);                                                         \
    template <class QmkS>                                                                          \
    static void qmkCopy_##k(QmkS* self, const typename QmkS::QmkVmModel& pm) {                     \
        using QmkKind = typename ::qmk::ui::detail::DependentKind<KIND, QmkS>::type;               \
        self->m_##k = QmkKind::fromModel(pm.get##P());                                             \
    }                                                                                              \
    template <class QmkS> static void qmkChanged_##k(void* data) {                                 \
        using QmkKind = typename ::qmk::ui::detail::DependentKind<KIND, QmkS>::type;               \
        ::qmk::ui::detail::announceChange<QmkS>(                                                   \
            data, [](QmkS& vm, typename QmkS::QmkVmModel& pm) {                                    \
                vm.k##Changed(QmkKind::fromModel(pm.get##P()));                                    \
            });                                                                                    \
    }                                                                                              \
    template <class QmkS> static void qmkInstall_##k() {                                           \
        QmkS::QmkVmModel::install##P##ChangedCallback(&QmkS::template qmkChanged_##k<QmkS>);       \
    }                                                                                              \
    template <class QmkS>                                                                          \
    static std::any qmkRead_##k(const ::qmk::ui::QMKObjectViewModel& viewModel) {                  \
        return static_cast<const QmkS&>(viewModel).k();                                            \
    }                                                                                              \
    template <class QmkS>                                                                          \
    static std::shared_ptr<::qmk::ui::QMKObjectViewModel> qmkLinked_##k(                           \
        const ::qmk::ui::QMKObjectViewModel& viewModel) {                                          \
        using QmkKind = typename ::qmk::ui::detail::DependentKind<KIND, QmkS>::type;               \
        return ::qmk::ui::detail::LinkedViewModel<typename QmkKind::Value>::of(                    \
            static_cast<const QmkS&>(viewModel).k());                                              \
    }                                                                                              \
                                                                                                   \
public:                                                                                            \
    template <class QmkT>                                                                          \
    static void qmkLink(QmkT& table, ::qmk::ui::detail::KeyPlace<__COUNTER__ - qmkCounterBase>) {  \
        using QmkS = typename QmkT::SelfType;                                                      \
        using QmkKind = typename ::qmk::ui::detail::DependentKind<KIND, QmkS>::type;               \
        using QmkValue = typename QmkKind::Value;                                                  \
        table.published.keys.push_back(                                                            \
            ::qmk::ui::ViewModelKey{#k, #P, QmkKind::kind, ::qmk::ui::KeyDirection::DIR,           \
                                    ::qmk::ui::detail::isWindowValue<QmkValue>, &typeid(QmkValue), \
                                    &QmkS::template qmkRead_##k<QmkS>, QMK_VM_WRITE_##DIR##_(k),   \
                                    ::qmk::ui::detail::LinkedViewModel<QmkValue>::linked           \
                                        ? &QmkS::template qmkLinked_##k<QmkS>                      \
                                        : nullptr});                                               \
        table.entries.push_back(::qmk::ui::detail::VmKeyEntry<QmkS, typename QmkS::QmkVmModel>{    \
            &QmkS::template qmkCopy_##k<QmkS>, &QmkS::template qmkInstall_##k<QmkS>,               \
            QMK_VM_PUSH_##DIR##_(k)});                                                             \
    }                                                                                              \
                                                                                                   \
private:

// ---- the kinds --------------------------------------------------------------------------

#define QMK_VM_FLAG(k, P, DIR) QMK_VM_KEY_(::qmk::ui::detail::FlagKind, k, P, P, DIR)
#define QMK_VM_HIDDEN_FLAG(k, K, P, DIR)                                                           \
    QMK_VM_KEY_(::qmk::ui::detail::HiddenFlagKind, k, K, P, DIR)
#define QMK_VM_NUMBER(T, k, P, DIR) QMK_VM_KEY_(::qmk::ui::detail::NumberKind<T>, k, P, P, DIR)
#define QMK_VM_TEXT(k, P, DIR) QMK_VM_KEY_(::qmk::ui::detail::TextKind, k, P, P, DIR)
#define QMK_VM_VIEW_MODEL(V, k, P, DIR)                                                            \
    QMK_VM_KEY_(::qmk::ui::detail::ViewModelKind<V>, k, P, P, DIR)
#define QMK_VM_VIEW_MODEL_LIST(V, k, P, DIR)                                                       \
    QMK_VM_KEY_(::qmk::ui::detail::ViewModelListKind<V>, k, P, P, DIR)
#define QMK_VM_VALUE_LIST(E, k, P, DIR)                                                            \
    QMK_VM_KEY_(::qmk::ui::detail::ValueListKind<E>, k, P, P, DIR)
#define QMK_VM_POINT(k, P, DIR) QMK_VM_KEY_(::qmk::ui::detail::PointKind, k, P, P, DIR)
#define QMK_VM_IMAGE(k, P) QMK_VM_KEY_(::qmk::ui::detail::ImageKind, k, P, P, FromModel)

// ---- commands ---------------------------------------------------------------------------

#define QMK_VM_COMMAND(name)                                                                       \
public:                                                                                            \
    void name() {                                                                                  \
        const auto qmkKeep = this->weak_from_this().lock();                                        \
        if (const auto pm = presentationModel()) {                                                 \
            pm->name();                                                                            \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
    static void qmkLink(QmkVmTable& table,                                                         \
                        ::qmk::ui::detail::KeyPlace<__COUNTER__ - qmkCounterBase>) {               \
        table.published.commands.push_back(::qmk::ui::ViewModelCommand{#name, nullptr});           \
    }                                                                                              \
                                                                                                   \
private:

#define QMK_VM_COMMAND_WITH(T, name)                                                               \
public:                                                                                            \
    void name(T argument) {                                                                        \
        const auto qmkKeep = this->weak_from_this().lock();                                        \
        if (const auto pm = presentationModel()) {                                                 \
            pm->name(::qmk::ui::detail::ModelArgument<T>{argument});                               \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
    static void qmkLink(QmkVmTable& table,                                                         \
                        ::qmk::ui::detail::KeyPlace<__COUNTER__ - qmkCounterBase>) {               \
        table.published.commands.push_back(::qmk::ui::ViewModelCommand{#name, &typeid(T)});        \
    }                                                                                              \
                                                                                                   \
private:

// ---- the description ------------------------------------------------------------------

#define QMK_VM_DESCRIPTION(k)                                                                      \
public:                                                                                            \
    const std::optional<std::string>& getDescription() const {                                     \
        return k();                                                                                \
    }                                                                                              \
                                                                                                   \
private:
