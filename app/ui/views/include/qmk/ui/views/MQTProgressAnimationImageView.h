// The busy animation: an image view playing the animated image
// "Animation.gif" of the application's images, at once or after half a
// second, so that work that ends quickly never flashes an animation.
// Main thread only.
#pragma once

#include <QLabel>

#include <chrono>
#include <memory>

class QMovie;

namespace qmk::ui {

class MQTTimerScheduler;

class MQTProgressAnimationImageView : public QLabel {
public:
    // The wait before a delayed start shows the animation.
    static constexpr std::chrono::milliseconds kStartDelay{500};

    // The view's geometry is left as given; the movie is the application's
    // "Animation.gif" (none when the file is missing: the view shows
    // nothing). Neither hides the view nor starts the movie. The scheduler
    // must outlive the view; tests hand in their own.
    explicit MQTProgressAnimationImageView(QWidget* parent = nullptr,
                                           MQTTimerScheduler* scheduler = nullptr);
    ~MQTProgressAnimationImageView() override;

    // A new view at (0, 0, 48, 48).
    static std::unique_ptr<MQTProgressAnimationImageView>
    progressAnimationImageView(QWidget* parent = nullptr, MQTTimerScheduler* scheduler = nullptr);

    // The animation is wanted: false at first, true from start or
    // startDelay on, false again after stop.
    bool isProcessing() const { return processing_; }
    // Whether the movie runs.
    bool isAnimating() const;

    // Shows the view and runs the movie.
    void start();
    // Stops the movie and hides the view.
    void stop();
    // Wants the animation and starts it after kStartDelay, unless stop
    // came first. A second call during the wait schedules a further start;
    // each starts only if the animation is still wanted when it fires.
    void startDelay();

    // Plays the named image of the application's images instead (no
    // movie when it is missing).
    void setAnimationImage(const QString& name);

private:
    void delayedStart();

    MQTTimerScheduler* scheduler_;
    std::unique_ptr<QMovie> movie_;
    bool processing_ = false;
};

} // namespace qmk::ui
