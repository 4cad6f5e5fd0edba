// Traits from Qt's font database; the font itself through the drawing's
// font choice, so that views and print pick the same face.
#include "qmk/ui/views/MQTFontExtension.h"

#include "qmk/platform/qt/QtFontChooser.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace qmk::ui {

int MQTFontExtension::availableTraitsOfFontFamily(const QString& family) {
    if (family.isEmpty() || !QFontDatabase::hasFamily(family)) {
        return 0;
    }
    int traits = 0;
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont face = QFontDatabase::font(family, style, 12);
        if (face.style() != QFont::StyleNormal) {
            traits |= kItalicFontMask;
        }
        if (face.weight() >= QFont::Bold) {
            traits |= kBoldFontMask;
        }
    }
    return traits;
}

QFont::Weight MQTFontExtension::qtWeight(int weight) {
    static constexpr std::array<QFont::Weight, 16> kWeights = {
        QFont::Thin,     QFont::Thin,   QFont::ExtraLight, QFont::Light,
        QFont::Normal,   QFont::Normal, QFont::Medium,     QFont::Medium,
        QFont::DemiBold, QFont::Bold,   QFont::ExtraBold,  QFont::Black,
        QFont::Black,    QFont::Black,  QFont::Black,      QFont::Black,
    };
    if (weight < 0) {
        return kWeights.front();
    }
    if (weight >= static_cast<int>(kWeights.size())) {
        return kWeights.back();
    }
    return kWeights[static_cast<std::size_t>(weight)];
}

QFont MQTFontExtension::fontWithBold(bool bold, bool italic, const QString& family, int weight,
                                     double size, const std::optional<QFont>& defaultFont) {
    if (family.isEmpty() || !QFontDatabase::hasFamily(family)) {
        if (defaultFont) {
            return *defaultFont;
        }
        QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        system.setPointSizeF(size);
        return system;
    }
    const int traits = availableTraitsOfFontFamily(family);
    const bool withBold = bold && (traits & kBoldFontMask) != 0;
    const bool withItalic = italic && (traits & kItalicFontMask) != 0;
    QFont font = platform::chooseFont(family.toStdString(), size, true, withBold, withItalic)
                     .value_or(QFont(family));
    if (!withBold) {
        // A weight of bold or more picks no face a family without bold lacks.
        const QFont::Weight hinted = qtWeight(weight);
        font.setWeight((traits & kBoldFontMask) != 0 || hinted < QFont::Bold ? hinted
                                                                             : QFont::Normal);
    }
    return font;
}

} // namespace qmk::ui
