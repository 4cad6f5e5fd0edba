# A paper source row of the select media type window: the lines shown for
# the source, its media type and roll paper, the source's id, and the media
# type and roll paper themselves, held weakly and observed.
# The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       SelectMediaTypeWindowItemPresentationModel  SelectMediaTypeWindowItemPresentationModel  ObjectPresentationModel  model::Observer
create
# One paper source row of the media type selection window: the source, the
# media type and roll paper the printer reports loaded there.
viewmodel   QMKSelectMediaTypeWindowItemViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/printsettings/MediaTypeData.h
include     qmk/printsettings/RollPaperInfo.h
include     string

value   InputBinName             std::string                              view edited  vm=text:inputBinName
value   MediaTypeName            std::string                              view edited  vm=text:mediaTypeName
value   IsEnabled                bool                                     =false view edited  vm=flag:isEnabled
value   RollPaperName            std::string                              view edited  vm=text:rollPaperName
value   IsVisibleRollPaperName   bool                                     =false view edited  vm=hidden/IsVisibleRollPaperNameHidden:isVisibleRollPaperNameHidden
value   IsEnabledRollPaperName   bool                                     =false view edited  vm=flag:isEnabledRollPaperName
value   InputBinId               std::string
holder  MediaType                model::MediaTypeData                     root
holder  RollPaperInfo            model::RollPaperInfo                     root
