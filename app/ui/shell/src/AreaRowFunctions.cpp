/*
 * Turns view-model values into what a settings row shows: a title, a text, or whether a control is
 * visible. The functions keep no state and work out their result afresh from the value passed, so
 * they can be run again at each change.
 */
#include "AreaRowFunctions.h"

#include "DialogWidgets.h"

#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"

#include <QLabel>
#include <QWidget>

#include <optional>
#include <vector>

namespace qmk::ui {

namespace {

using LayoutRows = view_model::LayoutSettingsAreaPresentationModel;

} // namespace

// The entry must not be null. A type that is neither of the two operation rows gives a null
// string.
QString AreaRowFunctions::layoutOperationTitle(const std::shared_ptr<QMKObjectViewModel>& entry) {
    const auto type = DialogWidgets::numberOf(entry->valueForKey("type"));
    return type == double(LayoutRows::kIndexLayoutRow)
               ? DialogWidgets::text("IDS_DLG_INDEXLAYOUT_TITLE")
           : type == double(LayoutRows::kRegisterLayoutRow)
               ? DialogWidgets::text("IDS_DLG_LAYOUTREGISTER_TITLE")
               : QString();
}

void AreaRowFunctions::shownWhileIndexLayoutOffered(QWidget* control, const std::any& value) {
    using List = std::optional<std::vector<std::shared_ptr<QMKLayoutTypeInfoViewModel>>>;
    bool offered = false;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the value
    // must hold exactly this optional vector. A wrong type, an empty optional and an empty list
    // all hide the control, while a list of a null row and an index layout row shows it.
    if (const auto* list = std::any_cast<List>(&value); list && *list) {
        for (const auto& row : **list) {
            offered = offered || (row && DialogWidgets::numberOf(row->valueForKey("type")) ==
                                             double(LayoutRows::kIndexLayoutRow));
        }
    }
    control->setVisible(offered);
}

void AreaRowFunctions::shownWhileALayoutIsInForce(QWidget* control, const std::any& value) {
    const auto* current = std::any_cast<std::shared_ptr<QMKLayoutTypeInfoViewModel>>(&value);
    const bool shown = current && *current;
    control->setVisible(shown);
    // The row's title goes with it, so that a hidden row leaves no gap.
    if (QWidget* parent = control->parentWidget()) {
        // The title is recognised by its buddy link, so it must be a direct child of the control's
        // own parent with the control set as buddy; other labels there keep their visibility.
        for (auto* title : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (title->buddy() == control) {
                title->setVisible(shown);
            }
        }
    }
}

QString AreaRowFunctions::renderingIntentText(int intent) {
    return QString::fromStdString(view_model::enum_localize::convertRenderingIntentToString(
        static_cast<model::RenderingIntent>(intent)));
}

void AreaRowFunctions::rollPaperWidthText(QWidget* control, const std::any& value) {
    const QString content = DialogWidgets::textOf(value);
    // The cast is unchecked, so this function may only be given a QLabel. Empty content clears the
    // label, which keeps the prefix from standing alone.
    static_cast<QLabel*>(control)->setText(
        content.isEmpty() ? QString()
                          : DialogWidgets::text("IDS_MAIN_PRINTSETTINGS_ROLLPAPERWIDTH") + content);
}

} // namespace qmk::ui
