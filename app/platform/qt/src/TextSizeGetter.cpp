// Line heights measured by the same font choice and layout as printed text.
#include "qmk/platform/qt/TextSizeGetter.h"

#include "qmk/layoutgen/TextSlotContent.h"
#include "qmk/platform/qt/FontConfigurationLoad.h"
#include "qmk/platform/qt/QtFontChooser.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <memory>

namespace qmk::model {

uint32_t TextSizeGetter::lineHeightOfPoints(double points) {
    return static_cast<uint32_t>(std::round(std::ceil(points) * 100.0 * 1000.0 * 25.4 / 72000.0));
}

unsigned TextSizeGetter::getLineHeight(const std::shared_ptr<TextSlotContent>& content,
                                       double fontSize) const {
    const auto fallback = static_cast<unsigned>(fontSize);
    if (!content) {
        return fallback;
    }
    const std::shared_ptr<TextDecoration> decoration = content->getDecoration();
    const std::shared_ptr<Font> font = decoration ? decoration->getFont() : nullptr;
    if (!font) {
        return fallback;
    }
    const std::optional<QFont> chosen = platform::chooseFont(
        font->getName(), fontSize, font->getIsFamily(), font->getIsBold(), font->getIsItalic());
    if (!chosen) {
        return fallback;
    }
    // A line of the font's text laid out is as high as the face's ascent and
    // descent together (raised to a whole number with the points): the
    // face's metrics give that height without shaping a text.
    const QFontMetricsF metrics(platform::pointsFont(*chosen));
    return lineHeightOfPoints(metrics.ascent() + metrics.descent());
}

std::string FontGetter::getHighPriorityFontFamilyName() const {
    platform::awaitFontConfiguration();
    const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (!family.isEmpty()) {
        return family.toStdString();
    }
    return platform::sansSerifFamily();
}

} // namespace qmk::model
