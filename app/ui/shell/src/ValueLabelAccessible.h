// What a screen reader is told of a label that shows a value of its window
// (a profile's file name, a size): the text it shows, and nothing while it
// shows none. The toolkit's own labels read the title of the group around
// them when empty, as if they were the group, and are labelled by it. Such a label carries the
// dynamic property kProperty. Installed once, after the application is
// made; main thread only.
#pragma once

namespace qmk::ui {

class ValueLabelAccessible {
public:
    // The name of the dynamic property (true) that marks such a label.
    static constexpr const char* kProperty = "mqtShowsValue";
    // From now on every such label is told through this interface.
    static void install();
};

} // namespace qmk::ui
