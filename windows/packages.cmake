# SPDX-License-Identifier: GPL-3.0-or-later
# Run by the "packages" target: installs the program into a staging folder,
# then packs it as a portable zip (one folder, Contarello/) and as an MSI
# (wixl, with the file list from wixl-heat). Two builds of one source give
# the same bytes, wherever they are built and whenever: every date is the
# changelog's (SOURCE_DATE_EPOCH), the zip holds no extra fields, and the
# MSI's product and package codes come from its content, where wixl would
# draw them at random. With -DCHECK=ON it packs again in a folder of its own
# and fails unless both packages come out as the build folder's.
if(NOT STAGE)
    set(STAGE ${BUILD}/package-stage)
endif()
if(NOT OUT)
    set(OUT ${BUILD})
endif()
if(CHECK)
    string(RANDOM LENGTH 8 tag)
    set(again $ENV{TMPDIR}/packages-${tag})
    execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD=${BUILD} -DNAME=${NAME} -DVERSION=${VERSION} -DICO=${ICO}
                            -DSTRIP=${STRIP} -DWXS=${WXS} -DSOURCE=${SOURCE} -DSTAGE=${again}/stage -DOUT=${again}
                            -P ${CMAKE_CURRENT_LIST_FILE}
                    COMMAND_ERROR_IS_FATAL ANY)
    set(differ)
    foreach(kind zip msi)
        file(SHA256 ${BUILD}/${NAME}.${kind} built)
        file(SHA256 ${again}/${NAME}.${kind} packed)
        message(STATUS "${NAME}.${kind}: ${built} (build folder), ${packed} (packed again)")
        if(NOT built STREQUAL packed)
            list(APPEND differ ${kind})
        endif()
    endforeach()
    file(REMOVE_RECURSE ${again})
    if(differ)
        message(FATAL_ERROR "packed again, the ${differ} came out different")
    endif()
    return()
endif()

set(epoch $ENV{SOURCE_DATE_EPOCH})
if(NOT epoch)
    execute_process(COMMAND dpkg-parsechangelog -l ${SOURCE}/debian/changelog -STimestamp OUTPUT_VARIABLE epoch
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
find_program(PYTHON /usr/bin/python3 python3 REQUIRED)
set(reproducible ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/reproducible.py)

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE}/Contarello COMMAND_ERROR_IS_FATAL ANY)
# Without their symbols the program's folder is less than half the size.
file(GLOB_RECURSE binaries ${STAGE}/Contarello/*.exe ${STAGE}/Contarello/*.dll)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch} ${STRIP} --strip-unneeded ${binaries}
                COMMAND_ERROR_IS_FATAL ANY)

# The folder's own files first, then each subfolder's: wixl-heat opens a
# folder anew wherever the list comes back to it, and one folder given twice
# would take one id twice.
file(GLOB files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/Contarello/*)
file(GLOB_RECURSE nested RELATIVE ${STAGE} ${STAGE}/Contarello/*)
list(REMOVE_ITEM nested ${files})
list(SORT files)
list(SORT nested)
list(APPEND files ${nested})
# The MSI's cabinet keeps each file's date.
execute_process(COMMAND touch -d @${epoch} ${files} WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${reproducible} zip ${OUT}/${NAME}.zip ${STAGE} ${epoch} ${files} COMMAND_ERROR_IS_FATAL ANY)

find_program(WIXL wixl REQUIRED)
find_program(WIXL_HEAT wixl-heat REQUIRED)
# wixl takes only relative paths: it runs in the staging folder.
file(COPY_FILE ${ICO} ${STAGE}/contarello.ico)
list(JOIN files "\n" listing)
file(WRITE ${STAGE}/files.txt "${listing}\n")
execute_process(COMMAND ${WIXL_HEAT} -p Contarello/ --var var.SourceDir --directory-ref INSTALLDIR
                        --component-group ContarelloFiles --win64
                INPUT_FILE ${STAGE}/files.txt OUTPUT_VARIABLE heat COMMAND_ERROR_IS_FATAL ANY)
# wixl-heat draws each folder's id at random; a folder's name serves as well.
string(REGEX REPLACE "Directory Id=\"dir[0-9A-F]+\" Name=\"\\.\"" "Directory Id=\"dirContarello\" Name=\".\"" heat
                     "${heat}")
string(REGEX REPLACE "Directory Id=\"dir[0-9A-F]+\" Name=\"([A-Za-z0-9_]+)\"" "Directory Id=\"dir_\\1\" Name=\"\\1\""
                     heat "${heat}")
file(WRITE ${STAGE}/files.wxs "${heat}")
# A new product for every change of content (as wixl's "*" gave a new one
# for every build), the same for the same.
set(content ${VERSION})
foreach(file ${files})
    file(SHA256 ${STAGE}/${file} sum)
    string(APPEND content " ${file}:${sum}")
endforeach()
string(UUID product NAMESPACE 592a0953-d1d4-43cf-afbc-839090f2b5ea NAME "${content}" TYPE SHA1 UPPER)
configure_file(${WXS} ${STAGE}/contarello.wxs COPYONLY)
execute_process(COMMAND ${WIXL} -a x64 -D SourceDir=Contarello -D Version=${VERSION} -D Win64=yes
                        -D ProductCode=${product} -o ${OUT}/${NAME}.msi contarello.wxs files.wxs
                WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${reproducible} msi ${OUT}/${NAME}.msi ${epoch} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Packages: ${OUT}/${NAME}.msi, ${OUT}/${NAME}.zip")
