// The page preview's canvas on real widgets, offscreen.
//
// BM_SlotDragFrame: one frame of a slot drag across the preview of a
// 24-megapixel JPEG (6000 x 4000, written and decoded by Qt's JPEG plug-in):
// a mouse move with the button held sent to the canvas's event view, its
// record, the preview's view model's mouseDrag, the presentation model's drag
// step moving the slot by the pointer's way (a stand-in for the slot handler,
// which needs a started layout) and announcing the image items again, the
// display area updating and restacking the canvas, and the canvas painted
// into an image of its size. Beside it, in the same run, the floor: the same
// picture as a QPixmap drawn with QPainter::drawPixmap into the same place of
// a widget of the canvas's size, painted the same way. The counters give
// both times per frame and the frames per second. With the argument 1 each
// step hands the picture on in a new image handle (as the program's image
// conversion, which keeps no cache, does), so the canvas rebuilds the view
// and its pixmap at every step.
//
// BM_IndexPageSlotMove: an index page of 100 image items (10 x 10 slots);
// one slot moves: the new list announced, the canvas updated and restacked
// through the display area, and painted. The counter gives milliseconds.
//
// Qt takes the events straight from the bench (no window system), so the
// canvas sees no button held and updates at every step, as the work of a
// frame that shows the moved slot.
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
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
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

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace qmk;
using ImageList = std::vector<std::shared_ptr<ui::QMKPreviewImageDrawViewModel>>;

constexpr QSize kCanvas(900, 700);

// The preview's presentation model; its drag step is the bench's slot
// handler.
class DraggedPreviewArea : public view_model::PreviewAreaPresentationModel {
public:
    using PreviewAreaPresentationModel::PreviewAreaPresentationModel;
    static inline std::function<void(double, double)> handler;

protected:
    void onMouseDrag(const std::shared_ptr<model::MouseEventData>& event) override {
        if (handler && event && event->getPosition()) {
            handler(event->getPosition()->getX(), event->getPosition()->getY());
        }
    }
};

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

std::shared_ptr<ui::QMKPreviewImageDrawViewModel>
imageItem(const std::shared_ptr<view_model::OSImageData>& image, const QRectF& place, int z) {
    auto item = std::make_shared<ui::QMKPreviewImageDrawViewModel>();
    item->imageDataChanged(image);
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

std::shared_ptr<view_model::OSImageData> osImage(const QImage& image) {
    return std::make_shared<view_model::OSImageData>(
        std::make_unique<common::OSImageDataImpl>(image));
}

// A photograph-like 6000 x 4000 picture (gradients and a grain), written as
// a JPEG and read back.
QImage decodedPhotograph(const QString& folder) {
    QImage picture(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int grain = ((x * 7919 + y * 104729) >> 3) & 15;
            line[x] = qRgb((x * 255 / 6000 + grain) & 255, (y * 255 / 4000 + grain) & 255,
                           ((x + y) * 255 / 10000) & 255);
        }
    }
    const QString path = QDir(folder).filePath(QStringLiteral("photo24mp.jpg"));
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    if (!writer.write(picture)) {
        return {};
    }
    QImageReader reader(path);
    return reader.read();
}

struct Canvas {
    Canvas() {
        installPreviewCallbacks();
        host.resize(kCanvas);
        display = new ui::MQTPreviewDisplayAreaView(&host);
        display->setGeometry(0, 0, kCanvas.width(), kCanvas.height());
        area =
            createInstance<DraggedPreviewArea, view_model::PreviewAreaPresentationModel>(nullptr);
        vm = ui::QMKViewModelUtils::viewModelFrom<ui::QMKPreviewAreaViewModel>(area);
        auto affine = std::make_shared<ui::QMKAffineTransformViewModel>();
        affine->setM11(1);
        affine->setM22(1);
        vm->affine_MtoVChanged(affine);
        vm->isGWPreviewTypeSwitchHiddenChanged(true);
    }
    ~Canvas() { DraggedPreviewArea::handler = nullptr; }
    bool show(const ImageList& items) {
        vm->previewImageDraws_mmChanged(items);
        display->setViewModel(vm);
        vm->drawArea_gunitChanged(rectDouble(0, 0, kCanvas.width(), kCanvas.height()));
        host.show();
        QApplication::processEvents();
        canvas = display->previewView();
        return canvas && canvas->previewImages().size() == items.size();
    }
    void paint() {
        frame.fill(Qt::white);
        canvas->render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
    }

    QWidget host;
    ui::MQTPreviewDisplayAreaView* display = nullptr;
    ui::MQTPreviewDrawAreaView* canvas = nullptr;
    std::shared_ptr<DraggedPreviewArea> area;
    std::shared_ptr<ui::QMKPreviewAreaViewModel> vm;
    QImage frame{kCanvas, QImage::Format_ARGB32_Premultiplied};
};

// The floor: the picture drawn fitted into the slot of a widget of the
// canvas's size.
class PixmapWidget : public QWidget {
public:
    PixmapWidget(QPixmap pixmap, QRect place)
        : pixmap_(std::move(pixmap))
        , place_(place) {
        resize(kCanvas);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF fitted = QSizeF(pixmap_.size()).scaled(place_.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRectF(QPointF(place_.x() + (place_.width() - fitted.width()) / 2,
                                          place_.y() + (place_.height() - fitted.height()) / 2),
                                  fitted),
                           pixmap_, QRectF(pixmap_.rect()));
    }

private:
    QPixmap pixmap_;
    QRect place_;
};

double perStep(std::chrono::duration<double> time, const benchmark::State& state) {
    return time.count() / (state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0);
}

void BM_SlotDragFrame(benchmark::State& state) {
    QTemporaryDir folder;
    const QImage photo = decodedPhotograph(folder.path());
    if (photo.isNull() || photo.width() * photo.height() < 24'000'000) {
        state.SkipWithError("no 24-megapixel JPEG decoded");
        return;
    }
    const QRectF slot(40, 40, 400, 300);
    Canvas shown;
    ImageList items{imageItem(osImage(photo), slot, 1)};
    QPointF grabbed;
    QRectF place = slot;
    DraggedPreviewArea::handler = [&](double x, double y) {
        place.translate(x - grabbed.x(), y - grabbed.y());
        grabbed = QPointF(x, y);
        // With the argument 1 every step hands the picture on in a new
        // handle, as a conversion without a cache does: the canvas then
        // makes a new view and pixmap at each step.
        items = {
            imageItem(state.range(0) == 1 ? osImage(photo) : items.front()->imageData(), place, 1)};
        shown.vm->previewImageDraws_mmChanged(items);
    };
    if (!shown.show(items)) {
        state.SkipWithError("the canvas shows no image view");
        return;
    }
    ui::MQTPreviewImageView* view = shown.canvas->previewImages().front();
    QWidget* events = shown.canvas->eventView();
    PixmapWidget floor(QPixmap::fromImage(photo), slot.toRect());
    QImage floorFrame(kCanvas, QImage::Format_ARGB32_Premultiplied);

    // The press, then steps to the right and back across the canvas.
    QPointF at = slot.center();
    grabbed = at;
    QMouseEvent press(QEvent::MouseButtonPress, at, events->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(events, &press);
    std::chrono::duration<double> frameTime{0};
    std::chrono::duration<double> floorTime{0};
    double step = 4.0;
    for (auto _ : state) {
        if (at.x() + step > kCanvas.width() - 250 || at.x() + step < 200) {
            step = -step;
        }
        at.rx() += step;
        auto start = std::chrono::steady_clock::now();
        QMouseEvent move(QEvent::MouseMove, at, events->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(events, &move);
        shown.paint();
        frameTime += std::chrono::steady_clock::now() - start;

        start = std::chrono::steady_clock::now();
        floorFrame.fill(Qt::white);
        floor.render(&floorFrame);
        floorTime += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(shown.frame.constBits());
        benchmark::DoNotOptimize(floorFrame.constBits());
    }
    QMouseEvent release(QEvent::MouseButtonRelease, at, events->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(events, &release);
    const bool reused = state.range(0) == 0;
    ui::MQTPreviewImageView* last =
        shown.canvas->previewImages().empty() ? nullptr : shown.canvas->previewImages().front();
    if (shown.canvas->previewImages().size() != 1 || !last || (reused && last != view) ||
        std::abs(last->geometry().center().x() - at.x()) > 2.0) {
        state.SkipWithError("the slot's view did not follow the drag");
        return;
    }
    state.counters["frame_ms"] = perStep(frameTime, state) * 1e3;
    state.counters["frame_fps"] = 1.0 / perStep(frameTime, state);
    state.counters["floor_ms"] = perStep(floorTime, state) * 1e3;
    state.counters["floor_fps"] = 1.0 / perStep(floorTime, state);
}

void BM_IndexPageSlotMove(benchmark::State& state) {
    Canvas shown;
    const QSize cell(kCanvas.width() / 10, kCanvas.height() / 10);
    QImage thumbnail(160, 120, QImage::Format_RGB32);
    ImageList items;
    for (int index = 0; index < 100; ++index) {
        thumbnail.fill(QColor::fromHsv(index * 3, 200, 220));
        items.push_back(
            imageItem(osImage(thumbnail.copy()),
                      QRectF((index % 10) * cell.width() + 4, (index / 10) * cell.height() + 4,
                             cell.width() - 8, cell.height() - 8),
                      index));
    }
    if (!shown.show(items)) {
        state.SkipWithError("the canvas does not show the 100 image views");
        return;
    }
    std::chrono::duration<double> time{0};
    double shift = 3.0;
    for (auto _ : state) {
        // Slot 45 moves a little; every other item is the same.
        ImageList moved = items;
        const auto& old = items[45];
        const auto rect = old->dstRect();
        moved[45] =
            imageItem(old->imageData(),
                      QRectF(rect->left() + shift, rect->top(), rect->width(), rect->height()), 45);
        shift = -shift;
        const auto start = std::chrono::steady_clock::now();
        shown.vm->previewImageDraws_mmChanged(moved);
        shown.paint();
        time += std::chrono::steady_clock::now() - start;
        items = std::move(moved);
        benchmark::DoNotOptimize(shown.frame.constBits());
    }
    if (shown.canvas->previewImages().size() != 100) {
        state.SkipWithError("the canvas lost image views");
        return;
    }
    state.counters["move_ms"] = perStep(time, state) * 1e3;
}

} // namespace

BENCHMARK(BM_SlotDragFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexPageSlotMove)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The application's folders, where the canvas's cursors are looked up.
    qmk::platform::installLinuxPlatformServices();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
