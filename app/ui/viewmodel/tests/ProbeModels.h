// A presentation model generated for the bridge's tests (its declaration
// ProbePresentationModel.pm), holding one property of every kind a view
// model mirrors, and the view models built with the view-model kit; plus a recorder of key
// announcements and a recording delegate.
#pragma once

#include "ProbeTypes.h"

#include "qmk/common/Point.h"
#include "qmk/image/ImageData.h"
#include "qmk/presentation/framework/ConfirmWindowPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/viewmodeltest/ProbePresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qmk::ui::probe {

using view_model::ProbePresentationModelBase;

// Stands in for a real presentation model and logs what reaches it: commands with their arguments,
// change hooks by property name only. A test can thus check that a value set in the view model
// arrived, how often, and in which order.
class ProbePresentationModel : public ProbePresentationModelBase {
public:
    static std::shared_ptr<ProbePresentationModel> create() {
        return qmk::createInstance<ProbePresentationModel, ProbePresentationModelBase>();
    }

    // Every call of a command, in order.
    std::vector<std::string> commands;
    // Runs inside refresh().
    std::function<void()> duringRefresh;
    // Every change hook that ran, by property, in order.
    std::vector<std::string> hooks;

protected:
    // The command is logged before duringRefresh runs, so whatever that function triggers is
    // logged after "refresh". An empty function is skipped, because calling one would throw.
    void onRefresh() override {
        commands.push_back("refresh");
        if (duringRefresh) {
            duringRefresh();
        }
    }
    void onRename(const std::string& name) override { commands.push_back("rename " + name); }
    // Logged as the number behind the mode, so a mode with the value 2 reads "pick 2".
    void onPick(const ProbeMode& mode) override {
        commands.push_back("pick " + std::to_string(static_cast<int>(mode)));
    }
    // Throws without logging, so this command leaves no entry in commands.
    void onFail() override { throw std::runtime_error("probe failed"); }

    void onIsEnabledChanged() override { hooks.push_back("IsEnabled"); }
    void onPanelVisibilityChanged() override { hooks.push_back("PanelVisibility"); }
    void onLevelChanged() override { hooks.push_back("Level"); }
    void onScaleChanged() override { hooks.push_back("Scale"); }
    void onModeChanged() override { hooks.push_back("Mode"); }
    void onNameChanged() override { hooks.push_back("Name"); }
    void onCaptionChanged() override { hooks.push_back("Caption"); }
    void onAreaChanged() override { hooks.push_back("Area"); }
    void onAreasChanged() override { hooks.push_back("Areas"); }
    void onLabelsChanged() override { hooks.push_back("Labels"); }
    void onModesChanged() override { hooks.push_back("Modes"); }
    void onAnchorChanged() override { hooks.push_back("Anchor"); }
    // A negative count is corrected to 0; 13 is refused with an exception.
    void onCountChanged() override {
        // Logged before the value is examined, so a corrected or refused count leaves its entry
        // too. Setting 0 from inside the hook cannot go round in circles: at 0 neither branch
        // applies.
        hooks.push_back("Count");
        if (getCount() < 0) {
            setCount(0);
        } else if (getCount() == 13) {
            // getCount already returns 13 here, so the value is in place when the exception leaves
            // the hook.
            throw std::runtime_error("unlucky count");
        }
    }
};

// A window view model, so that it can be the dialog key of ProbeViewModel below and must be
// declared before it. The checkbox can be written from both sides, while the title and the hidden
// flag come from the presentation model only. The hidden flag is derived from a visibility
// property.
class ProbeDialogViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(ProbeDialogViewModel, view_model::ConfirmWindowPresentationModelBase)
    QMK_VM_TEXT(title, Title, FromModel)
    QMK_VM_FLAG(isCheckboxChecked, IsCheckboxChecked, Both)
    QMK_VM_HIDDEN_FLAG(isCheckboxHidden, IsCheckboxHidden, CheckboxVisibility, FromModel)
    QMK_VM_COMMAND(firstButtonClicked)
};

// Each line names the key on the view side, then the property, then the direction in which values
// pass. Some types differ between the sides: mode is an int32_t here while the modes list holds
// ProbeMode, and rename takes an optional text while onRename takes a plain string.
class ProbeViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(ProbeViewModel, ProbePresentationModelBase)
    QMK_VM_FLAG(isEnabled, IsEnabled, Both)
    QMK_VM_HIDDEN_FLAG(isPanelHidden, IsPanelHidden, PanelVisibility, Both)
    QMK_VM_NUMBER(int32_t, count, Count, Both)
    QMK_VM_NUMBER(uint8_t, level, Level, Both)
    QMK_VM_NUMBER(double, scale, Scale, Both)
    QMK_VM_NUMBER(int32_t, mode, Mode, Both)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_TEXT(caption, Caption, ViewOnly)
    QMK_VM_TEXT(status, Status, FromModel)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, area, Area, Both)
    QMK_VM_VIEW_MODEL(QMKRectViewModel, frame, Frame, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKRectDoubleViewModel, areas, Areas, Both)
    QMK_VM_VALUE_LIST(std::string, labels, Labels, Both)
    QMK_VM_VALUE_LIST(ProbeMode, modes, Modes, Both)
    QMK_VM_POINT(anchor, Anchor, Both)
    QMK_VM_IMAGE(picture, Picture)
    QMK_VM_IMAGE(icon, Icon)
    QMK_VM_VIEW_MODEL(ProbeDialogViewModel, dialog, Dialog, FromModel)
    QMK_VM_COMMAND(refresh)
    QMK_VM_COMMAND_WITH(std::optional<std::string>, rename)
    QMK_VM_COMMAND_WITH(int, pick)
    QMK_VM_COMMAND(fail)
    QMK_VM_DESCRIPTION(name)
};

// One announcement as an observer heard it, with the key's value read then.
struct Heard {
    // True for an entry from valueWillChange, false for one from valueDidChange.
    bool before;
    std::string key;
    std::any value;
};

class KeyRecorder : public ViewModelObserver {
public:
    // Observes every key of the view model's table.
    explicit KeyRecorder(QMKObjectViewModel& viewModel);
    ~KeyRecorder() override;
    // The view model knows the recorder by its address, so a copy would hear nothing and would try
    // to unregister what was never registered.
    KeyRecorder(const KeyRecorder&) = delete;
    KeyRecorder& operator=(const KeyRecorder&) = delete;

    void valueWillChange(QMKObjectViewModel& viewModel, std::string_view key) override;
    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

    // "will key" and "did key", in order.
    std::vector<std::string> names() const;
    // A reference to the live list: later announcements add to it and clear() empties it.
    const std::vector<Heard>& heard() const { return heard_; }
    // Forgets the entries but keeps the registrations, so a test can drop the noise of its
    // preparation and go on listening.
    void clear() { heard_.clear(); }

private:
    // Weak, so the recorder neither keeps the view model alive nor touches it once it is gone. The
    // view model must be owned by a shared pointer when the recorder is made, or the destructor
    // cannot find it again.
    std::weak_ptr<QMKObjectViewModel> viewModel_;
    std::vector<std::string> keys_;
    std::vector<Heard> heard_;
};

// Keeps every call it gets, so a test can check which window keys changed, in which order and on
// which view model.
class RecordingDelegate : public ViewModelDelegate {
public:
    struct Call {
        std::string key;
        // Shares ownership, so a window stays alive as long as its call is kept in the list.
        std::shared_ptr<QMKWindowViewModel> window;
        // Not owned: meant for comparing identity, and valid only as long as that view model
        // lives.
        QMKObjectViewModel* from;
    };
    std::vector<Call> calls;

    void windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        calls.push_back({std::string(key), window, &viewModel});
    }
};

} // namespace qmk::ui::probe
