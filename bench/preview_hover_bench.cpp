// One pointer move over the page preview's canvas on real widgets,
// offscreen: an index page of 100 image slots (10 x 10) with ten of them
// selected, each selected slot drawn with its frame and eight knobs as
// editing aids (90 aids and the sheet).
//
// BM_PointerMoveOver100Slots: a mouse move with no button sent to the
// canvas's event view, its record, the preview's view model's mouseDrag,
// the presentation model announcing the editing aids again (what a drag
// step's renewal does; a plain hover renews nothing), the canvas moving and
// restyling its aid views in place, and the canvas painted into an image of
// its size. Beside it, in the same run, a plain repaint of the same canvas
// into the same image. The counters give both in milliseconds, and how many
// aid views the moves made (0: every view was reused).
#include "qmk/common/InputEventData.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/ui/views/MQTPreviewAuxiliariesView.h"
#include "qmk/ui/views/MQTPreviewDisplayAreaView.h"
#include "qmk/ui/views/MQTPreviewDrawAreaView.h"
#include "qmk/ui/views/MQTPreviewImageView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace qmk;
using ImageList = std::vector<std::shared_ptr<ui::QMKPreviewImageDrawViewModel>>;
using AidList = std::vector<std::shared_ptr<ui::QMKRectDrawDoubleViewModel>>;

// The host, the display view, the sheet aid and the painted image all take this size, and the slot
// grid is cut from it, so a cell is 90 x 70 and changing it here moves everything together.
constexpr QSize kCanvas(900, 700);

// The preview's presentation model; its move step announces the aids.
class HoveredPreviewArea : public view_model::PreviewAreaPresentationModel {
public:
    using PreviewAreaPresentationModel::PreviewAreaPresentationModel;
    // Static, so the benchmark can set it without a pointer to the derived type. It outlives any
    // one run while the function put in it refers to that run's locals, so it has to be emptied
    // before those locals go.
    static inline std::function<void(double, double)> handler;

protected:
    // The base class's own drag step is not called, so a move costs what the handler does and no
    // real drag runs. An event that is null or has no position is dropped.
    void onMouseDrag(const std::shared_ptr<model::MouseEventData>& event) override {
        if (handler && event && event->getPosition()) {
            handler(event->getPosition()->getX(), event->getPosition()->getY());
        }
    }
};

// Run at each entry of the benchmark function, which the library may enter several times while it
// settles the number of iterations, and before that function makes its first view model.
void installPreviewCallbacks() {
    using namespace ui;
    QMKRectViewModel::installCallbacks();
    QMKRectDoubleViewModel::installCallbacks();
    QMKRgbaColorViewModel::installCallbacks();
    QMKAffineTransformViewModel::installCallbacks();
    QMKDrawFilterInfoViewModel::installCallbacks();
    QMKItemContentViewModel::installCallbacks();
    QMKPreviewInformationItemViewModel::installCallbacks();
    QMKPreviewInformationAreaViewModel::installCallbacks();
    QMKPaperSizeDataViewModel::installCallbacks();
    QMKPaperSizeSettingWindowViewModel::installCallbacks();
    QMKPreviewFloatingMenuViewModel::installCallbacks();
    QMKMenuControllerViewModel::installCallbacks();
    QMKPreviewImageDrawViewModel::installCallbacks();
    QMKPreviewAreaViewModel::installCallbacks();
}

std::shared_ptr<ui::QMKRectDoubleViewModel> rectDouble(double l, double t, double w, double h) {
    auto rect = std::make_shared<ui::QMKRectDoubleViewModel>();
    rect->setLeft(l);
    rect->setTop(t);
    rect->setWidth(w);
    rect->setHeight(h);
    return rect;
}

// The item is filled through its change notifications, with no presentation model behind it. The
// draw filter's area equals the destination, so it cuts nothing off the image, but it is a
// rectangle object of its own, not shared with the item.
std::shared_ptr<ui::QMKPreviewImageDrawViewModel> imageItem(const QImage& image,
                                                            const QRectF& place, int z) {
    auto item = std::make_shared<ui::QMKPreviewImageDrawViewModel>();
    item->imageDataChanged(std::make_shared<view_model::OSImageData>(
        std::make_unique<common::OSImageDataImpl>(image)));
    item->dstRectChanged(rectDouble(place.x(), place.y(), place.width(), place.height()));
    item->alphaChanged(255);
    item->rotateChanged(0);
    item->zIndexChanged(z);
    item->isInscribedChanged(true);
    item->requestStatusChanged(2);
    auto filter = std::make_shared<ui::QMKDrawFilterInfoViewModel>();
    filter->drawAreaRectChanged(rectDouble(place.x(), place.y(), place.width(), place.height()));
    filter->outsideAlphaChanged(255);
    item->drawFilterChanged(filter);
    return item;
}

std::shared_ptr<ui::QMKRgbaColorViewModel> colour(int r, int g, int b) {
    auto c = std::make_shared<ui::QMKRgbaColorViewModel>();
    c->setRed(r);
    c->setGreen(g);
    c->setBlue(b);
    c->setAlpha(255);
    return c;
}

// With filled false no fill is set at all, which is how a slot's frame differs from the sheet and
// the knobs.
std::shared_ptr<ui::QMKRectDrawDoubleViewModel> aid(const QRectF& rect, int z, bool filled) {
    auto item = std::make_shared<ui::QMKRectDrawDoubleViewModel>();
    item->dstRect_gunitChanged(rectDouble(rect.x(), rect.y(), rect.width(), rect.height()));
    item->zIndexChanged(z);
    item->strokeThicknessChanged(1);
    item->strokeChanged(colour(255, 0, 0));
    if (filled) {
        item->fillChanged(colour(255, 255, 255));
    }
    return item;
}

// Returns seconds per iteration, which the callers scale to milliseconds. A run with no iterations
// divides by one instead of zero.
double perStep(std::chrono::duration<double> time, const benchmark::State& state) {
    return time.count() / (state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0);
}

void BM_PointerMoveOver100Slots(benchmark::State& state) {
    installPreviewCallbacks();
    QWidget host;
    host.resize(kCanvas);
    // A child of the host, which deletes it when it leaves scope, so there is no delete here.
    auto* display = new ui::MQTPreviewDisplayAreaView(&host);
    display->setGeometry(0, 0, kCanvas.width(), kCanvas.height());
    const auto area =
        createInstance<HoveredPreviewArea, view_model::PreviewAreaPresentationModel>(nullptr);
    const auto vm = ui::QMKViewModelUtils::viewModelFrom<ui::QMKPreviewAreaViewModel>(area);
    auto affine = std::make_shared<ui::QMKAffineTransformViewModel>();
    // A scale of one on both axes keeps the rectangles below, worked out in canvas pixels, at
    // their own size in the view.
    affine->setM11(1);
    affine->setM22(1);
    vm->affine_MtoVChanged(affine);
    vm->isGWPreviewTypeSwitchHiddenChanged(true);

    const QSizeF cell(kCanvas.width() / 10.0, kCanvas.height() / 10.0);
    // Row by row, with a margin of 4 inside each cell. Index 37 is column 7, row 3: its slot
    // starts at 634, 214 and measures 82 x 62, leaving a gap of 8 to its neighbours.
    const auto slotRect = [&](int index) {
        return QRectF((index % 10) * cell.width() + 4, (index / 10) * cell.height() + 4,
                      cell.width() - 8, cell.height() - 8);
    };
    QImage thumbnail(160, 120, QImage::Format_RGB32);
    ImageList items;
    for (int index = 0; index < 100; ++index) {
        // The hue ends at 297, below the limit of 359 that HSV colours accept. The one thumbnail
        // is refilled on each pass, and copy gives each item pixels of its own.
        thumbnail.fill(QColor::fromHsv(index * 3, 200, 220));
        items.push_back(imageItem(thumbnail.copy(), slotRect(index), index + 10));
    }
    // The sheet, then the ten selected slots' frames and knobs.
    const auto aids = [&] {
        // Each call builds new view models but gives the same number in the same order: the sheet,
        // then ten groups of one frame and eight knobs, 91 in all. The sheet's z of 4 lies under
        // the images, which run from 10 to 109.
        AidList list{aid(QRectF(0, 0, kCanvas.width(), kCanvas.height()), 4, true)};
        for (int selected = 0; selected < 10; ++selected) {
            // Steps of 11 walk the grid's diagonal: slots 0, 11, 22 and so on to 99.
            const QRectF slot = slotRect(selected * 11);
            // Ten z values are set aside for each selected slot. For the fourth, selected is 3:
            // its frame gets 4030 and its knobs 4031 to 4038, below the next frame at 4040, so the
            // groups never overlap.
            list.push_back(aid(slot, 4000 + selected * 10, false));
            int knob = 0;
            // Clockwise from the top left, corners and edge middles in turn. QRectF's right and
            // bottom are the true edges, without the one pixel offset of QRect, so the knobs sit
            // exactly on the frame.
            for (const QPointF& at : {slot.topLeft(), QPointF(slot.center().x(), slot.top()),
                                      slot.topRight(), QPointF(slot.right(), slot.center().y()),
                                      slot.bottomRight(), QPointF(slot.center().x(), slot.bottom()),
                                      slot.bottomLeft(), QPointF(slot.left(), slot.center().y())}) {
                // Moving back by half the knob's size centres it on its point: slot 0 has its
                // corner at 4, 4, so that knob covers 1, 1 to 7, 7.
                list.push_back(aid(QRectF(at - QPointF(3, 3), QSizeF(6, 6)),
                                   4001 + selected * 10 + knob++, true));
            }
        }
        return list;
    };
    // Images and aids are already in the view model when the display takes it.
    vm->previewImageDraws_mmChanged(items);
    vm->auxiliaryDraws_gunitChanged(aids());
    display->setViewModel(vm);
    vm->drawArea_gunitChanged(rectDouble(0, 0, kCanvas.width(), kCanvas.height()));
    host.show();
    // Delivers the pending show and layout events now, so they are neither missed by the check
    // below nor counted in the first timed move.
    QApplication::processEvents();
    ui::MQTPreviewDrawAreaView* canvas = display->previewView();
    // Times from a canvas that shows less would mean nothing, so the run stops here. The handler
    // is not yet set, so this early return leaves nothing behind in the static.
    if (!canvas || canvas->previewImages().size() != 100 || canvas->auxiliaries().size() != 91) {
        state.SkipWithError("the canvas does not show the 100 slots and 91 aids");
        return;
    }
    // Set only after the setup, so it is the timed moves that renew the aids. The position is
    // ignored: the same rectangles are announced each time.
    HoveredPreviewArea::handler = [&](double, double) { vm->auxiliaryDraws_gunitChanged(aids()); };
    // The addresses of the views before the first move, compared with those on the canvas after
    // the last one.
    std::vector<const ui::MQTPreviewAuxiliariesView*> before(canvas->auxiliaries().begin(),
                                                             canvas->auxiliaries().end());
    // Made once and used for both paints, so its allocation is in neither time.
    QImage frame(kCanvas, QImage::Format_ARGB32_Premultiplied);
    QWidget* events = canvas->eventView();
    std::chrono::duration<double> moveTime{0};
    std::chrono::duration<double> repaintTime{0};
    QPointF at(200, 200);
    double step = 3.0;
    for (auto _ : state) {
        // Turns the pointer round before it leaves the range 100 to 800. From 200 it climbs by 3
        // to 800, where 803 would be too far, so the next move goes to 797. Every pass therefore
        // sends a changed position.
        if (at.x() + step > kCanvas.width() - 100 || at.x() + step < 100) {
            step = -step;
        }
        at.rx() += step;
        auto start = std::chrono::steady_clock::now();
        QMouseEvent move(QEvent::MouseMove, at, events->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // Delivered directly rather than queued: the renewal of the aids has run by the time this
        // returns, and so falls inside the measured time. The event stays owned by this scope.
        QCoreApplication::sendEvent(events, &move);
        // The render flags leave out the widget's background, so without this fill the previous
        // frame would remain under the new one.
        frame.fill(Qt::white);
        canvas->render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
        moveTime += std::chrono::steady_clock::now() - start;

        // The same fill and render with no event before them, so the difference between the two
        // times is the cost of handling the move and renewing the aids.
        start = std::chrono::steady_clock::now();
        frame.fill(Qt::white);
        canvas->render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
        repaintTime += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(frame.constBits());
    }
    // The lambda refers to vm and aids, which end with this function, while the static lives on.
    HoveredPreviewArea::handler = nullptr;
    size_t made = 0;
    for (const auto* view : canvas->auxiliaries()) {
        made += std::find(before.begin(), before.end(), view) == before.end() ? 1 : 0;
    }
    state.counters["move_ms"] = perStep(moveTime, state) * 1e3;
    state.counters["repaint_ms"] = perStep(repaintTime, state) * 1e3;
    state.counters["aid_views_made"] = static_cast<double>(made);
}

} // namespace

BENCHMARK(BM_PointerMoveOver100Slots)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first. It replaces any value already in the environment, and the benchmark needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The application's folders, where the canvas's cursors are looked up.
    qmk::platform::installLinuxPlatformServices();
    // Qt has already taken its own options out of argc and argv, and this takes the library's.
    // Whatever is left is unknown to both and ends the program with 1 before anything runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
