// What a view-model class publishes, by name: its keys (each with its kind,
// direction, value type and the presentation-model property it mirrors) and
// its commands. The key-table macros of ViewModelKeys.h fill one table per
// class as the program starts; a binding layer reads and writes keys through
// it without knowing the class.
#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace qmk::ui {

class QMKObjectViewModel;

// How a key's value crosses between the view model and its presentation model.
enum class KeyKind {
    Flag,       // bool, copied
    HiddenFlag, // bool holding the negation of a visibility flag
    Number,     // an integer or double of the key's width; an enumeration as its value
    Text,       // std::optional<std::string>: an empty text is nullopt
    ViewModel,  // a view model of another presentation model (a window key when it shows a window)
    ViewModelList, // std::optional<std::vector<...>> of view models
    ValueList, // std::optional<std::vector<...>> of values (texts, numbers, enumerations, points)
    Point,     // common::PointValue<double> for a model point
    Image,     // std::shared_ptr<view_model::OSImageData>: the platform image, or null
};

// Who changes a key.
enum class KeyDirection {
    Both,      // the user interface writes it and the presentation model gets the value
    FromModel, // read-only: only the presentation model changes it
    ViewOnly,  // the user interface writes it, nothing is pushed; the next callback replaces it
};

struct ViewModelKey {
    std::string_view name;     // the key: "left", "isCheckboxHidden"
    std::string_view property; // the mirrored presentation-model property: "Left"
    KeyKind kind;
    KeyDirection direction;
    bool window;                // a view-model key whose view models show windows
    const std::type_info* type; // the value type of the getter
    // The value held, as the getter gives it.
    std::any (*read)(const QMKObjectViewModel& viewModel);
    // Through the setter; false for a value of another type. Null for a read-only key.
    bool (*write)(QMKObjectViewModel& viewModel, const std::any& value);
    // A view-model key's held view model as the root class, for key paths that
    // go on through it (null when none is held); null for the other kinds.
    std::shared_ptr<QMKObjectViewModel> (*linked)(const QMKObjectViewModel& viewModel) = nullptr;
};

struct ViewModelCommand {
    std::string_view name;
    // Null for a command without an argument.
    const std::type_info* argument;
};

struct ViewModelKeyTable {
    std::string_view className;
    std::vector<ViewModelKey> keys;
    std::vector<ViewModelCommand> commands;

    // Null for a name the class does not publish.
    const ViewModelKey* find(std::string_view name) const;
    const ViewModelCommand* findCommand(std::string_view name) const;
};

} // namespace qmk::ui
