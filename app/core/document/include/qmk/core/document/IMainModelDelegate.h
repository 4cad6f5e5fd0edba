// Told after a main model's creation and around its start-up; the pattern
// print mode replaces children and takes over steps here.
#pragma once

namespace qmk::model {

class MainModel;

class IMainModelDelegate {
public:
    virtual void mainModelInitializeAfter(MainModel& model) = 0;
    virtual void mainModelInitializeAtStartupBefore(MainModel& model) = 0;
    virtual void mainModelInitializeAtStartupAfter(MainModel& model) = 0;

protected:
    ~IMainModelDelegate() = default;
};

} // namespace qmk::model
