#include "qmk/ui/shell/ShellInterfaces.h"

#include "DialogInterfaces.h"
#include "PrintDialogInterfaces.h"

#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/AreaInterfaces.h"
#include "qmk/ui/shell/MainWindowInterfaces.h"
#include "qmk/ui/shell/PanelInterfaces.h"
#include "qmk/ui/shell/PreferencesInterfaces.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowViewModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace qmk::ui {
namespace {

using Bound = WidgetBinding::Property;

template <class W> W* namedShellWidget(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

void ShellInterfaces::registerInterfaces(UiFactory& factory) {
    factory.add({"ConfirmWindow",
                 &ShellInterfaces::buildConfirmWindow,
                 {"window", "textLabel", "checkbox", "radioButtonGroup", "firstRadioButton",
                  "secondRadioButton", "firstButton", "secondButton"},
                 {},
                 &QMKConfirmWindowViewModel::qmkKeyTable().published});
    // The dialogs' interface files.
    DialogInterfaces::registerInterfaces(factory);
    // The print dialogs' interface files.
    PrintDialogInterfaces::registerInterfaces(factory);
    // The preferences, privacy-policy and progress windows.
    PreferencesInterfaces::registerInterfaces(factory);
    // The main window's areas and panels.
    AreaInterfaces::registerInterfaces(factory);
    // The main window's own interface files.
    MainWindowInterfaces::registerInterfaces(factory);
    // The colour settings panel, the tool bar and the pattern print window.
    PanelInterfaces::registerInterfaces(factory);
}

std::unique_ptr<QWidget> ShellInterfaces::buildConfirmWindow() {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    window->setObjectName(QStringLiteral("window"));
    WidgetBinding::bind(window.get(), Bound::Title, "title");
    auto* column = new QVBoxLayout(window.get());

    auto* text = namedShellWidget<QLabel>(window.get(), "textLabel");
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setMinimumWidth(320);
    WidgetBinding::bind(text, Bound::Text, "text");
    column->addWidget(text);

    auto* group = namedShellWidget<QWidget>(window.get(), "radioButtonGroup");
    auto* radios = new QVBoxLayout(group);
    radios->setContentsMargins(0, 0, 0, 0);
    WidgetBinding::bind(group, Bound::Hidden, "isRadioButtonGroupHidden");
    const struct {
        const char* name;
        const char* selected;
        const char* enabled;
        const char* title;
    } radioKeys[] = {
        {"firstRadioButton", "isSelectedFirstRadioButton", "isEnableFirstRadioButton",
         "firstRadioButtonTitle"},
        {"secondRadioButton", "isSelectedSecondRadioButton", "isEnableSecondRadioButton",
         "secondRadioButtonTitle"},
    };
    for (const auto& keys : radioKeys) {
        auto* radio = namedShellWidget<QRadioButton>(group, keys.name);
        // The presentation model keeps the pair exclusive.
        radio->setAutoExclusive(false);
        WidgetBinding::bind(radio, Bound::Checked, keys.selected);
        WidgetBinding::bind(radio, Bound::Enabled, keys.enabled);
        WidgetBinding::bind(radio, Bound::Text, keys.title);
        radios->addWidget(radio);
    }
    column->addWidget(group);

    auto* checkbox = namedShellWidget<QCheckBox>(window.get(), "checkbox");
    WidgetBinding::bind(checkbox, Bound::Checked, "isCheckboxChecked");
    WidgetBinding::bind(checkbox, Bound::Text, "checkboxText");
    WidgetBinding::bind(checkbox, Bound::Hidden, "isCheckboxHidden");
    column->addWidget(checkbox);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* second = namedShellWidget<QPushButton>(window.get(), "secondButton");
    second->setAutoDefault(false);
    WidgetBinding::bind(second, Bound::Text, "secondButtonTitle");
    WidgetBinding::bind(second, Bound::Hidden, "isSecondButtonHidden");
    WidgetBinding::bind(second, Bound::Default, "isSecondButtonDefault");
    buttons->addWidget(second);
    auto* first = namedShellWidget<QPushButton>(window.get(), "firstButton");
    first->setAutoDefault(false);
    WidgetBinding::bind(first, Bound::Text, "firstButtonTitle");
    WidgetBinding::bind(first, Bound::Default, "isFirstButtonDefault");
    buttons->addWidget(first);
    column->addLayout(buttons);
    return window;
}

} // namespace qmk::ui
