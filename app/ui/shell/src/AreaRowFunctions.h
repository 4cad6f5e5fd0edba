// What the settings areas' rows (interfaces/AreaRows.rows) do beyond their
// plain fields: the layout list's dialog entries named, the index layout's
// button shown only where it does something, the layout list and the
// orientation shown only while a layout is in force, a rendering intent's
// name, the roll paper's width under the preview.
#pragma once

#include <QString>

#include <any>
#include <memory>

class QWidget;

namespace qmk::ui {

class QMKObjectViewModel;

struct AreaRowFunctions {
    // The layout list's two entries that open a dialog, named as the dialogs are.
    static QString layoutOperationTitle(const std::shared_ptr<QMKObjectViewModel>& entry);
    // Shown while the layout list offers the index layout (the page layout
    // category without borderless printing): elsewhere it would do nothing.
    static void shownWhileIndexLayoutOffered(QWidget* control, const std::any& value);
    // Shown, with its label, while a layout is in force on the page: the
    // gallery wrap has none (no layouts of its own, no page to turn), so the
    // layout list would offer only the page's stale rows and the orientation
    // would set nothing.
    static void shownWhileALayoutIsInForce(QWidget* control, const std::any& value);
    // A rendering intent by its name.
    static QString renderingIntentText(int intent);
    // The roll paper's width after its title; nothing for none.
    static void rollPaperWidthText(QWidget* control, const std::any& value);
};

} // namespace qmk::ui
