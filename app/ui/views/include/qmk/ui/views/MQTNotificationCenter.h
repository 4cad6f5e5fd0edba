// The views' notifications by name: an observer registers a handler for a
// name and gets every notification of that name with its sender, until it
// removes itself by the token it got. Main thread only.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>

namespace qmk::ui {

// Posted by the thumbnail strip after the Delete key, with the strip as sender.
inline constexpr const char* DELETE_KEY_EVENT_NOTIFICATION = "MQTPushDeleteKeyEvent";

class MQTNotificationCenter {
public:
    using Handler = std::function<void(QObject* sender)>;

    static MQTNotificationCenter& defaultCenter();

    int addObserver(const QString& name, Handler handler);
    void removeObserver(int token);
    void post(const QString& name, QObject* sender);

private:
    struct Registration {
        QString name;
        Handler handler;
    };
    std::map<int, Registration> registrations_;
    int next_ = 1;
};

} // namespace qmk::ui
