// The tone-curve editor and the tone map on real widgets over the started
// application's real colour adjustment panel, with a photo in the current
// slot: an RGB anchor dragged in the editor changes the model's RGB curve
// and the panel's points, a click on the tone map sets the model's tone
// point; each surface is saved to screenshots/ under the build folder.
#include "ColorPanelAppFixture.h"
#include "ViewsTestApplication.h"

#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/views/MQTMyToneCurveView.h"
#include "qmk/ui/views/MQTToneCurveAnchorItemModel.h"
#include "qmk/ui/views/MQTToneMapView.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace qmk::ui::colorapptest {
namespace {

void pressMoveRelease(QWidget& widget, const QPointF& from, const QPointF& to) {
    QMouseEvent press(QEvent::MouseButtonPress, from, widget.mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, widget.mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &release);
}

void saveScreenshot(QWidget& widget, const QString& name) {
    const char* buildDir = std::getenv("MQT_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "the tests run with MQT_BUILD_DIR set";
    const QDir folder(QDir(QString::fromLocal8Bit(buildDir)).filePath("screenshots"));
    ASSERT_TRUE(folder.mkpath("."));
    QImage shot(widget.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    widget.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    ASSERT_TRUE(shot.save(folder.filePath(name)));
}

// A gradient picture standing for the editor's and the tone map's artwork.
QImage backgroundPicture(QSize size) {
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            picture.setPixelColor(x, y,
                                  QColor(x * 255 / size.width(), 200, y * 255 / size.height()));
        }
    }
    return picture;
}

class ColorPanelSurfacesApp : public ColorPanelAppFixture {
protected:
    QApplication& application = test::viewsTestApplication();
};

TEST_F(ColorPanelSurfacesApp, AnRgbAnchorDraggedInTheEditorReachesTheModelsCurve) {
    ASSERT_TRUE(vm->currentToneCurveChannel());
    ASSERT_EQ(vm->currentToneCurveChannel()->id(), 0);
    const auto items = std::make_shared<MQTToneCurveAnchorItemModel>();
    items->bind(vm);
    MQTMyToneCurveView view;
    view.resize(256, 256);
    view.image = backgroundPicture(view.size());
    view.setItemsController(items);
    view.awakeFromNib();
    ASSERT_EQ(items->arrangedObjects().size(), 2u);
    const auto editor = view.viewModel()->ownedPresentationModel();
    const auto at = [&](int x, int y) {
        const auto p = editor->logicalPointToDisplayPoint(x, y);
        return QPointF(p.getX(), p.getY());
    };
    pressMoveRelease(view, at(255, 255), at(255, 200));

    EXPECT_EQ(rgbAnchors(), (Values{{0, 0}, {255, 200}}));
    EXPECT_EQ(panelPoints(), rgbAnchors());
    EXPECT_EQ(vm->selectedToneCurvePointIndex(), 1);
    // An anchor inserted in the middle of the curve goes the same way.
    pressMoveRelease(view, at(128, 100), at(128, 140));
    EXPECT_EQ(rgbAnchors().size(), 3u);
    EXPECT_EQ(panelPoints(), rgbAnchors());
    EXPECT_EQ(items->arrangedObjects().size(), 3u);
    saveScreenshot(view, "ToneCurve.png");
}

TEST_F(ColorPanelSurfacesApp, AClickOnTheToneMapSetsTheModelsTonePoint) {
    MQTToneMapView view;
    view.resize(200, 100);
    view.image = backgroundPicture(view.size());
    QImage marker(15, 15, QImage::Format_ARGB32);
    marker.fill(Qt::black);
    view.cursorImage = marker;
    view.setObjectController(vm);
    view.awakeFromNib();
    // (150, 75) from the bottom left.
    pressMoveRelease(view, QPointF(150, 25), QPointF(150, 25));
    ASSERT_TRUE(corrections->getMonochromePoint());
    EXPECT_EQ(corrections->getMonochromePoint()->getX(), 50);
    EXPECT_EQ(corrections->getMonochromePoint()->getY(), 25);
    EXPECT_EQ(view.currentX(), 50);
    // A value typed out of range reaches the model clamped.
    view.setCurrentY(-70);
    view.currentYChanged();
    EXPECT_EQ(view.currentY(), -50);
    EXPECT_EQ(corrections->getMonochromePoint()->getY(), -50);
    saveScreenshot(view, "ToneMap.png");
}

} // namespace
} // namespace qmk::ui::colorapptest
