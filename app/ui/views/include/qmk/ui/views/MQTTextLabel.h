// A label that measures its plain text no more often than its sizes need.
// The toolkit's label lays its text out three times each time it works out
// its size hints (for its natural size, its height on one line and its
// narrowest width), and again at each height for a width asked for. For one
// line of plain, left-aligned text those three give the same size, so this
// label lays it out once and keeps the size until the toolkit's label would
// work its hints out again (a new text, alignment, indent, margin or size
// policy, a change of font, style or contents margins). The height for a
// width of a word-wrapped label of plain text is kept for the last widths
// asked (at least 0) while nothing it is measured from changes. Any other label (rich or
// selectable text, a shortcut, right-aligned or right-to-left text, an indent
// beside a frame, a picture, word-wrapped text's size hints) is measured by
// the toolkit's label as before.
#pragma once

#include <QLabel>

#include <array>

namespace qmk::ui {

class MQTTextLabel : public QLabel {
public:
    explicit MQTTextLabel(QWidget* parent = nullptr);
    MQTTextLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What a text is laid out from, beside what the label learns of by
    // events (its font, style and contents margins).
    struct Inputs {
        QString text;
        Qt::Alignment alignment;
        bool wordWrap = false;
        Qt::TextFormat format = Qt::AutoText;
        Qt::TextInteractionFlags interaction;
        int indent = 0;
        int margin = 0;
        int frameWidth = 0;
        int dpi = 0;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;
    // Whether the text is plain, without a shortcut, laid out left to right.
    static bool plainText(const Inputs& inputs);
    // Whether its size hints are one line's, measured here.
    static bool measuresOneLine(const Inputs& inputs);
    QSize oneLineSize(const Inputs& inputs) const;
    void forgetHeights() const;
    void forgetSizes();

    mutable Inputs hinted_;
    mutable QSizePolicy hintedPolicy_;
    mutable QSize hint_;
    mutable bool hintValid_ = false;

    struct Height {
        int width = 0;
        QSize minimum;
        int height = 0;
    };
    mutable Inputs heightsFor_;
    mutable std::array<Height, 4> heights_{};
    mutable int heightCount_ = 0;
    mutable int nextHeight_ = 0;
};

} // namespace qmk::ui
