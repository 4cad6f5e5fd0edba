// What the dialogs' rows (interfaces/DialogRows.rows) do beyond their plain
// fields: a name field held to the length a key gives, the custom views of
// the image edit dialogs, of the printer search and of the correction
// settings and of the print history, a quality level's own text, and a button that is the default
// while a key holds.
#pragma once

#include <QString>

#include <any>

class QWidget;

namespace qmk::ui {

struct DialogRowFunctions {
    // The name's formatter holds it to the length the key gives, and the
    // field is made wide enough to show a name of that length whole (a
    // longer text, a comment, as wide as a name).
    static void nameLengthFollows(QWidget* control, const std::any& value);
    // The trim dialog's and the gallery-wrap image edit dialog's photograph,
    // which the window's controller gives its view model.
    static QWidget* trimPreview(QWidget* parent);
    static QWidget* galleryWrapPreview(QWidget* parent);
    // The printer search's animation, running while the search does.
    static QWidget* searchAnimation(QWidget* parent);
    static void animatedWhileSearching(QWidget* control, const std::any& value);
    // The correction settings' table, its rows its controller's: whole rows
    // chosen one at a time, tall enough for a photograph's thumbnail.
    static QWidget* correctionTable(QWidget* parent);
    // The print history's tables, whose selected rows are the window's
    // index keys: the prints and the favourites by their names and times,
    // the settings of the entry selected last by their names and values
    // (a row without a value heads the rows under it, across both columns).
    static QWidget* printHistoryTable(QWidget* parent);
    static QWidget* favoriteTable(QWidget* parent);
    static QWidget* basicSettingsTable(QWidget* parent);
    static QWidget* colorSettingsTable(QWidget* parent);
    // The correction settings' animation, shown and running while the
    // window's image tasks run.
    static void shownWhileRunning(QWidget* control, const std::any& value);
    // The program's own text of a level the printer names none for
    // ("Quality Level 2"), as the main window's summary gives it.
    static QString qualityLevelText(int level);
    // A button is the default while its flag key holds.
    static void defaultWhileFlagged(QWidget* control, const std::any& value);
};

} // namespace qmk::ui
