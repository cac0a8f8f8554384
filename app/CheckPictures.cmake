# Fails the build with the list of pictures the resource script needs but app/res/ lacks.
#   cmake -DPICTURES=<file;file;...> -P CheckPictures.cmake
set(missing)
foreach(picture IN LISTS PICTURES)
  if(NOT EXISTS "${picture}")
    list(APPEND missing "${picture}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing_text)
  message(FATAL_ERROR "The settings program's resources need pictures that are missing "
    "(run: python3 tools/art/generate.py --out app/res):\n  ${missing_text}")
endif()
