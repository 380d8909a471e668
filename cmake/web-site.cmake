# SPDX-License-Identifier: MIT
# cmake -DPAGE_DIR=... -DSOURCE_DIR=... -DFONT_LICENCE=... -DARABIC_FONT_LICENCE=...
#       -DLANGUAGES=en,fr,... -DVERSION=... -DSITE=... -DCONF=... -P web-site.cmake
# Writes the page's files into SITE (German's at its root, each other language's in a folder
# named by its tag), then each folder's service worker, which names them all and whose
# cache is named after their content: a changed file gives a new cache. Last, CONF, nginx's
# configuration for SITE, with the hashes by which its policy lets this page's inline script and
# style run.
# Beside each file go file.gz (gzip -9) and file.br (brotli, quality 11), for servers that
# send a stored compressed copy instead of compressing on every request (or not at all):
# smaller than a server compresses on the fly, and no work for it. The page and the service
# worker ask for the plain names; the server picks the encoding.
file(MAKE_DIRECTORY ${SITE})

# Writes the compressed copies of FILE where FILE has CHANGED, or either copy is missing or
# older than FILE: a copy is never older than its file,
# and servers such as nginx send a copy without looking at its file. Each is written under a
# name of its own and renamed, so that a build cut short leaves no part of a copy under a
# copy's name. The two come as a pair, so that a server names the same "Vary" for every answer
# of a file; where they would save less than a twentieth of FILE (a PNG, say), neither is kept
# and a server sends FILE itself.
function(precompress file changed)
    set(gz ${file}.gz)
    set(br ${file}.br)
    if(NOT changed AND EXISTS ${gz} AND EXISTS ${br} AND NOT ${file} IS_NEWER_THAN ${gz}
       AND NOT ${file} IS_NEWER_THAN ${br})
        return()
    endif()
    execute_process(COMMAND gzip -9 -n -c ${file} OUTPUT_FILE ${gz}.new COMMAND_ERROR_IS_FATAL ANY)
    # brotli gives the copy its file's permissions and time; the time is made the copy's own.
    execute_process(COMMAND brotli -q 11 -f -o ${br}.new ${file} COMMAND_ERROR_IS_FATAL ANY)
    file(TOUCH_NOCREATE ${br}.new)
    file(SIZE ${file} size)
    file(SIZE ${gz}.new gz_size)
    file(SIZE ${br}.new br_size)
    math(EXPR worth "${size} - ${size} / 20")
    if(gz_size GREATER worth OR br_size GREATER worth)
        file(REMOVE ${gz}.new ${br}.new ${gz} ${br})
    else()
        file(RENAME ${gz}.new ${gz})
        file(RENAME ${br}.new ${br})
    endif()
endfunction()

set(web ${SOURCE_DIR}/resources/web)

# Copies each of SOURCES into FOLDER under its name in NAMES, with its compressed copies, and
# writes FOLDER's service worker, which keeps those files and the SHARED ones from the site's
# root (named from FOLDER) for offline use, in a cache whose name CACHE ("en-", or nothing at
# the root) keeps apart from the other folders'.
function(gather folder cache sources names shared)
    file(MAKE_DIRECTORY ${folder})
    set(hashes "")
    set(LUMIKRA_WEB_FILES "'./'")
    foreach(source name IN ZIP_LISTS sources names)
        set(old_hash "")
        if(EXISTS ${folder}/${name})
            file(SHA256 ${folder}/${name} old_hash)
        endif()
        file(COPY_FILE ${source} ${folder}/${name} ONLY_IF_DIFFERENT)
        file(SHA256 ${folder}/${name} hash)
        string(APPEND hashes "${hash} ${name}\n")
        string(APPEND LUMIKRA_WEB_FILES ", '${name}'")
        if(hash STREQUAL old_hash)
            precompress(${folder}/${name} FALSE)
        else()
            precompress(${folder}/${name} TRUE)
        endif()
    endforeach()
    foreach(name IN LISTS shared)
        file(SHA256 ${SITE}/${name} hash)
        string(APPEND hashes "${hash} ${name}\n")
        string(APPEND LUMIKRA_WEB_FILES ", '../${name}'")
    endforeach()
    string(SHA256 hash "${hashes}")
    string(SUBSTRING ${hash} 0 12 hash)
    set(LUMIKRA_WEB_VERSION ${VERSION}-${hash})
    set(LUMIKRA_WEB_FOLDER ${cache})
    configure_file(${web}/sw.js.in ${folder}/sw.js @ONLY)
    precompress(${folder}/sw.js TRUE)
endfunction()

# German, the form's language, at the root with the icons every language shares.
set(icons favicon.png icon-192.png icon-512.png apple-touch-icon.png)
gather(${SITE} ""
    "${PAGE_DIR}/index.html;${PAGE_DIR}/lumikra-sans.woff2;${SOURCE_DIR}/resources/icons/hicolor/32x32/apps/org.lumikra.Lumikra.png;${PAGE_DIR}/manifest.webmanifest;${web}/icon-192.png;${web}/icon-512.png;${web}/apple-touch-icon.png;${FONT_LICENCE}"
    "index.html;lumikra-sans.woff2;favicon.png;manifest.webmanifest;icon-192.png;icon-512.png;apple-touch-icon.png;LICENSE-fonts.txt"
    "")
set(pages ${SITE}/index.html)
# Every other language in a folder of its own, named by its tag, with its own cut of the faces
# it shows and their licences.
string(REPLACE "," ";" languages "${LANGUAGES}")
foreach(language IN LISTS languages)
    set(from ${PAGE_DIR}/${language})
    set(sources ${from}/index.html ${from}/lumikra-sans.woff2 ${from}/manifest.webmanifest)
    set(names index.html lumikra-sans.woff2 manifest.webmanifest)
    set(licences ${FONT_LICENCE})
    if(EXISTS ${from}/lumikra-arabic.woff2)
        list(APPEND sources ${from}/lumikra-arabic.woff2)
        list(APPEND names lumikra-arabic.woff2)
        list(APPEND licences ${ARABIC_FONT_LICENCE})
    endif()
    set(licence_text "")
    foreach(licence IN LISTS licences)
        file(READ ${licence} text)
        string(APPEND licence_text "${text}\n")
    endforeach()
    file(WRITE ${from}/LICENSE-fonts.txt "${licence_text}")
    list(APPEND sources ${from}/LICENSE-fonts.txt)
    list(APPEND names LICENSE-fonts.txt)
    gather(${SITE}/${language} "${language}-" "${sources}" "${names}" "${icons}")
    list(APPEND pages ${SITE}/${language}/index.html)
endforeach()

# A policy whose hashes are another build's would stop the page's style and script: the hashes
# come from the page as it lies in SITE.
execute_process(COMMAND /usr/bin/python3 ${SOURCE_DIR}/scripts/inline-hashes ${pages}
                OUTPUT_VARIABLE hashes COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^([^\n]*)\n([^\n]*)\n$" hashes "${hashes}")
set(LUMIKRA_WEB_SCRIPT_HASHES ${CMAKE_MATCH_1})
set(LUMIKRA_WEB_STYLE_HASHES ${CMAKE_MATCH_2})
set(LUMIKRA_VERSION ${VERSION})
configure_file(${web}/nginx-lumikra.conf.in ${CONF}.new @ONLY)
file(RENAME ${CONF}.new ${CONF})
