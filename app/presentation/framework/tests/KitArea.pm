# The forms the value presentation models do not use: a child presentation
# model the parent observes, a list of presentation models, and stored values
# without a model.
# The form of a line: cmake/presentation_model_gen.py.

class   KitAreaBase  KitAreaPresentationModel  ObjectPresentationModel  model::Observer

include qmk/presentation/framework/RectDoublePresentationModel.h

alias   KitRects  std::vector<std::shared_ptr<RectDoublePresentationModel>>

child   ClipRect       RectDoublePresentationModel  view
value   ExcludedRects  KitRects                     view
value   Label          std::string                  view
value   Count          int32_t                      =3
