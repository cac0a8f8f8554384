# Fails, naming the library, when a program imports a DLL that is not part of Windows: the
# programs run from a memory card and must need nothing beside them (zlib, the C++ runtime
# and the threads library are linked in statically).
#   cmake -DOBJDUMP=<objdump> -DPROGRAM=<exe> -P CheckSystemImports.cmake
cmake_policy(SET CMP0057 NEW) # IN_LIST
set(system_libraries advapi32 comctl32 comdlg32 gdi32 kernel32 msimg32 msvcrt ole32 oleaut32 shell32
    shlwapi user32 uxtheme version)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "${PROGRAM} shows no imports: the check reads nothing")
endif()
set(foreign)
foreach(line IN LISTS imports)
  string(REGEX REPLACE "^DLL Name: (.+)\\.[dD][lL][lL]$" "\\1" name "${line}")
  string(TOLOWER "${name}" name)
  if(NOT name IN_LIST system_libraries)
    list(APPEND foreign "${line}")
  endif()
endforeach()
if(foreign)
  message(FATAL_ERROR "${PROGRAM} needs libraries that Windows does not have: ${foreign}")
endif()
message(STATUS "${PROGRAM}: ${imports}")
