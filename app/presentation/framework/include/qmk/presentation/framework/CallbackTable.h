// The user-interface callbacks of the presentation-model classes: one table
// per class, one named slot per callback. The classes' install functions
// fill the slots; the user interface installs every class's callbacks once
// at start-up, before the first presentation model exists.
//
// Slot names: "Constructed" and "Destructing" for the two life-cycle
// callbacks, "<Property>Changed" for a property's changed-callback. The
// constructed callback is called with the address of a shared pointer to the
// new object, valid only during the call (CallbackTable::objectOf turns it
// into a shared pointer to the ObjectPresentationModel part); every other
// callback with the instance's callback data.
//
// Tables register themselves in a process-wide list as the program starts,
// so that a tool (the headless test harness) can fill or empty every slot of
// every class by name. Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace qmk::view_model {

class ObjectPresentationModel;
class WindowPresentationModel;
class CallbackTable;

// A user-interface callback.
using UiCallback = void (*)(void*);

class CallbackSlot {
public:
    enum class Kind { Constructed, Destructing, Property, Window };
    // The window a window property of the owner holds now (null for none).
    using WindowOf = std::shared_ptr<WindowPresentationModel> (*)(ObjectPresentationModel& owner);

    // Appends the slot to the table.
    CallbackSlot(CallbackTable& table, const char* name, Kind kind, WindowOf windowOf = nullptr);
    CallbackSlot(const CallbackSlot&) = delete;
    CallbackSlot& operator=(const CallbackSlot&) = delete;

    void install(UiCallback callback) { callback_ = callback; }
    bool isInstalled() const { return callback_ != nullptr; }
    // Calls the installed callback, if any, with the argument.
    void call(void* argument) const;

    const char* name() const { return name_; }
    Kind kind() const { return kind_; }
    const CallbackTable& table() const { return *table_; }
    // Only for window properties.
    WindowOf windowOf() const { return windowOf_; }

    // The slot whose callback is running on this thread (the innermost one),
    // or null: a callback shared by several slots learns here which one
    // called it.
    static const CallbackSlot* calling();

private:
    CallbackTable* table_;
    const char* name_;
    Kind kind_;
    WindowOf windowOf_;
    UiCallback callback_ = nullptr;
};

class CallbackTable {
public:
    // Turns the constructed callback's argument into the object.
    using ObjectOf = std::shared_ptr<ObjectPresentationModel> (*)(void* constructedArgument);

    // Registers the table in the process-wide list.
    CallbackTable(const char* className, ObjectOf objectOf);
    CallbackTable(const CallbackTable&) = delete;
    CallbackTable& operator=(const CallbackTable&) = delete;

    const char* className() const { return className_; }
    const std::vector<CallbackSlot*>& slots() const { return slots_; }
    // Null when the class has no slot of that name.
    CallbackSlot* find(std::string_view name) const;
    // Empties every slot.
    void reset();
    std::shared_ptr<ObjectPresentationModel> objectOf(void* constructedArgument) const {
        return objectOf_(constructedArgument);
    }

    // Every class's table, in the order the program registered them.
    static const std::vector<CallbackTable*>& all();
    // Null when no class of that name has registered.
    static CallbackTable* findClass(std::string_view className);
    // Empties every slot of every table.
    static void resetAll();

private:
    friend class CallbackSlot;

    const char* className_;
    ObjectOf objectOf_;
    std::vector<CallbackSlot*> slots_;
};

} // namespace qmk::view_model
