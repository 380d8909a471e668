# SPDX-License-Identifier: MIT
# The page in a browser: the program's plumikra.js and plumikra.wasm beside our own page,
# start script, icons, web app manifest, the fonts' licence and a service worker that keeps
# them all for offline use. They are gathered in LUMIKRA_WEB_SITE, which is what a web server
# serves, whenever the program or a page file changes.
set(lumikra_web_sources
    ${CMAKE_SOURCE_DIR}/resources/web/index.html
    ${CMAKE_SOURCE_DIR}/resources/web/start.js
    ${CMAKE_SOURCE_DIR}/resources/web/sw.js.in
    ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/32x32/apps/org.lumikra.Lumikra.png
    ${CMAKE_SOURCE_DIR}/resources/web/manifest.webmanifest
    ${CMAKE_SOURCE_DIR}/resources/web/icon-192.png
    ${CMAKE_SOURCE_DIR}/resources/web/icon-512.png
    ${CMAKE_SOURCE_DIR}/resources/web/apple-touch-icon.png
    ${LUMIKRA_WEB_FONT_LICENCE}
)
add_custom_command(
    OUTPUT ${LUMIKRA_WEB_SITE}/sw.js
    COMMAND ${CMAKE_COMMAND}
            -DPROGRAM_DIR=$<TARGET_FILE_DIR:plumikra>
            -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DFONT_LICENCE=${LUMIKRA_WEB_FONT_LICENCE}
            -DVERSION=${PROJECT_VERSION}
            -DSITE=${LUMIKRA_WEB_SITE}
            -P ${CMAKE_CURRENT_LIST_DIR}/web-site.cmake
    DEPENDS plumikra ${lumikra_web_sources} ${CMAKE_CURRENT_LIST_DIR}/web-site.cmake
    COMMENT "Gathering the page in ${LUMIKRA_WEB_SITE}"
    VERBATIM)
add_custom_target(web_site ALL DEPENDS ${LUMIKRA_WEB_SITE}/sw.js)

# lumikra-<version>-web.zip: the page, ready for any static web server, with the licences, a
# read-me that says how to host it and embed it, and the configuration for nginx.
install(DIRECTORY ${LUMIKRA_WEB_SITE}/ DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_SOURCE_DIR}/resources/web/README.txt
              ${CMAKE_SOURCE_DIR}/resources/web/nginx-lumikra.conf DESTINATION .)
