// Tab and Shift+Tab in the program's dialogs go through their controls in
// reading order: rows from top to bottom, each row from left to right, the
// last control back to the first. Every visible, enabled control that takes
// the focus by Tab is a stop, whatever order the window's interface file
// made its widgets in; a set of buttons of which one alone is on (an
// exclusive group, the radio buttons of one parent) is one stop, its button
// that is on (else its first), the arrows choosing among them. A widget with kReadingBlock set is
// read as one block: its own stops in reading order, the block (no stop itself) placed among the
// others by its rectangle; a window or block with kReadsByColumns set reads its blocks and controls
// column by column from the left (those whose widths overlap make one column), each column in
// reading order. A main window keeps Qt's own order unless it sets kReadingOrder, and a control
// that types a Tab itself (a text editor) keeps the key. In every window a control Tab brings the
// focus to is scrolled into sight.
//
// With MQT_LOG_FOCUS set in the environment, each focus change is written to
// standard output as "QZMQTAPP: focus <window title>|<control> <x> <y>
// <width> <height>", the control named by its object name, else its
// accessible name, else its class, placed in its window's coordinates: the
// program's key tests follow the focus by these lines. A list that takes the
// focus adds "QZMQTAPP: list <window title>|<control> <current row> <rows>",
// and each later change of its current row "QZMQTAPP: row <window
// title>|<control> <row>".
#pragma once

#include <QObject>

class QWidget;

namespace qmk::ui {

class MQTReadingOrderFocus : public QObject {
public:
    // Boolean widget properties, see above.
    static constexpr const char* kReadingBlock = "mqtReadingBlock";
    static constexpr const char* kReadsByColumns = "mqtReadsByColumns";
    static constexpr const char* kReadingOrder = "mqtReadingOrder";

    // Installed on the application for the rest of the run.
    static void install();
    // A filter of its own, for an object that installs and removes it.
    explicit MQTReadingOrderFocus(QObject* parent);

    // The window's Tab stops in reading order.
    static QList<QWidget*> stops(QWidget* window);
    // The focus on the window's first stop in reading order, for a window
    // whose first control is made after the buttons the toolkit would give
    // it to.
    static void focusFirstStop(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qmk::ui
