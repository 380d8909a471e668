# SPDX-License-Identifier: MIT
# What `cmake --install` and the .deb put on a system: the program and, on freedesktop
# systems, the entry, metadata and icons that menus and software centres read. The static
# library, the tests and the benchmarks stay in the build tree.
include(GNUInstallDirs)

# cpack and the install target would otherwise build every target first, the tests included;
# a test that packs must not rebuild what other tests are running. Build what you install.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# qt_standard_project_setup() gives executables an $ORIGIN RPATH for libraries installed beside
# them. We install none, and the build tree's binary has no RPATH entry to rewrite, so installing
# would fail; Qt comes from the system's library path.
# The page's tree has no program: cmake/web.cmake says what a web server gets.
if(LUMIKRA_WEB)
    set(lumikra_bindir)
# On Windows the program is one self-contained .exe that people unpack and start where it is,
# so it sits at the top of the zip beside its licence and read-me.
elseif(WIN32)
    set(lumikra_bindir .)
else()
    set(lumikra_bindir ${CMAKE_INSTALL_BINDIR})
endif()
if(lumikra_bindir)
    set_target_properties(plumikra PROPERTIES INSTALL_RPATH "")
    install(TARGETS plumikra
        RUNTIME DESTINATION ${lumikra_bindir}
        BUNDLE DESTINATION .)
endif()

if(WIN32)
    install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/windows/README.txt DESTINATION .)
endif()

if(UNIX AND NOT APPLE AND NOT LUMIKRA_WEB)
    set(lumikra_app_id org.lumikra.Lumikra)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/linux/${lumikra_app_id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/linux/${lumikra_app_id}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # The PNGs already sit in the theme's layout, so the tree goes over as it is.
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/icons/hicolor
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/lumikra.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${lumikra_app_id}.svg)

    # The manual page and the Debian changelog go compressed, as Debian wants them: at the
    # highest level, with no name or time stamp in the gzip header. Done when configuring,
    # since installing builds nothing; editing a source configures again.
    function(lumikra_gzip source output)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        execute_process(COMMAND gzip -9n -c ${source} OUTPUT_FILE ${output}
                        COMMAND_ERROR_IS_FATAL ANY)
    endfunction()
    lumikra_gzip(${CMAKE_SOURCE_DIR}/docs/plumikra.1 ${CMAKE_BINARY_DIR}/plumikra.1.gz)
    install(FILES ${CMAKE_BINARY_DIR}/plumikra.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    # The copyright file in Debian's machine-readable form, made from LICENSE (Debian calls
    # the MIT licence "Expat"), and the changelog of this native package.
    set(lumikra_docdir ${CMAKE_INSTALL_DATADIR}/doc/lumikra)
    file(READ ${CMAKE_SOURCE_DIR}/LICENSE lumikra_license)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
    string(REGEX REPLACE "\n+$" "" lumikra_license "${lumikra_license}")
    string(REGEX REPLACE "\n\n" "\n.\n" lumikra_license "${lumikra_license}")
    string(REGEX REPLACE "\n" "\n " lumikra_license "${lumikra_license}")
    file(WRITE ${CMAKE_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Lumikra

Files: *
Copyright: 2026 The Lumikra developers
License: Expat
 ${lumikra_license}
")
    lumikra_gzip(${CMAKE_SOURCE_DIR}/resources/linux/changelog ${CMAKE_BINARY_DIR}/changelog.gz)
    install(FILES ${CMAKE_BINARY_DIR}/copyright ${CMAKE_BINARY_DIR}/changelog.gz
            DESTINATION ${lumikra_docdir})
endif()

# Windows gets a zip to unpack anywhere: lumikra-<version>-win64.zip.
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME lumikra-${PROJECT_VERSION}-win64)
elseif(LUMIKRA_WEB)
    # The page, to put on any web server: lumikra-<version>-web.zip.
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME lumikra-${PROJECT_VERSION}-web)
else()
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_PACKAGE_NAME lumikra)
set(CPACK_PACKAGE_VENDOR "The Lumikra developers")
# The project has no mail domain of its own; the reserved .invalid one says so plainly.
set(CPACK_PACKAGE_CONTACT "Lumikra developers <maintainers@lumikra.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "additive colour mixing for learners")
set(CPACK_PACKAGE_DESCRIPTION [[
Lumikra teaches additive colour mixing in one window with German texts. The
learner presses some of six coloured circles (red, green, blue, yellow,
magenta, turquoise), clicks "Mischfarbe bestimmen" and reads the German name
of the mixed colour, such as "gelb" for red and green. A picture of the
additive mixing diagram stands beside the circles.]])
if(NOT WIN32 AND NOT LUMIKRA_WEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Depends is worked out from the libraries the executable links, so it follows whatever Qt
# the build machine has.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland client, without which the window opens through XWayland on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The description quotes the button; without this CPack would mangle the quotation marks.
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
