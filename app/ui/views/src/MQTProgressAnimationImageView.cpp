// The busy animation on a QMovie inside a QLabel.
#include "qmk/ui/views/MQTProgressAnimationImageView.h"

#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/ui/views/MQTTimerScheduler.h"

#include <QFileInfo>
#include <QMovie>

namespace qmk::ui {
namespace {

// The application's image of that name (with its extension), or nothing.
std::unique_ptr<QMovie> animationMovie(const QString& name) {
    const QString path = platform::ApplicationImages::path(name.toStdString());
    if (path.isEmpty()) {
        return nullptr;
    }
    auto movie = std::make_unique<QMovie>(path);
    // A file that QMovie cannot read counts as no animation. The move is needed because the
    // conditional would otherwise try to copy the unique_ptr.
    return movie->isValid() ? std::move(movie) : nullptr;
}

} // namespace

MQTProgressAnimationImageView::MQTProgressAnimationImageView(QWidget* parent,
                                                             MQTTimerScheduler* scheduler)
    : QLabel(parent)
    , scheduler_(scheduler != nullptr ? scheduler : &MQTTimerScheduler::qtScheduler()) {
    setAlignment(Qt::AlignCenter);
    // Gives the view an animation before a caller chooses another.
    setAnimationImage(QStringLiteral("Animation.gif"));
}

MQTProgressAnimationImageView::~MQTProgressAnimationImageView() {
    // The label must let go of the movie before the movie goes.
    setMovie(nullptr);
}

// A parent also deletes its children, so a caller that passes one must release the pointer or
// destroy the view before the parent goes.
std::unique_ptr<MQTProgressAnimationImageView>
MQTProgressAnimationImageView::progressAnimationImageView(QWidget* parent,
                                                          MQTTimerScheduler* scheduler) {
    auto view = std::make_unique<MQTProgressAnimationImageView>(parent, scheduler);
    view->setGeometry(0, 0, 48, 48);
    return view;
}

// False during the start delay, although processing_ is already true then.
bool MQTProgressAnimationImageView::isAnimating() const {
    return movie_ != nullptr && movie_->state() == QMovie::Running;
}

void MQTProgressAnimationImageView::start() {
    show();
    if (movie_ != nullptr) {
        movie_->start();
    }
    // Set even without a movie, so the view counts as busy although nothing moves.
    processing_ = true;
}

void MQTProgressAnimationImageView::stop() {
    if (movie_ != nullptr) {
        movie_->stop();
    }
    hide();
    // This also calls off a pending delayed start: the scheduled call still comes, but
    // delayedStart finds the flag cleared.
    processing_ = false;
}

void MQTProgressAnimationImageView::startDelay() {
    processing_ = true;
    // The view is not shown here; that waits for start() after kStartDelay. The flag is set
    // beforehand because delayedStart tests it.
    scheduler_->scheduleOnce(kStartDelay, this, [this] { delayedStart(); });
}

void MQTProgressAnimationImageView::setAnimationImage(const QString& name) {
    // Must be read before the old movie is replaced, so that a running animation carries on with
    // the new image.
    const bool running = isAnimating();
    // The label lets go of the old movie first, since the assignment below destroys it.
    setMovie(nullptr);
    movie_ = animationMovie(name);
    // If the name gives no movie, the label stays empty and later starts only show it.
    if (movie_ != nullptr) {
        setMovie(movie_.get());
        if (running) {
            movie_->start();
        }
    }
}

void MQTProgressAnimationImageView::delayedStart() {
    if (processing_) {
        start();
    }
}

} // namespace qmk::ui
