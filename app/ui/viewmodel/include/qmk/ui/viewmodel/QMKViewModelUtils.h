// The conversions every view model makes between its presentation model's
// values (UTF-8 strings, numbers, enumerations, shared pointers to
// presentation models) and what the user interface holds under its keys:
//
//   text                 std::optional<std::string>; nullopt stands for the empty
//                        string in both directions
//   list of texts        std::optional<std::vector<std::optional<std::string>>>; an
//                        empty list is nullopt, an empty text inside it a nullopt
//                        element (the placeholder for a missing value)
//   list of numbers,     std::optional<std::vector<int>> and so on; an empty list is
//   enumerations, points nullopt
//   list of view models  std::optional<std::vector<std::shared_ptr<V>>>; an empty
//                        list is an empty vector, never nullopt
//
// Plain functions without state; the families over element types are
// templates.
#pragma once

#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/viewmodel/ThreeState.h"

#include "qmk/presentation/framework/ObjectPresentationModel.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace qmk::ui {

class QMKViewModelUtils {
public:
    // Negative gives mixed, zero off, positive on.
    static model::ThreeState threeStateWithNSCellStateValue(long state);
    // -1, 0 or 1.
    static long nsCellStateValueWithThreeState(model::ThreeState state);

    // Its bytes up to the first NUL; nullopt gives an empty string.
    static std::string tstringWithString(const std::optional<std::string>& text);
    // An empty string, or one that is no valid UTF-8, gives nullopt.
    static std::optional<std::string> stringWithTstring(const std::string& text);
    // Replaces, for each argument in turn (numbered from 1), every "%<n>$@" of the
    // whole text by the argument. An empty format or no arguments give "".
    static std::string tstringWithFormat(const std::optional<std::string>& format,
                                         const std::vector<std::string>& arguments);

    // The view model held in the presentation model's callback data; null for a
    // null pointer or a presentation model without a view model.
    static std::shared_ptr<QMKObjectViewModel>
    viewModelFrom(const view_model::ObjectPresentationModel* pm);
    template <class V, class T>
    static std::shared_ptr<V> viewModelFrom(const std::shared_ptr<T>& pm) {
        return std::static_pointer_cast<V>(viewModelFrom(pm.get()));
    }

    // The view models of the list in order, leaving out presentation models
    // without one; an empty list gives an empty vector.
    template <class V, class T>
    static std::optional<std::vector<std::shared_ptr<V>>>
    viewModelsFrom(const std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::shared_ptr<V>> viewModels;
        viewModels.reserve(list.size());
        for (const auto& pm : list) {
            if (auto viewModel = viewModelFrom<V>(pm)) {
                viewModels.push_back(std::move(viewModel));
            }
        }
        return viewModels;
    }
    // One presentation model per element, in order (makePresentationModelIfNeeds,
    // taken as T unchecked); a null element or one without a presentation model
    // gives an empty pointer. nullopt gives an empty list.
    template <class T, class V>
    static std::vector<std::shared_ptr<T>>
    presentationModelsFrom(const std::optional<std::vector<std::shared_ptr<V>>>& array) {
        std::vector<std::shared_ptr<T>> list;
        if (!array) {
            return list;
        }
        list.reserve(array->size());
        for (const auto& viewModel : *array) {
            list.push_back(
                viewModel ? std::static_pointer_cast<T>(viewModel->makePresentationModelIfNeeds())
                          : nullptr);
        }
        return list;
    }

    // One element of a list: a string as a text (nullopt for an empty one),
    // any other value as itself.
    static std::optional<std::string> objectWithValue(const std::string& value) {
        return stringWithTstring(value);
    }
    template <class T>
    requires(!std::is_same_v<T, std::string>) static T objectWithValue(const T& value) {
        return value;
    }
    static std::string valueWithObject(const std::optional<std::string>& object) {
        return tstringWithString(object);
    }
    template <class T> static T valueWithObject(const T& object) { return object; }

    // nullopt for an empty vector, else one element per value.
    template <class V> static auto arrayWithValues(const std::vector<V>& values) {
        using Object = decltype(objectWithValue(std::declval<const V&>()));
        std::optional<std::vector<Object>> array;
        if (values.empty()) {
            return array;
        }
        array.emplace();
        array->reserve(values.size());
        for (const auto& value : values) {
            array->push_back(objectWithValue(value));
        }
        return array;
    }
    template <class V, class F>
    static auto arrayWithValues(const std::vector<V>& values, F convert) {
        using Object = std::decay_t<decltype(convert(std::declval<const V&>()))>;
        std::optional<std::vector<Object>> array;
        if (values.empty()) {
            return array;
        }
        array.emplace();
        array->reserve(values.size());
        for (const auto& value : values) {
            array->push_back(convert(value));
        }
        return array;
    }
    // One value per element, in order; nullopt gives an empty vector.
    template <class V, class O>
    static std::vector<V> valuesWithArray(const std::optional<std::vector<O>>& array) {
        std::vector<V> values;
        if (!array) {
            return values;
        }
        values.reserve(array->size());
        for (const auto& object : *array) {
            values.push_back(valueWithObject(object));
        }
        return values;
    }
    template <class V, class O, class F>
    static std::vector<V> valuesWithArray(const std::optional<std::vector<O>>& array, F convert) {
        std::vector<V> values;
        if (!array) {
            return values;
        }
        values.reserve(array->size());
        for (const auto& object : *array) {
            values.push_back(convert(object));
        }
        return values;
    }

    template <class T> static int objectWithEnum(T value) { return static_cast<int>(value); }
    template <class T> static T enumWithObject(int object) { return static_cast<T>(object); }
};

} // namespace qmk::ui
