# The release (the `package` target of the native build):
# - ZENTARO_Parameter-<version>.zip, laid out as it goes onto the card's root: the 32-bit
#   programs come from the win32 build tree beside this one (tools/package.sh builds both);
# - the Debian package of zentaro-card.
set(ZENTARO_WIN32_BUILD_DIR ${CMAKE_BINARY_DIR}/../win32 CACHE PATH "Build tree of the 32-bit Windows programs")
get_filename_component(win32_dir ${ZENTARO_WIN32_BUILD_DIR} ABSOLUTE)
set(settings_program ${win32_dir}/app/ZENTARO_Settings.exe)
set(starter_program ${win32_dir}/starter/ZENTARO_Setting.exe)

configure_file(${PROJECT_SOURCE_DIR}/packaging/HOW-TO-USE.txt ${CMAKE_BINARY_DIR}/packaging/HOW-TO-USE.txt @ONLY
               NEWLINE_STYLE CRLF)
install(CODE "
  foreach(program \"${settings_program}\" \"${starter_program}\")
    if(NOT EXISTS \${program})
      message(FATAL_ERROR \"\${program} is missing: build the win32 programs first (tools/package.sh does)\")
    endif()
  endforeach()" COMPONENT card EXCLUDE_FROM_ALL)
# Only the zip installs the card layout; a plain `cmake --install` installs the tool alone.
install(FILES ${settings_program} DESTINATION ZENTARO_Parameter COMPONENT card EXCLUDE_FROM_ALL)
install(FILES ${starter_program} ${CMAKE_BINARY_DIR}/packaging/HOW-TO-USE.txt DESTINATION .
        COMPONENT card EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME zentaro-card)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ZENTARO)
set(CPACK_PACKAGE_CONTACT "ZENTARO <support@zentaro.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shows and changes the ZENTARO dash camera's settings on its memory card")
set(CPACK_GENERATOR "ZIP;DEB")
# A cross build (arm64) makes only its .deb: the card zip is the same from every build.
if(CMAKE_CROSSCOMPILING)
  set(CPACK_GENERATOR DEB)
endif()
# dpkg names this machine's architecture; a cross build names the one it builds for.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_CARD_FILE_NAME ZENTARO_Parameter-${PROJECT_VERSION})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_CARD_TOOL_PACKAGE_NAME zentaro-card)
set(CPACK_DEBIAN_CARD_TOOL_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "udisks2, bash-completion")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Each generator packs its own component: the card layout into the zip, the tool into the .deb.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackagingPerGenerator.cmake)
include(CPack)

if(BUILD_TESTING)
  add_test(NAME release_packages
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check-packages.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
            ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE} ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()
