# The cursor a window wants shown. Only the window's own presentation model
# observes it, so it has no user-interface counterpart; an equal value is not
# announced again.
# The form of a line: cmake/presentation_model_gen.py.

class       MouseCursorPresentationModelBase  MouseCursorPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
unmirrored
ids         qmk/presentation/preview/PreviewPropertyIds.h

include     qmk/presentation/preview/MouseCursorTypes.h

# kind  name             type               default / options
value   MouseCursorType  MouseCursorTypeID  =MouseCursorTypeID::None announced=502
