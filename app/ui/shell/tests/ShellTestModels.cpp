/*
 * Supplies the window that the shell tests nest. A model makes its child from its own class, with
 * itself as the owner, so the same call works at each depth. The registered builder makes a new
 * widget tree on each run, and its label takes its text from the "caption" key.
 */
#include "ShellTestModels.h"

#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/UiFactory.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qmk::ui::shelltest {

QMK_VM_DEFINE_CALLBACKS(NestViewModel, NestViewModel)

std::shared_ptr<NestPresentationModel>
NestPresentationModel::create(view_model::VisualPresentationModel* owner) {
    return qmk::createInstance<NestPresentationModel, NestPresentationModelBase>(owner);
}

void NestPresentationModel::openChild() {
    const auto child = create(this);
    setChild(child);
}

void registerNestWindow() {
    UiFactory::shared().add({"NestWindow",
                             [] {
                                 auto window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
                                 window->setObjectName(QStringLiteral("window"));
                                 // The label has the window as its parent, which deletes it, so
                                 // the raw pointer needs no delete.
                                 auto* label = new QLabel(window.get());
                                 label->setObjectName(QStringLiteral("captionLabel"));
                                 WidgetBinding::bind(label, WidgetBinding::Property::Text,
                                                     "caption");
                                 (new QVBoxLayout(window.get()))->addWidget(label);
                                 window->resize(200, 100);
                                 return window;
                             },
                             {"window", "captionLabel"},
                             {},
                             &NestViewModel::qmkKeyTable().published});
}

QApplication& shellTestApplication() {
    // QApplication keeps references to argc and argv, so both are static and last as long as the
    // application, which is created on the first call and never deleted.
    static int argc = 1;
    static char name[] = "ui_shell_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

} // namespace qmk::ui::shelltest
