# The presentation models' generated half, written at build time from one
# declaration per model (cmake/presentation_model_gen.py says its form).
#
#   mqt_presentation_model(<target> <area> <declaration> [VIEWMODEL <class> | NOVIEWMODEL])
#       For src/<Name>.pm of the library <target> (include prefix
#       qmk/presentation/<area>): the base <Name>Base.h and its source, the
#       identifiers the model announces (<Name>Ids.def, read by the area's
#       identifier header) and the view model's key class
#       QMK<Name without PresentationModel>ViewModel.h (or <class>.h, the name
#       the declaration's viewmodel line gives). The headers go to
#       <build>/generated/presentation/<target>/include (one folder per
#       library, which publishes it) and <build>/generated/viewmodel/include;
#       the source is compiled into
#       <target>. A change to the declaration or the generator rebuilds what
#       reads them. mqt_presentation_models, a target of its own, stands for
#       every model's generated files, for the view models' library.
#   mqt_presentation_model(<test target or library> <area> tests/<Name>.pm NOVIEWMODEL PROBE)
#       A test's probe model: the same, for the tests only (the view models'
#       library does not wait for it).
set(MQT_PM_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/presentation_model_gen.py)
set(MQT_VM_GENERATED_INCLUDE ${CMAKE_BINARY_DIR}/generated/viewmodel/include)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

if(NOT TARGET mqt_presentation_models)
  add_custom_target(mqt_presentation_models)
endif()

function(mqt_presentation_model target area declaration)
  cmake_parse_arguments(PM "NOVIEWMODEL;PROBE" "VIEWMODEL" "" ${ARGN})
  get_filename_component(name ${declaration} NAME_WE)
  get_filename_component(decl ${declaration} ABSOLUTE)
  string(REGEX REPLACE "PresentationModel$" "" short ${name})
  set(prefix qmk/presentation/${area})
  set(include_dir ${CMAKE_BINARY_DIR}/generated/presentation/${target}/include)
  set(header ${include_dir}/${prefix}/${name}Base.h)
  set(ids ${include_dir}/${prefix}/${name}Ids.def)
  set(source ${CMAKE_BINARY_DIR}/generated/presentation/src/${area}/${name}Base.cpp)
  if(NOT PM_VIEWMODEL)
    set(PM_VIEWMODEL QMK${short}ViewModel)
  endif()
  set(viewmodel ${MQT_VM_GENERATED_INCLUDE}/qmk/ui/viewmodel/${PM_VIEWMODEL}.h)
  set(viewmodel_args --viewmodel ${viewmodel})
  if(PM_NOVIEWMODEL)
    # An unmirrored model: no view model's keys.
    set(viewmodel)
    set(viewmodel_args)
  endif()
  add_custom_command(
    OUTPUT ${header} ${source} ${ids} ${viewmodel}
    COMMAND Python3::Interpreter ${MQT_PM_GENERATOR} ${decl}
      --header ${header} --header-include ${prefix}/${name}Base.h --source ${source}
      --ids ${ids} ${viewmodel_args}
    DEPENDS ${decl} ${MQT_PM_GENERATOR}
    COMMENT "Generating the generated half of ${name}"
    VERBATIM)
  add_custom_target(mqt_pm_${name} DEPENDS ${header} ${source} ${ids} ${viewmodel})
  if(NOT PM_PROBE)
    add_dependencies(mqt_presentation_models mqt_pm_${name})
  endif()
  target_sources(${target} PRIVATE ${source})
  # The unity batches leave the generated source alone: it compiles by itself.
  set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${include_dir}>)
  add_dependencies(${target} mqt_pm_${name})
endfunction()
