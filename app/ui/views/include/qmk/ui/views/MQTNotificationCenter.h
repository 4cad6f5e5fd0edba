// The process-wide notification object: a view posts a named notification
// with itself as the object, and every observer added hears it at once, in
// the order they were added, on the thread that posted it (the main
// thread). The tone-curve editor posts "MQTPushDeleteKeyEvent" through it;
// the main window's controller acts on it.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QObject;

namespace qmk::ui {

class MQTNotificationCenter {
public:
    using Observer = std::function<void(const QString& name, QObject* object)>;

    // The one object for the process's life.
    static MQTNotificationCenter& defaultCenter();

    // A token for removeObserver.
    int addObserver(Observer observer);
    // An observer removed while the centre tells is not told any more.
    void removeObserver(int token);
    void postNotificationName(const QString& name, QObject* object);

private:
    MQTNotificationCenter() = default;
    struct Entry {
        int token;
        Observer observer;
    };
    std::vector<Entry> observers_;
    int nextToken_ = 1;
};

} // namespace qmk::ui
