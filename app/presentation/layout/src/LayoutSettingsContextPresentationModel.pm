# The layout settings context's generated half: the layout, its setting and
# the gallery-wrap frame setting it is bound to (weakly, each observed), the
# registration-marks flag of each, and the effective flag, which it
# announces. It has no user-interface counterpart.
# The form of a line: cmake/presentation_model_gen.py.

class       LayoutSettingsContextPresentationModelBase  LayoutSettingsContextPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
unmirrored
ids         qmk/presentation/layout/LayoutSettingsPropertyIds.h

declare     qmk::model  GWFrameSetting Layout LayoutSetting
source      qmk/gallerywrap/GWFrameSetting.h
source      qmk/layout/Layout.h
source      qmk/layout/LayoutSetting.h

# kind  name                             type                   default / mirrored value / options
holder  Layout                           model::Layout          root
holder  LayoutSetting                    model::LayoutSetting   from=Layout.Setting
holder  FrameSetting                     model::GWFrameSetting  root
# An equal value does nothing; a change is announced with this context as
# originator.
value   IsUsingRegistrationMarks         bool                   =false announced=16700
field   IsDefaultUsingRegistrationMarks  bool                   =false from=LayoutSetting.IsUsingRegistrationMarks
field   IsGWUsingRegistrationMarks       bool                   =false from=FrameSetting.IsUsingRegistrationMarks
