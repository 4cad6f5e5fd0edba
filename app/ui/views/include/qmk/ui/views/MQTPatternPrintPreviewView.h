// The pattern print window's preview: every image, text and auxiliary
// rectangle of the window's view model drawn by the view itself in one pass,
// in ascending z order (records of equal z in no fixed order). Images and
// texts are in the sheet's unit and go through the window's affine_MtoV;
// auxiliary rectangles are already in the view's points. The view reports
// its bounds as the window's display area and shows the busy animation
// (48 × 48, centred) from loading until the images are made: isLoading YES
// starts it at once, NO stops it. Replacing the image list moves the
// observation of each image to the new items without a repaint of its own;
// a new image, a new text or auxiliary list or a new transform repaints.
// The interface sets the object controller (the window's view model) and
// calls awakeFromNib. Main thread only.
#pragma once

#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/views/MQTPreviewView.h"

#include <QFont>
#include <QPainter>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QPaintEvent;
class QResizeEvent;

namespace qmk::ui {

class MQTKeyObserver;
class MQTProgressAnimationImageView;
class MQTTimerScheduler;
class QMKPatternImageDrawViewModel;
class QMKPatternPrintWindowViewModel;
class QMKPatternTextDrawViewModel;
class QMKRectDrawDoubleViewModel;

// The kind of one record of the drawing pass.
enum class PatternContentType : int32_t { Image = 0, Text = 1, Auxiliary = 2 };

class MQTPatternPrintPreviewView : public MQTPreviewView {
public:
    // One record of the drawing pass: the item's kind, its z index and the
    // item's view model.
    struct PatternContent {
        PatternContentType type;
        int32_t zIndex;
        std::shared_ptr<QMKObjectViewModel> object;
    };

    // The scheduler (for the busy animation) must outlive the view.
    explicit MQTPatternPrintPreviewView(QWidget* parent = nullptr,
                                        MQTTimerScheduler* scheduler = nullptr);
    ~MQTPatternPrintPreviewView() override;

    // The object controller's content: the window's view model (held weakly
    // until awakeFromNib takes it).
    void setObjectController(const std::shared_ptr<QMKObjectViewModel>& controller);
    // Once: the cursors, the busy animation, the observations, the display area.
    void awakeFromNib();

    const std::shared_ptr<QMKPatternPrintWindowViewModel>& windowViewModel() const {
        return windowViewModel_;
    }
    MQTProgressAnimationImageView* progressView() const { return progressView_.get(); }

    // Images, then texts, then auxiliary rectangles, sorted by z index; none
    // without the controller's content.
    std::optional<std::vector<PatternContent>> sortedDrawContents() const;
    // One item each; nothing for a null item.
    void drawImageWithViewModel(QPainter& painter, const QMKPatternImageDrawViewModel* item) const;
    void drawTextWithViewModel(QPainter& painter, const QMKPatternTextDrawViewModel* item) const;
    static void drawAuxiliaryWithViewModel(QPainter& painter,
                                           const QMKRectDrawDoubleViewModel* item);
    // The bounds written into displayArea_gunit, the animation centred, a
    // repaint; nothing without the controller's content.
    void updateDrawArea();

    // The item's font, as the preview's text items choose it.
    static std::optional<QFont> getFont(const QMKPatternTextDrawViewModel& item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void windowKeyChanged(std::string_view key);
    void observeImageItems();

    std::weak_ptr<QMKObjectViewModel> objectController_;
    std::shared_ptr<QMKPatternPrintWindowViewModel> windowViewModel_;
    std::unique_ptr<MQTProgressAnimationImageView> progressView_;
    std::unique_ptr<MQTKeyObserver> windowObserver_;
    std::vector<std::unique_ptr<MQTKeyObserver>> imageObservers_;
    MQTTimerScheduler* scheduler_;
    bool setUp_ = false;
};

} // namespace qmk::ui
