// Turns a result code of the application into what the user must see: a
// message box, or the confirm window for a question the user can turn off
// for later. Every presentation model that runs an operation hands its
// result here and uses the answer. Texts come from the resource manager
// (the key itself for a missing text); the suppressible questions read and
// write their switches in the standard preference store.
//
// A code without a message shows nothing and answers None; so does every
// call while no message box or confirm-window handler exists to show it.
// Main thread only; each window is modal and the call returns when it closed.
#pragma once

#include "qmk/presentation/framework/ConfirmToApplyRegisteredLayoutOption.h"
#include "qmk/presentation/framework/MessageBox.h"
#include "qmk/vocabulary/MQTResult.h"

#include <string>
#include <vector>

namespace qmk::view_model {

class VisualPresentationModel;

class ResultMessageAction {
public:
    using Result = MessageBox::Result;

    static Result showErrorMessageIfNecessary(VisualPresentationModel* parent, MQTResult result);
    // The arguments fill the placeholders of the message text; the option
    // adds the radio pair to a question shown in the confirm window.
    static Result showErrorMessageIfNecessary(VisualPresentationModel* parent, MQTResult result,
                                              const std::vector<std::string>& arguments,
                                              ConfirmToApplyRegisteredLayoutOption* option);
    // Two messages in one box, on two lines; nothing unless both codes have
    // one. Buttons, emphasis and the confirm window follow the first.
    static Result showErrorMessageIfNecessary(VisualPresentationModel* parent, MQTResult first,
                                              MQTResult second);
    static Result showErrorMessageIfNecessary(VisualPresentationModel* parent, MQTResult first,
                                              MQTResult second,
                                              const std::vector<std::string>& arguments,
                                              ConfirmToApplyRegisteredLayoutOption* option);
    // The disk's refusal of a save ("IDS_MESSAGE_ERR_DISK_WRITE") told after
    // later saves of the same road: the message names the first save after
    // the mark the disk refused, taken before the road's saves. A refusal
    // told as soon as it happens, through the code, names the last save.
    static unsigned long long markSaves();
    static Result showRefusedSave(VisualPresentationModel* parent, unsigned long long mark);
    // The code's message of a refused save (a print's history entry) with
    // the file the disk refused and the system's error number; as the code
    // alone when the file is empty.
    static Result showRefusedSave(VisualPresentationModel* parent, MQTResult code,
                                  const std::string& file, int error);
    // The registered-layout question with its radio pair (apply to all pages,
    // add new pages), each enabled as asked and selected as the flags point
    // to; the flags are written back only when the answer is OK.
    static Result
    showConfirmToApplyRegisteredLayoutDialog(VisualPresentationModel* parent, MQTResult result,
                                             bool enableApplyToAllPages, bool enableAddNewPages,
                                             bool* applyToAllPages, bool* addNewPages);
};

} // namespace qmk::view_model
