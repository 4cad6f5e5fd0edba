#include "qmk/presentation/framework/CallbackTable.h"

namespace qmk::view_model {

namespace {

// Built on first use: the tables register while the program's statics are
// made, in whatever order the linker put their files.
std::vector<CallbackTable*>& registeredTables() {
    static std::vector<CallbackTable*> tables;
    return tables;
}

thread_local const CallbackSlot* callingSlot = nullptr;

} // namespace

CallbackSlot::CallbackSlot(CallbackTable& table, const char* name, Kind kind, WindowOf windowOf)
    : table_(&table)
    , name_(name)
    , kind_(kind)
    , windowOf_(windowOf) {
    table.slots_.push_back(this);
}

void CallbackSlot::call(void* argument) const {
    if (!callback_) {
        return;
    }
    // Restored however the callback ends.
    struct Calling {
        const CallbackSlot* outer;
        explicit Calling(const CallbackSlot* slot)
            : outer(callingSlot) {
            callingSlot = slot;
        }
        ~Calling() { callingSlot = outer; }
    } calling(this);
    callback_(argument);
}

const CallbackSlot* CallbackSlot::calling() {
    return callingSlot;
}

CallbackTable::CallbackTable(const char* className, ObjectOf objectOf)
    : className_(className)
    , objectOf_(objectOf) {
    registeredTables().push_back(this);
}

CallbackSlot* CallbackTable::find(std::string_view name) const {
    for (CallbackSlot* slot : slots_) {
        if (name == slot->name()) {
            return slot;
        }
    }
    return nullptr;
}

void CallbackTable::reset() {
    for (CallbackSlot* slot : slots_) {
        slot->install(nullptr);
    }
}

const std::vector<CallbackTable*>& CallbackTable::all() {
    return registeredTables();
}

CallbackTable* CallbackTable::findClass(std::string_view className) {
    for (CallbackTable* table : registeredTables()) {
        if (className == table->className()) {
            return table;
        }
    }
    return nullptr;
}

void CallbackTable::resetAll() {
    for (CallbackTable* table : registeredTables()) {
        table->reset();
    }
}

} // namespace qmk::view_model
