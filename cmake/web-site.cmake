# SPDX-License-Identifier: MIT
# cmake -DPROGRAM_DIR=... -DSOURCE_DIR=... -DFONT_LICENCE=... -DVERSION=... -DSITE=... -P web-site.cmake
# Writes the page's files into SITE, and last the service worker, which names them all and
# whose cache is named after their content: a changed file gives a new cache.
file(MAKE_DIRECTORY ${SITE})
set(web ${SOURCE_DIR}/resources/web)
# Each file of the page, and its name on the server.
set(sources ${web}/index.html ${web}/start.js ${PROGRAM_DIR}/plumikra.js
    ${PROGRAM_DIR}/plumikra.wasm ${SOURCE_DIR}/resources/icons/hicolor/32x32/apps/org.lumikra.Lumikra.png
    ${web}/manifest.webmanifest ${web}/icon-192.png ${web}/icon-512.png ${web}/apple-touch-icon.png
    ${FONT_LICENCE})
set(names index.html start.js plumikra.js plumikra.wasm favicon.png
    manifest.webmanifest icon-192.png icon-512.png apple-touch-icon.png LICENSE-fonts.txt)
set(hashes "")
set(LUMIKRA_WEB_FILES "'./'")
foreach(source name IN ZIP_LISTS sources names)
    file(COPY_FILE ${source} ${SITE}/${name} ONLY_IF_DIFFERENT)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND hashes "${hash} ${name}\n")
    string(APPEND LUMIKRA_WEB_FILES ", '${name}'")
endforeach()
string(SHA256 hash "${hashes}")
string(SUBSTRING ${hash} 0 12 hash)
set(LUMIKRA_WEB_VERSION ${VERSION}-${hash})
configure_file(${web}/sw.js.in ${SITE}/sw.js @ONLY)
