// A window presentation model that opens a window of its own kind (so
// dialogs nest as deep as a test likes), its view model, the one test
// interface file they are shown in, and the QApplication of the shell tests.
#pragma once

#include "qmk/presentation/shelltest/NestPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <QApplication>

#include <memory>

namespace qmk::ui::shelltest {

class NestPresentationModel : public view_model::NestPresentationModelBase {
public:
    explicit NestPresentationModel(view_model::VisualPresentationModel* owner)
        : NestPresentationModelBase(owner) {}
    static std::shared_ptr<NestPresentationModel>
    create(view_model::VisualPresentationModel* owner);

    // Opens a child window and returns when it has closed.
    void openChild();

    int loaded = 0;
    int shown = 0;
    int closed = 0;
    // The times its close box was pressed.
    int closeAsked = 0;
    // The close box is refused while set.
    bool refuseClosing = false;

protected:
    void onWindowLoaded() override { ++loaded; }
    void onWindowShowedFirstTime() override { ++shown; }
    bool onWindowClose() override {
        ++closeAsked;
        return refuseClosing;
    }
    void onWindowClosed() override { ++closed; }
};

class NestViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(NestViewModel, NestPresentationModel)
    QMK_VM_VIEW_MODEL(QMKWindowViewModel, child, Child, FromModel)
    QMK_VM_TEXT(caption, Caption, FromModel)
};

// "NestWindow": a window with a label bound to "caption".
void registerNestWindow();

QApplication& shellTestApplication();

} // namespace qmk::ui::shelltest
