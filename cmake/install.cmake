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
set_target_properties(plumikra PROPERTIES INSTALL_RPATH "")
# On Windows the program is one self-contained .exe that people unpack and start where it is,
# so it sits at the top of the zip beside its licence and read-me.
if(WIN32)
    set(lumikra_bindir .)
else()
    set(lumikra_bindir ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS plumikra
    RUNTIME DESTINATION ${lumikra_bindir}
    BUNDLE DESTINATION .)

if(WIN32)
    install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/windows/README.txt DESTINATION .)
endif()

if(UNIX AND NOT APPLE)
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
endif()

# Windows gets a zip to unpack anywhere: lumikra-<version>-win64.zip.
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME lumikra-${PROJECT_VERSION}-win64)
else()
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_PACKAGE_NAME lumikra)
set(CPACK_PACKAGE_VENDOR "The Lumikra developers")
set(CPACK_PACKAGE_CONTACT "Lumikra developers <maintainers@lumikra.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "additive colour mixing for learners")
set(CPACK_PACKAGE_DESCRIPTION [[
Lumikra teaches additive colour mixing: switch on coloured lights, mix them
and read the German name of the colour they make together.]])
if(NOT WIN32)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Depends is worked out from the libraries the executable links, so it follows whatever Qt
# the build machine has.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
