# SPDX-License-Identifier: MIT
# The page in a browser: the window's page and its font beside the icons, the web app manifest,
# the font's licence and a service worker that keeps them all for offline use. They are
# gathered in LUMIKRA_WEB_SITE, which is what a web server serves, whenever one of them changes.
set(lumikra_web_sources
    ${LUMIKRA_WEB_PAGE}
    ${LUMIKRA_WEB_FONT}
    ${CMAKE_SOURCE_DIR}/resources/web/sw.js.in
    ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/32x32/apps/org.lumikra.Lumikra.png
    ${CMAKE_SOURCE_DIR}/resources/web/icon-192.png
    ${CMAKE_SOURCE_DIR}/resources/web/icon-512.png
    ${CMAKE_SOURCE_DIR}/resources/web/apple-touch-icon.png
    ${LUMIKRA_WEB_FONT_LICENCE}
    ${CMAKE_SOURCE_DIR}/resources/web/nginx-lumikra.conf.in
    ${CMAKE_SOURCE_DIR}/scripts/inline-hashes
)
string(REPLACE ";" "," lumikra_languages "${LUMIKRA_LANGUAGES}")
# Every language's page, faces and manifest, so that a change to one language gathers it too.
foreach(language IN LISTS LUMIKRA_LANGUAGES)
    set(folder ${LUMIKRA_WEB_PAGE_DIR}/${language})
    list(APPEND lumikra_web_sources ${folder}/index.html ${folder}/lumikra-sans.woff2
         ${folder}/manifest.webmanifest)
    if(language IN_LIST LUMIKRA_ARABIC_SCRIPT_LANGUAGES)
        list(APPEND lumikra_web_sources ${folder}/lumikra-arabic.woff2)
    endif()
endforeach()
# nginx's configuration for the site, beside it: it carries the hashes of this build's page.
set(lumikra_web_conf ${CMAKE_BINARY_DIR}/nginx-lumikra.conf)
add_custom_command(
    OUTPUT ${LUMIKRA_WEB_SITE}/sw.js ${lumikra_web_conf}
    COMMAND ${CMAKE_COMMAND}
            -DPAGE_DIR=${CMAKE_BINARY_DIR}/src/web/page
            -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DFONT_LICENCE=${LUMIKRA_WEB_FONT_LICENCE}
            -DARABIC_FONT_LICENCE=${LUMIKRA_WEB_ARABIC_FONT_LICENCE}
            -DLANGUAGES=${lumikra_languages}
            -DVERSION=${PROJECT_VERSION}
            -DSITE=${LUMIKRA_WEB_SITE}
            -DCONF=${lumikra_web_conf}
            -P ${CMAKE_CURRENT_LIST_DIR}/web-site.cmake
    DEPENDS web_page ${lumikra_web_sources} ${CMAKE_CURRENT_LIST_DIR}/web-site.cmake
            ${LUMIKRA_WEB_ARABIC_FONT_LICENCE}
    COMMENT "Gathering the pages in ${LUMIKRA_WEB_SITE}"
    VERBATIM)
add_custom_target(web_site ALL DEPENDS ${LUMIKRA_WEB_SITE}/sw.js ${lumikra_web_conf})

# The one file and the SCORM package of each language, in LUMIKRA_WEB_PACKAGES; `make
# web-package` puts them beside the site's zip.
set(lumikra_schemas ${CMAKE_SOURCE_DIR}/resources/scorm12)
set(lumikra_packages)
foreach(lesson_file IN LISTS LUMIKRA_WEB_LESSON_FILES)
    get_filename_component(lesson_dir ${lesson_file} DIRECTORY)
    get_filename_component(lesson_name ${lesson_file} NAME)
    string(REGEX REPLACE "\\.html$" "-scorm12.zip" scorm_name ${lesson_name})
    set(font_licences ${LUMIKRA_WEB_FONT_LICENCE})
    string(REGEX MATCH "-([a-z]+)\\.html$" tagged ${lesson_name})
    if(CMAKE_MATCH_1 IN_LIST LUMIKRA_ARABIC_SCRIPT_LANGUAGES)
        list(APPEND font_licences ${LUMIKRA_WEB_ARABIC_FONT_LICENCE})
    endif()
    string(REPLACE ";" "," font_licence_list "${font_licences}")
    add_custom_command(
        OUTPUT ${LUMIKRA_WEB_PACKAGES}/${lesson_name} ${LUMIKRA_WEB_PACKAGES}/${scorm_name}
        COMMAND ${CMAKE_COMMAND}
                -DLESSON_FILE=${lesson_file}
                -DMANIFEST=${lesson_dir}/imsmanifest.xml
                -DSCHEMAS=${lumikra_schemas}
                -DLICENCE=${CMAKE_SOURCE_DIR}/LICENSE
                -DFONT_LICENCES=${font_licence_list}
                -DOUT=${LUMIKRA_WEB_PACKAGES}
                -P ${CMAKE_CURRENT_LIST_DIR}/web-packages.cmake
        DEPENDS web_page ${lesson_file} ${lesson_dir}/imsmanifest.xml
                ${lumikra_schemas}/imscp_rootv1p1p2.xsd ${lumikra_schemas}/adlcp_rootv1p2.xsd
                ${lumikra_schemas}/imsmd_rootv1p2p1.xsd ${lumikra_schemas}/ims_xml.xsd
                ${CMAKE_SOURCE_DIR}/LICENSE ${font_licences}
                ${CMAKE_CURRENT_LIST_DIR}/web-packages.cmake
        COMMENT "Writing ${lesson_name} and its SCORM package in ${LUMIKRA_WEB_PACKAGES}"
        VERBATIM)
    list(APPEND lumikra_packages ${LUMIKRA_WEB_PACKAGES}/${lesson_name}
         ${LUMIKRA_WEB_PACKAGES}/${scorm_name})
endforeach()
add_custom_target(web_packages ALL DEPENDS ${lumikra_packages})

# lumikra-<version>-web.zip: the page, ready for any static web server, with the licences, a
# read-me that says how to host it and embed it, and the configuration for nginx.
install(DIRECTORY ${LUMIKRA_WEB_SITE}/ DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_SOURCE_DIR}/resources/web/README.txt ${lumikra_web_conf} DESTINATION .)
