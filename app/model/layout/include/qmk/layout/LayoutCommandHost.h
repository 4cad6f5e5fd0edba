// What the layout document's command bases ask of the document: a slot or
// page command holds the current slot's limit properties back while it runs,
// and the outermost command publishes them once, after it is done; the
// selection reads the area-selection mode and turns the layout custom, and
// the paper-change commands leave fixed layouts alone.
#pragma once

namespace qmk::model {

class ILayoutCommandHost {
public:
    virtual ~ILayoutCommandHost() = default;
    // True when no other command is running: this one is the outermost.
    virtual bool layoutCommandBegins() = 0;
    // The outermost command is done: publishes the limits that waited for it.
    virtual void layoutCommandEnds() = 0;
    virtual bool layoutIsAreaSelectMode() const = 0;
    // An edit made the layout differ from its type: it becomes a custom one.
    virtual void layoutEditTurnsCustom() = 0;
    // The current layout is a fixed one, as the document's delegate may decide.
    virtual bool layoutIsCurrentLayoutFixed() const = 0;
};

} // namespace qmk::model
