// Fonts by family and traits, on the drawing's own font choice.
#pragma once

#include <QFont>
#include <QString>

#include <optional>

namespace qmk::ui {

class MQTFontExtension {
public:
    // The trait masks of a family's faces.
    static constexpr int kItalicFontMask = 1;
    static constexpr int kBoldFontMask = 2;

    // The union of the traits of the family's installed faces: italic for a
    // slanted (italic or oblique) face, bold for one of bold weight or more;
    // 0 for a family that is not installed.
    static int availableTraitsOfFontFamily(const QString& family);

    // The family's font in the size (points), bold only when asked for and
    // the family has a bold face, italic likewise. Without bold the weight,
    // on the 0 to 15 scale (5 regular, 9 bold), picks the face (short of
    // bold in a family without a bold face). A family
    // that is not installed gives the default font, or the system font of
    // the size without one.
    static QFont fontWithBold(bool bold, bool italic, const QString& family, int weight,
                              double size, const std::optional<QFont>& defaultFont);

    // A weight of the 0 to 15 scale as Qt's weight.
    static QFont::Weight qtWeight(int weight);
};

} // namespace qmk::ui
