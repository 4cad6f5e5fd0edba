# The confirm window's generated half: its texts, buttons, check box and
# radio pair, and the two button commands. It binds to no model and is not
# observable: its setters tell only the user interface and the hooks.
# The form of a line: cmake/presentation_model_gen.py.

class       ConfirmWindowPresentationModelBase  ConfirmWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The confirm window's keys: its texts, its buttons' titles and roles, the
# check box and the radio pair. The user interface writes only the check box
# and the two radio selections; the two button commands answer the question.
viewmodel   QMKConfirmWindowViewModel  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     string

# kind  name                         type         default / options     view model key
value   Title                        std::string  view                  vm=text:title:FromModel
value   Text                         std::string  view                  vm=text:text:FromModel
value   FirstButtonTitle             std::string  view                  vm=text:firstButtonTitle:FromModel
value   SecondButtonTitle            std::string  view                  vm=text:secondButtonTitle:FromModel
value   CheckboxText                 std::string  view                  vm=text:checkboxText:FromModel
value   CheckboxVisibility           bool         =false view           vm=hidden/IsCheckboxHidden:isCheckboxHidden:FromModel
value   IsFirstButtonDefault         bool         =false view           vm=flag:isFirstButtonDefault:FromModel
value   IsSecondButtonDefault        bool         =false view           vm=flag:isSecondButtonDefault:FromModel
value   IsSecondButtonCancel         bool         =false view           vm=flag:isSecondButtonCancel:FromModel
value   IsCheckboxChecked            bool         =false view edited    vm=flag:isCheckboxChecked
# The answer: the window was closed by the first button. Never shown.
value   IsFirstButtonClicked         bool         =false
value   IsSecondButtonVisibility     bool         =false view           vm=hidden/IsSecondButtonHidden:isSecondButtonHidden:FromModel
value   RadioButtonGroupVisibility   bool         =false view           vm=hidden/IsRadioButtonGroupHidden:isRadioButtonGroupHidden:FromModel
value   IsSelectedFirstRadioButton   bool         =false view edited    vm=flag:isSelectedFirstRadioButton
value   IsSelectedSecondRadioButton  bool         =false view edited    vm=flag:isSelectedSecondRadioButton
value   IsEnableFirstRadioButton     bool         =false view           vm=flag:isEnableFirstRadioButton:FromModel
value   IsEnableSecondRadioButton    bool         =false view           vm=flag:isEnableSecondRadioButton:FromModel
value   FirstRadioButtonTitle        std::string  view                  vm=text:firstRadioButtonTitle:FromModel
value   SecondRadioButtonTitle       std::string  view                  vm=text:secondRadioButtonTitle:FromModel

# The commands of the user interface.
command firstButtonClicked  empty
command secondButtonClicked empty
