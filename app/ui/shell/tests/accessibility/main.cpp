// Lists what a screen reader finds of the programs on the session's
// accessibility bus (AT-SPI): each shown object of each application's
// windows, one a line, as
//   <window title> TAB <role> TAB <name> TAB <x> <y> <width> <height> TAB <states> TAB <label>
//   TAB <the window's x> <y> <width> <height> TAB <whole x> <y> <width> <height>
// with the part of its extents on the screen that its window and every box
// around it show (none, 0 0 0 0, for a control scrolled out of sight), the
// states among "enabled", "focused",
// "checked" and "selected", and the name of the label it is labelled by (a
// pop-up's name is its current choice, its label its title), and where its
// window is (two windows may have one title), and the whole of its extents,
// shown or not (a control its box cuts is wider than its part shown). An object that is not shown
// is passed over with everything inside it. The Xvfb tests find the controls they press in it.
//
// With `--window <title>` it reads only the windows of that title (of
// titles that match the expression where it starts with ^), each line as
// without it: a look for a control of the main window does not read a
// dialog's tree, nor the other way round.
//
// Each question is a round trip to the program's accessibility bridge: asked
// one after the other, each waits for the answer before it and wakes the
// bus's daemon, the program and the tool once more. The questions about one
// object's brothers go out together and their answers are read as they come
// back, and an object's children are asked for in one question.
//
// Exits 2 when the accessibility bus cannot be reached.
#include <atspi/atspi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// A title, role or name on one line of its own field.
std::string oneLine(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return out;
}

// The deepest tree and the most children of one object a walk reads: a
// list of many rows is read as far as a screen shows.
constexpr int kDeepest = 40;
constexpr int kMostChildren = 400;

// A busy program answers late; a reader waits for it.
constexpr int kAnswerWithinMs = 20'000;

// A part of the screen.
struct Box {
    long x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    Box within(const Box& clip) const {
        const long left = std::max(x, clip.x);
        const long top = std::max(y, clip.y);
        const long right = std::min(x + width, clip.x + clip.width);
        const long bottom = std::min(y + height, clip.y + clip.height);
        return right > left && bottom > top ? Box{left, top, right - left, bottom - top} : Box{};
    }
};

// The whole screen: what a pop-up's list or a menu may cover, whatever
// the control that opened it.
constexpr Box kAnywhere{-100'000, -100'000, 200'000, 200'000};

// Objects that show in their own window over the others: a menu, a
// pop-up's list, a tool tip.
bool opensOver(const std::string& role, const std::string& parentRole) {
    return role == "menu" || role == "window" || role == "tool tip" || parentRole == "combo box" ||
           parentRole == "menu item" || parentRole == "menu";
}

// Roles whose children may be a list's many rows: their count is asked
// first, so that no more of them than a walk reads are made.
bool holdsRows(AtspiRole role) {
    return role == ATSPI_ROLE_LIST || role == ATSPI_ROLE_LIST_BOX || role == ATSPI_ROLE_TABLE ||
           role == ATSPI_ROLE_TREE || role == ATSPI_ROLE_TREE_TABLE || role == ATSPI_ROLE_TABLE_ROW;
}

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kComponent = "org.a11y.atspi.Component";

// An object on the bus: the application's bus name and its path there.
struct Reference {
    std::string bus;
    std::string path;
};

// One question sent; its answer is read when it is needed.
class Question {
public:
    Question() = default;
    Question(DBusConnection* bus, const Reference& object, const char* interface,
             const char* method, const std::vector<std::pair<int, const void*>>& arguments = {}) {
        DBusMessage* call = dbus_message_new_method_call(object.bus.c_str(), object.path.c_str(),
                                                         interface, method);
        if (!call) {
            return;
        }
        DBusMessageIter iter;
        dbus_message_iter_init_append(call, &iter);
        for (const auto& [type, value] : arguments) {
            dbus_message_iter_append_basic(&iter, type, value);
        }
        if (!dbus_connection_send_with_reply(bus, call, &pending_, kAnswerWithinMs)) {
            pending_ = nullptr;
        }
        dbus_message_unref(call);
    }
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;
    Question(Question&& other) noexcept { *this = std::move(other); }
    Question& operator=(Question&& other) noexcept {
        std::swap(pending_, other.pending_);
        std::swap(answer_, other.answer_);
        return *this;
    }
    ~Question() {
        if (pending_) {
            dbus_pending_call_cancel(pending_);
            dbus_pending_call_unref(pending_);
        }
        if (answer_) {
            dbus_message_unref(answer_);
        }
    }
    // The answer's first value, none when the question failed.
    std::optional<DBusMessageIter> answer() {
        if (pending_) {
            dbus_pending_call_block(pending_);
            answer_ = dbus_pending_call_steal_reply(pending_);
            dbus_pending_call_unref(pending_);
            pending_ = nullptr;
        }
        DBusMessageIter iter;
        if (!answer_ || dbus_message_get_type(answer_) != DBUS_MESSAGE_TYPE_METHOD_RETURN ||
            !dbus_message_iter_init(answer_, &iter)) {
            return std::nullopt;
        }
        return iter;
    }

private:
    DBusPendingCall* pending_ = nullptr;
    DBusMessage* answer_ = nullptr;
};

Question property(DBusConnection* bus, const Reference& object, const char* name) {
    const char* interface = kAccessible;
    return Question(bus, object, "org.freedesktop.DBus.Properties", "Get",
                    {{DBUS_TYPE_STRING, &interface}, {DBUS_TYPE_STRING, &name}});
}

// The value inside a variant, or the value itself.
DBusMessageIter unwrapped(DBusMessageIter iter) {
    if (dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_VARIANT) {
        DBusMessageIter inner;
        dbus_message_iter_recurse(&iter, &inner);
        return inner;
    }
    return iter;
}

std::string textOf(Question& question) {
    auto iter = question.answer();
    if (!iter) {
        return {};
    }
    DBusMessageIter value = unwrapped(*iter);
    if (dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_STRING) {
        return {};
    }
    const char* text = nullptr;
    dbus_message_iter_get_basic(&value, &text);
    return oneLine(text);
}

std::optional<long> numberOf(Question& question) {
    auto iter = question.answer();
    if (!iter) {
        return std::nullopt;
    }
    DBusMessageIter value = unwrapped(*iter);
    const int type = dbus_message_iter_get_arg_type(&value);
    if (type == DBUS_TYPE_INT32) {
        dbus_int32_t number = 0;
        dbus_message_iter_get_basic(&value, &number);
        return number;
    }
    if (type == DBUS_TYPE_UINT32) {
        dbus_uint32_t number = 0;
        dbus_message_iter_get_basic(&value, &number);
        return static_cast<long>(number);
    }
    return std::nullopt;
}

// An object's (bus name, path) at the iterator.
std::optional<Reference> referenceAt(DBusMessageIter iter) {
    if (dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_STRUCT) {
        return std::nullopt;
    }
    DBusMessageIter fields;
    dbus_message_iter_recurse(&iter, &fields);
    const char* bus = nullptr;
    const char* path = nullptr;
    if (dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_STRING) {
        return std::nullopt;
    }
    dbus_message_iter_get_basic(&fields, &bus);
    dbus_message_iter_next(&fields);
    if (dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_OBJECT_PATH) {
        return std::nullopt;
    }
    dbus_message_iter_get_basic(&fields, &path);
    return Reference{bus, path};
}

// The references of an array of them, at most `most`.
std::vector<Reference> referencesOf(Question& question, size_t most) {
    std::vector<Reference> found;
    auto iter = question.answer();
    if (!iter || dbus_message_iter_get_arg_type(&*iter) != DBUS_TYPE_ARRAY) {
        return found;
    }
    DBusMessageIter each;
    dbus_message_iter_recurse(&*iter, &each);
    while (found.size() < most && dbus_message_iter_get_arg_type(&each) == DBUS_TYPE_STRUCT) {
        if (auto reference = referenceAt(each)) {
            found.push_back(std::move(*reference));
        }
        dbus_message_iter_next(&each);
    }
    return found;
}

// The children of an object, at most a walk's: in one question, or for a
// list of rows one at a time after their count.
class ChildrenQuestion {
public:
    ChildrenQuestion(DBusConnection* bus, const Reference& object, AtspiRole role)
        : bus_(bus)
        , object_(object)
        , rows_(holdsRows(role)) {
        question_ = rows_ ? property(bus, object, "ChildCount")
                          : Question(bus, object, kAccessible, "GetChildren");
    }
    std::vector<Reference> answer() {
        if (!rows_) {
            return referencesOf(question_, kMostChildren);
        }
        const long count = std::min<long>(numberOf(question_).value_or(0), kMostChildren);
        std::vector<Question> each;
        for (dbus_int32_t i = 0; i < count; ++i) {
            each.emplace_back(bus_, object_, kAccessible, "GetChildAtIndex",
                              std::vector<std::pair<int, const void*>>{{DBUS_TYPE_INT32, &i}});
        }
        std::vector<Reference> found;
        for (Question& question : each) {
            auto iter = question.answer();
            if (iter) {
                if (auto reference = referenceAt(*iter)) {
                    found.push_back(std::move(*reference));
                }
            }
        }
        return found;
    }

private:
    DBusConnection* bus_;
    Reference object_;
    bool rows_;
    Question question_;
};

// The states of an object as their bits.
struct States {
    unsigned long long bits = 0;
    bool has(AtspiStateType state) const {
        const auto bit = static_cast<unsigned>(state);
        return bit < 64 && (bits >> bit & 1ULL) != 0;
    }
};

std::optional<States> stateBitsOf(Question& question) {
    auto iter = question.answer();
    if (!iter || dbus_message_iter_get_arg_type(&*iter) != DBUS_TYPE_ARRAY) {
        return std::nullopt;
    }
    DBusMessageIter words;
    dbus_message_iter_recurse(&*iter, &words);
    States states;
    for (unsigned shift = 0;
         shift < 64 && dbus_message_iter_get_arg_type(&words) == DBUS_TYPE_UINT32; shift += 32) {
        dbus_uint32_t word = 0;
        dbus_message_iter_get_basic(&words, &word);
        states.bits |= static_cast<unsigned long long>(word) << shift;
        dbus_message_iter_next(&words);
    }
    return states;
}

std::string roleName(DBusConnection* bus, const Reference& object, AtspiRole role) {
    if (gchar* name = atspi_role_get_name(role)) {
        std::string out = oneLine(name);
        g_free(name);
        return out;
    }
    Question asked(bus, object, kAccessible, "GetRoleName");
    return textOf(asked);
}

bool hasComponent(Question& question) {
    auto iter = question.answer();
    if (!iter || dbus_message_iter_get_arg_type(&*iter) != DBUS_TYPE_ARRAY) {
        return false;
    }
    DBusMessageIter each;
    dbus_message_iter_recurse(&*iter, &each);
    for (; dbus_message_iter_get_arg_type(&each) == DBUS_TYPE_STRING;
         dbus_message_iter_next(&each)) {
        const char* name = nullptr;
        dbus_message_iter_get_basic(&each, &name);
        if (std::strcmp(name, kComponent) == 0) {
            return true;
        }
    }
    return false;
}

std::optional<Box> boxOf(Question& question) {
    auto iter = question.answer();
    if (!iter || dbus_message_iter_get_arg_type(&*iter) != DBUS_TYPE_STRUCT) {
        return std::nullopt;
    }
    DBusMessageIter fields;
    dbus_message_iter_recurse(&*iter, &fields);
    long values[4] = {-1, -1, -1, -1};
    for (long& value : values) {
        if (dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_INT32) {
            break;
        }
        dbus_int32_t number = 0;
        dbus_message_iter_get_basic(&fields, &number);
        value = number;
        dbus_message_iter_next(&fields);
    }
    return Box{values[0], values[1], values[2], values[3]};
}

// The first object of the first labelled-by relation, if any.
std::optional<Reference> labelledBy(Question& question) {
    auto iter = question.answer();
    if (!iter || dbus_message_iter_get_arg_type(&*iter) != DBUS_TYPE_ARRAY) {
        return std::nullopt;
    }
    DBusMessageIter relations;
    dbus_message_iter_recurse(&*iter, &relations);
    for (; dbus_message_iter_get_arg_type(&relations) == DBUS_TYPE_STRUCT;
         dbus_message_iter_next(&relations)) {
        DBusMessageIter fields;
        dbus_message_iter_recurse(&relations, &fields);
        dbus_uint32_t type = 0;
        if (dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_UINT32) {
            continue;
        }
        dbus_message_iter_get_basic(&fields, &type);
        dbus_message_iter_next(&fields);
        if (type != ATSPI_RELATION_LABELLED_BY ||
            dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_ARRAY) {
            continue;
        }
        DBusMessageIter targets;
        dbus_message_iter_recurse(&fields, &targets);
        if (auto target = referenceAt(targets)) {
            return target;
        }
    }
    return std::nullopt;
}

// Where a walk is: the window's title and place, the role of the object
// above and the part of the screen the boxes around show.
struct Context {
    std::string window;
    Box windowBox;
    std::string parentRole;
    Box clip;
    int depth = 0;
};

class Walk {
public:
    explicit Walk(DBusConnection* bus)
        : bus_(bus) {}

    // The objects, brothers of one parent in the tree's order, and all that
    // is shown inside them.
    void objects(const std::vector<Reference>& brothers, const Context& at) {
        std::vector<Question> stateQuestions;
        for (const Reference& object : brothers) {
            stateQuestions.emplace_back(bus_, object, kAccessible, "GetState");
        }
        // The facts of the shown ones, asked together.
        struct Shown {
            const Reference* object;
            States states;
            Question role, name, interfaces, extents, relations;
        };
        std::vector<Shown> shown;
        for (size_t i = 0; i < brothers.size(); ++i) {
            const auto states = stateBitsOf(stateQuestions[i]);
            if (!states || !states->has(ATSPI_STATE_SHOWING)) {
                continue;
            }
            const Reference& object = brothers[i];
            const dbus_uint32_t screen = ATSPI_COORD_TYPE_SCREEN;
            shown.push_back(
                {&object, *states, Question(bus_, object, kAccessible, "GetRole"),
                 property(bus_, object, "Name"),
                 Question(bus_, object, kAccessible, "GetInterfaces"),
                 Question(bus_, object, kComponent, "GetExtents", {{DBUS_TYPE_UINT32, &screen}}),
                 Question(bus_, object, kAccessible, "GetRelationSet")});
        }
        struct Read {
            std::string role, name, flags;
            AtspiRole roleNumber = ATSPI_ROLE_INVALID;
            std::optional<Box> extents;
            std::optional<Reference> label;
        };
        std::vector<Read> read(shown.size());
        std::vector<Question> labelQuestions;
        std::vector<size_t> labelled;
        for (size_t i = 0; i < shown.size(); ++i) {
            Shown& each = shown[i];
            Read& facts = read[i];
            facts.roleNumber = static_cast<AtspiRole>(numberOf(each.role).value_or(0));
            facts.role = roleName(bus_, *each.object, facts.roleNumber);
            facts.name = textOf(each.name);
            const struct {
                AtspiStateType state;
                const char* word;
            } kFlags[] = {{ATSPI_STATE_ENABLED, "enabled"},
                          {ATSPI_STATE_FOCUSED, "focused"},
                          {ATSPI_STATE_CHECKED, "checked"},
                          {ATSPI_STATE_SELECTED, "selected"}};
            for (const auto& flag : kFlags) {
                if (each.states.has(flag.state)) {
                    facts.flags += (facts.flags.empty() ? "" : ",") + std::string(flag.word);
                }
            }
            // Without a component it has no place of its own, whatever its
            // bridge answers for one.
            const bool component = hasComponent(each.interfaces);
            const auto box = boxOf(each.extents);
            if (component) {
                facts.extents = box.value_or(Box{-1, -1, -1, -1});
            }
            if (auto target = labelledBy(each.relations)) {
                labelQuestions.push_back(property(bus_, *target, "Name"));
                labelled.push_back(i);
            }
        }
        std::vector<std::string> labels(shown.size());
        for (size_t k = 0; k < labelled.size(); ++k) {
            labels[labelled[k]] = textOf(labelQuestions[k]);
        }
        // Their children, asked together.
        std::vector<std::optional<ChildrenQuestion>> children(shown.size());
        if (at.depth < kDeepest) {
            for (size_t i = 0; i < shown.size(); ++i) {
                children[i].emplace(bus_, *shown[i].object, read[i].roleNumber);
            }
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            const Read& facts = read[i];
            const std::string title = at.depth == 0 ? facts.name : at.window;
            const Box extents = facts.extents.value_or(Box{});
            const bool placed = facts.extents.has_value();
            // What of it shows: an object without a place of its own takes
            // its box's.
            const Box shownClip = opensOver(facts.role, at.parentRole) ? kAnywhere : at.clip;
            const Box seen = placed ? extents.within(shownClip) : Box{};
            const Box inner = placed ? seen : shownClip;
            const Box frame = at.depth == 0 ? seen : at.windowBox;
            std::printf("%s\t%s\t%s\t%ld %ld %ld %ld\t%s\t%s\t%ld %ld %ld %ld\t%ld %ld %ld %ld\n",
                        title.c_str(), facts.role.c_str(), facts.name.c_str(), seen.x, seen.y,
                        seen.width, seen.height, facts.flags.c_str(), labels[i].c_str(), frame.x,
                        frame.y, frame.width, frame.height, extents.x, extents.y, extents.width,
                        extents.height);
            if (children[i]) {
                const auto inside = children[i]->answer();
                objects(inside, {title, frame, facts.role, inner, at.depth + 1});
            }
        }
    }

private:
    DBusConnection* bus_;
};

// Whether the window's title is the one asked for, or matches it where it
// is an expression (starts with ^); any title where none is asked.
class TitleFilter {
public:
    explicit TitleFilter(std::optional<std::string> asked)
        : asked_(std::move(asked)) {
        if (asked_ && !asked_->empty() && asked_->front() == '^') {
            pattern_.emplace(*asked_);
        }
    }
    bool any() const { return !asked_; }
    bool takes(const std::string& title) const {
        if (!asked_) {
            return true;
        }
        return pattern_ ? std::regex_search(title, *pattern_) : title == *asked_;
    }

private:
    std::optional<std::string> asked_;
    std::optional<std::regex> pattern_;
};

} // namespace

int main(int argc, char** argv) {
    std::optional<std::string> window;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc) {
            window = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--window <title or ^expression>]\n", argv[0]);
            return 1;
        }
    }
    const TitleFilter titles(window);
    if (atspi_init() < 0) {
        std::fprintf(stderr, "no accessibility bus\n");
        return 2;
    }
    atspi_set_timeout(kAnswerWithinMs, 2 * kAnswerWithinMs);
    AtspiAccessible* desktop = atspi_get_desktop(0);
    DBusConnection* bus = atspi_get_a11y_bus();
    if (!desktop || !bus) {
        std::fprintf(stderr, "no desktop on the accessibility bus\n");
        return 2;
    }
    GError* error = nullptr;
    const gint applications = atspi_accessible_get_child_count(desktop, &error);
    g_clear_error(&error);
    Walk walk(bus);
    for (gint a = 0; a < applications; ++a) {
        AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, a, &error);
        g_clear_error(&error);
        if (!application) {
            continue;
        }
        const AtspiObject& object = application->parent;
        if (object.app && object.app->bus_name && object.path) {
            const Reference root{object.app->bus_name, object.path};
            Question asked(bus, root, kAccessible, "GetChildren");
            std::vector<Reference> windows = referencesOf(asked, static_cast<size_t>(-1));
            if (!titles.any()) {
                // Only the windows of that title: their names asked together.
                std::vector<Question> names;
                for (const Reference& each : windows) {
                    names.push_back(property(bus, each, "Name"));
                }
                std::vector<Reference> taken;
                for (size_t w = 0; w < windows.size(); ++w) {
                    if (titles.takes(textOf(names[w]))) {
                        taken.push_back(windows[w]);
                    }
                }
                windows = std::move(taken);
            }
            walk.objects(windows, {{}, {}, {}, kAnywhere, 0});
        }
        g_object_unref(application);
    }
    g_object_unref(desktop);
    std::fflush(stdout);
    atspi_exit();
    return 0;
}
