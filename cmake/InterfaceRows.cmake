# The interfaces' row tables, written at build time from their data files
# (cmake/interface_rows_gen.py says the format).
#
#   mqt_interface_rows(<target> <file.rows>...)
#       For each Name.rows: the header Name.h (struct Name, a static function
#       per table) and its source, written to
#       <build>/generated/interfacerows/<target>, the source compiled into
#       <target>, the folder on its private include path. A change to a data
#       file, to the generator or to InterfaceRow's header (whose kinds and
#       fields the generator reads) writes them again.
set(MQT_ROWS_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/interface_rows_gen.py)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(mqt_interface_rows target)
  set(out_dir ${CMAKE_BINARY_DIR}/generated/interfacerows/${target})
  set(row_header ${PROJECT_SOURCE_DIR}/app/ui/shell/include/qmk/ui/shell/InterfaceRows.h)
  foreach(rows IN LISTS ARGN)
    get_filename_component(name ${rows} NAME_WE)
    get_filename_component(file ${rows} ABSOLUTE)
    set(header ${out_dir}/${name}.h)
    set(source ${out_dir}/${name}.cpp)
    add_custom_command(
      OUTPUT ${header} ${source}
      COMMAND Python3::Interpreter ${MQT_ROWS_GENERATOR} ${file} --row-header ${row_header}
        --header ${header} --source ${source} --source-dir ${PROJECT_SOURCE_DIR}
      DEPENDS ${file} ${MQT_ROWS_GENERATOR} ${row_header}
      COMMENT "Writing the row tables of ${name}"
      VERBATIM)
    target_sources(${target} PRIVATE ${header} ${source})
    # The unity batches leave the generated source alone: it compiles by itself.
    set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  target_include_directories(${target} PRIVATE ${out_dir})
endfunction()
