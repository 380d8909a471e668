# SPDX-License-Identifier: MIT
# cmake -DPROGRAM_DIR=... -DSOURCE_DIR=... -DFONT_LICENCE=... -DVERSION=... -DSITE=... -P web-site.cmake
# Writes the page's files into SITE, and last the service worker, which names them all and
# whose cache is named after their content: a changed file gives a new cache.
# Beside each file go file.gz (gzip -9) and file.br (brotli, quality 11), for servers that
# send a stored compressed copy instead of compressing on every request (or not at all):
# smaller than a server compresses on the fly, and no work for it. The page and the service
# worker ask for the plain names; the server picks the encoding.
file(MAKE_DIRECTORY ${SITE})

# Writes the compressed copies of FILE where they are missing or FILE has CHANGED (brotli takes
# seconds on the program). A copy that is no smaller than FILE (a PNG, say) is left out, so
# that a server sends FILE itself.
function(precompress file changed)
    foreach(suffix gz br)
        set(packed ${file}.${suffix})
        if(EXISTS ${packed} AND NOT changed)
            continue()
        endif()
        if(suffix STREQUAL gz)
            execute_process(COMMAND gzip -9 -n -c ${file} OUTPUT_FILE ${packed}
                            COMMAND_ERROR_IS_FATAL ANY)
        else()
            execute_process(COMMAND brotli -q 11 -f -o ${packed} ${file} COMMAND_ERROR_IS_FATAL ANY)
        endif()
        file(SIZE ${file} size)
        file(SIZE ${packed} packed_size)
        if(packed_size GREATER_EQUAL size)
            file(REMOVE ${packed})
        endif()
    endforeach()
endfunction()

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
    set(old_hash "")
    if(EXISTS ${SITE}/${name})
        file(SHA256 ${SITE}/${name} old_hash)
    endif()
    file(COPY_FILE ${source} ${SITE}/${name} ONLY_IF_DIFFERENT)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND hashes "${hash} ${name}\n")
    string(APPEND LUMIKRA_WEB_FILES ", '${name}'")
    if(hash STREQUAL old_hash)
        precompress(${SITE}/${name} FALSE)
    else()
        precompress(${SITE}/${name} TRUE)
    endif()
endforeach()
string(SHA256 hash "${hashes}")
string(SUBSTRING ${hash} 0 12 hash)
set(LUMIKRA_WEB_VERSION ${VERSION}-${hash})
configure_file(${web}/sw.js.in ${SITE}/sw.js @ONLY)
precompress(${SITE}/sw.js TRUE)
