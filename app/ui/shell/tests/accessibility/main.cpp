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
// Exits 2 when the accessibility bus cannot be reached.
#include <atspi/atspi.h>

#include <algorithm>
#include <cstdio>
#include <string>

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

std::string take(gchar* text) {
    std::string out = oneLine(text);
    g_free(text);
    return out;
}

// The deepest tree and the most children of one object a walk reads: a
// list of many rows is read as far as a screen shows.
constexpr int kDeepest = 40;
constexpr int kMostChildren = 400;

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

void walk(AtspiAccessible* object, const std::string& window, const Box& windowBox,
          const std::string& parentRole, const Box& clip, int depth) {
    GError* error = nullptr;
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    const bool shown = states && atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
    std::string flags;
    const struct {
        AtspiStateType state;
        const char* word;
    } kFlags[] = {{ATSPI_STATE_ENABLED, "enabled"},
                  {ATSPI_STATE_FOCUSED, "focused"},
                  {ATSPI_STATE_CHECKED, "checked"},
                  {ATSPI_STATE_SELECTED, "selected"}};
    for (const auto& flag : kFlags) {
        if (states && atspi_state_set_contains(states, flag.state)) {
            flags += (flags.empty() ? "" : ",") + std::string(flag.word);
        }
    }
    if (states) {
        g_object_unref(states);
    }
    if (!shown) {
        return;
    }
    const std::string role = take(atspi_accessible_get_role_name(object, &error));
    g_clear_error(&error);
    const std::string name = take(atspi_accessible_get_name(object, &error));
    g_clear_error(&error);
    const std::string title = depth == 0 ? name : window;
    Box extents;
    bool placed = false;
    if (AtspiComponent* component = atspi_accessible_get_component_iface(object)) {
        if (AtspiRect* rect =
                atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error)) {
            extents = {rect->x, rect->y, rect->width, rect->height};
            placed = true;
            g_free(rect);
        }
        g_clear_error(&error);
        g_object_unref(component);
    }
    // What of it shows: an object without a place of its own takes its
    // box's.
    const Box shownClip = opensOver(role, parentRole) ? kAnywhere : clip;
    const Box seen = placed ? extents.within(shownClip) : Box{};
    const Box inner = placed ? seen : shownClip;
    const Box frame = depth == 0 ? seen : windowBox;
    std::string label;
    if (GArray* relations = atspi_accessible_get_relation_set(object, &error)) {
        for (guint r = 0; r < relations->len && label.empty(); ++r) {
            AtspiRelation* relation = g_array_index(relations, AtspiRelation*, r);
            if (atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY &&
                atspi_relation_get_n_targets(relation) > 0) {
                AtspiAccessible* target = atspi_relation_get_target(relation, 0);
                label = take(atspi_accessible_get_name(target, nullptr));
                g_object_unref(target);
            }
        }
        for (guint r = 0; r < relations->len; ++r) {
            g_object_unref(g_array_index(relations, AtspiRelation*, r));
        }
        g_array_free(relations, TRUE);
    }
    g_clear_error(&error);
    std::printf("%s\t%s\t%s\t%ld %ld %ld %ld\t%s\t%s\t%ld %ld %ld %ld\t%ld %ld %ld %ld\n",
                title.c_str(), role.c_str(), name.c_str(), seen.x, seen.y, seen.width, seen.height,
                flags.c_str(), label.c_str(), frame.x, frame.y, frame.width, frame.height,
                extents.x, extents.y, extents.width, extents.height);
    if (depth >= kDeepest) {
        return;
    }
    const gint children = atspi_accessible_get_child_count(object, &error);
    g_clear_error(&error);
    for (gint i = 0; i < children && i < kMostChildren; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, &error);
        g_clear_error(&error);
        if (child) {
            walk(child, title, frame, role, inner, depth + 1);
            g_object_unref(child);
        }
    }
}

} // namespace

int main() {
    if (atspi_init() < 0) {
        std::fprintf(stderr, "no accessibility bus\n");
        return 2;
    }
    // A busy program answers late; a reader waits for it.
    atspi_set_timeout(20'000, 40'000);
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (!desktop) {
        std::fprintf(stderr, "no desktop on the accessibility bus\n");
        return 2;
    }
    GError* error = nullptr;
    const gint applications = atspi_accessible_get_child_count(desktop, &error);
    g_clear_error(&error);
    for (gint a = 0; a < applications; ++a) {
        AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, a, &error);
        g_clear_error(&error);
        if (!application) {
            continue;
        }
        const gint windows = atspi_accessible_get_child_count(application, &error);
        g_clear_error(&error);
        for (gint w = 0; w < windows; ++w) {
            AtspiAccessible* window = atspi_accessible_get_child_at_index(application, w, &error);
            g_clear_error(&error);
            if (window) {
                walk(window, {}, {}, {}, kAnywhere, 0);
                g_object_unref(window);
            }
        }
        g_object_unref(application);
    }
    g_object_unref(desktop);
    std::fflush(stdout);
    atspi_exit();
    return 0;
}
