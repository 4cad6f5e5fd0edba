# The generated part of the address entry window: the radio pair (IPv4 or
# IPv6), the four IPv4 parts, the IPv6 text and whether the address is
# usable, all following the bound search setting both ways; the setting
# validates the address as it is typed. The derived class maps the address
# type to the radio pair and back and keeps the pair exclusive.
# The form of a line: cmake/presentation_model_gen.py.

class       PrinterIPInputWindowPresentationModelBase  PrinterIPInputWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The address entry window of the printer search: an IPv4 address in four
# fields or an IPv6 address as text, and whether the address is usable.
viewmodel   QMKPrinterIPInputWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/printsettings/SearchSetting.h
include     cstdint
include     string

# kind  name               type                  default / mirrored value / options                                        view model key
# The setting the window edits, held weakly: the derived class owns it.
holder  SearchSetting      model::SearchSetting  root
# The setting's address type as the radio pair shows it.
value   IsIpV4Address      bool         =false   from=SearchSetting.IpAddressType@convert:model::IPAddressType view pushed edited  vm=flag:isIpV4Address
value   IsIpV6Address      bool         =false   from=SearchSetting.IpAddressType@convert:model::IPAddressType view pushed edited  vm=flag:isIpV6Address
value   IpV4AddressFirst   int32_t      =0       from=SearchSetting.IpV4AddressFirst view pushed edited                  vm=number/int32_t:ipV4AddressFirst
value   IpV4AddressSecond  int32_t      =0       from=SearchSetting.IpV4AddressSecond view pushed edited                 vm=number/int32_t:ipV4AddressSecond
value   IpV4AddressThird   int32_t      =0       from=SearchSetting.IpV4AddressThird view pushed edited                  vm=number/int32_t:ipV4AddressThird
value   IpV4AddressFourth  int32_t      =0       from=SearchSetting.IpV4AddressFourth view pushed edited                 vm=number/int32_t:ipV4AddressFourth
value   IpV6Address        std::string           from=SearchSetting.IpV6Address view pushed edited                       vm=text:ipV6Address
value   IsSuitableIP       bool         =false   from=SearchSetting.IsSuitableIP view pushed edited                      vm=flag:isSuitableIP

# The commands: cancel and register, each the derived class's.
command cancelIP    empty
command registerIP  empty
