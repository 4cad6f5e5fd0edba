// A colour stack's texts stay readable on the colour it is given: the line
// above the preview turns dark in the gallery wrap, and its "Copies" label
// then shows light, where it shows the application's text colour on the
// other previews' grey.
#include "ViewsTestApplication.h"

#include "qmk/ui/views/MQTColorStackView.h"

#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

TEST(MQTColorStackView, ALabelOnItReadsInTheColourThatStandsOutFromItsBackground) {
    test::viewsTestApplication();
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    const QColor window = QApplication::palette().color(QPalette::Window);
    const struct {
        const char* what;
        QColor background;
        QColor expected;
    } cases[] = {
        {"the previews' grey", QColor(0x8c, 0x8c, 0x8c), text},
        {"white", Qt::white, text},
        {"the gallery wrap's dark grey", QColor(0x2a, 0x2a, 0x2a), window},
        {"black", Qt::black, window},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MQTColorStackView line(Qt::Horizontal);
        auto* label = new QLabel(QStringLiteral("Copies"));
        line.addArrangedView(label);
        line.setBackgroundColor(c.background);
        const QColor shown = label->palette().color(QPalette::WindowText);
        EXPECT_EQ(shown, c.expected);
    }
}

} // namespace
} // namespace qmk::ui
