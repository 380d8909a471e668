# SPDX-License-Identifier: MIT
# cmake -DLESSON_FILE=... -DMANIFEST=... -DSCHEMAS=... -DLICENCE=... -DFONT_LICENCES=a,b
#       -DOUT=... -P web-packages.cmake
# The lesson where schools keep lessons, in OUT: the one file that opens from disk, as it is,
# and the SCORM 1.2 package that a learning platform imports, which holds that file as
# index.html beside its manifest, SCORM's control documents and the licences.
get_filename_component(lesson ${LESSON_FILE} NAME)
string(REGEX REPLACE "\\.html$" "-scorm12.zip" package ${lesson})
# One folder a package, as the packages of all languages are written at once.
set(staging ${OUT}/${package}.staging)
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging})
file(COPY_FILE ${LESSON_FILE} ${OUT}/${lesson})
file(COPY_FILE ${LESSON_FILE} ${staging}/index.html)
file(COPY_FILE ${MANIFEST} ${staging}/imsmanifest.xml)
file(COPY_FILE ${LICENCE} ${staging}/LICENSE.txt)
# The licence of every face the lesson shows, one after the other.
string(REPLACE "," ";" font_licences "${FONT_LICENCES}")
set(licence_text "")
foreach(licence IN LISTS font_licences)
    file(READ ${licence} text)
    if(licence_text)
        string(APPEND licence_text "\n")
    endif()
    string(APPEND licence_text "${text}")
endforeach()
file(WRITE ${staging}/LICENSE-fonts.txt "${licence_text}")
# ADL's conformance test suite wants SCORM 1.2's control documents at the package's root.
set(schemas imscp_rootv1p1p2.xsd adlcp_rootv1p2.xsd imsmd_rootv1p2p1.xsd ims_xml.xsd)
foreach(schema IN LISTS schemas)
    file(COPY_FILE ${SCHEMAS}/${schema} ${staging}/${schema})
endforeach()
# The manifest first, where an importer looks; written under a name of its own and renamed, so
# that a build cut short leaves no part of a package under the package's name.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/${package}.new --format=zip
            imsmanifest.xml index.html ${schemas} LICENSE.txt LICENSE-fonts.txt
    WORKING_DIRECTORY ${staging} COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${OUT}/${package}.new ${OUT}/${package})
file(REMOVE_RECURSE ${staging})
