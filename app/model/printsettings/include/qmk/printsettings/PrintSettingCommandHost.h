// What the print settings model's command bases ask of the model: a command
// begins and ends; while commands run, the model's announcements wait, and
// the outermost end announces each changed property once.
#pragma once

namespace qmk::model {

class IPrintSettingCommandHost {
public:
    virtual ~IPrintSettingCommandHost() = default;
    // True when no other command is running: this one is the outermost.
    virtual bool printSettingCommandBegins() = 0;
    // The outermost command is done: announces what waited for it.
    virtual void printSettingCommandEnds() = 0;
};

} // namespace qmk::model
