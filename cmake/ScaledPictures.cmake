# The picture sets for the display scales above 100 %, drawn by tools/art at build time.
#
#   add_scaled_picture_resources(<library> RC <script> GENERATOR <generate.py|gallery.py>
#                                FRAGMENT <name.rc> RES <100 % folder> [GALLERY])
#
# Draws every set into the build folder, checks them as check_pictures.py does the committed
# set, and compiles <script> once more into the object library <library> with
# WITH_SCALED_PICTURES defined, so that the script includes <name.rc>: the 100 % set beside
# a PACKEDBMP "S<percent>_<id>" (the BMP deflated) for each picture at each scale. The programs link this library;
# their test programs keep the 100 % library and stay small.
function(add_scaled_picture_resources library)
  cmake_parse_arguments(arg "GALLERY" "RC;GENERATOR;FRAGMENT;RES" "" ${ARGN})
  set(art ${PROJECT_SOURCE_DIR}/tools/art)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/scaled-pictures)
  set(fragment ${out}/${arg_FRAGMENT})
  set(gallery_flag)
  if(arg_GALLERY)
    set(gallery_flag --gallery)
  endif()
  file(GLOB art_sources CONFIGURE_DEPENDS ${art}/*.py)
  add_custom_command(OUTPUT ${fragment}
    COMMAND /usr/bin/python3 ${art}/${arg_GENERATOR} --scaled-sets ${out}
    COMMAND /usr/bin/python3 ${art}/check_pictures.py ${arg_RES} --scaled-sets ${out} --quiet ${gallery_flag}
    DEPENDS ${art_sources} ${arg_RES}/pictures.txt
    COMMENT "Drawing the pictures for the display scales above 100 % into ${out}"
    VERBATIM)
  add_custom_target(${library}_present
    COMMAND ${CMAKE_COMMAND} -DFRAGMENT=${fragment} -DLISTING=${arg_RES}/pictures.txt
            -DOUT=${out} -DGENERATOR=${art}/${arg_GENERATOR}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckScaledPictures.cmake
    DEPENDS ${fragment}
    COMMENT "Checking the pictures for the display scales above 100 %"
    VERBATIM)

  # A script of its own, so that only this library waits for the drawing.
  get_filename_component(script_name ${arg_RC} NAME_WE)
  set(wrapper ${out}/${script_name}.all-scales.rc)
  file(CONFIGURE OUTPUT ${wrapper} CONTENT
    "#define WITH_SCALED_PICTURES\n#include \"${script_name}.rc\"\n")
  get_source_file_property(inputs ${arg_RC} OBJECT_DEPENDS)
  if(NOT inputs)
    set(inputs)
  endif()
  set_source_files_properties(${wrapper} PROPERTIES OBJECT_DEPENDS "${inputs};${fragment}")
  add_library(${library} OBJECT ${wrapper})
  get_filename_component(script_dir ${arg_RC} DIRECTORY)
  target_include_directories(${library} PRIVATE ${script_dir} ${out})
  target_compile_options(${library} PRIVATE --codepage=65001)
  add_dependencies(${library} ${library}_present)
endfunction()
