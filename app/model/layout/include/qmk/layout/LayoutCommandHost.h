// What the layout document's command bases share with the document: a slot
// or page command holds the current slot's limit properties back while it
// runs, and the outermost command publishes them once, after it is done.
#pragma once

namespace qmk::model {

class ILayoutCommandHost {
public:
    virtual ~ILayoutCommandHost() = default;
    // True when no other command is running: this one is the outermost.
    virtual bool layoutCommandBegins() = 0;
    // The outermost command is done: publishes the limits that waited for it.
    virtual void layoutCommandEnds() = 0;
};

} // namespace qmk::model
