# SPDX-License-Identifier: GPL-3.0-or-later
# Run by the "packages" target: installs the program into a staging folder,
# then packs it as a portable zip (one folder, Contarello/) and as an MSI
# (wixl, with the file list from wixl-heat). The same sources give the same
# files inside, wherever they are built (scripts/windows); the containers
# differ, by the files' access times in the zip and by the MSI's package
# code, new with each build.
set(stage ${BUILD}/package-stage)
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage}/Contarello COMMAND_ERROR_IS_FATAL ANY)
# Without their symbols the program's folder is less than half the size.
file(GLOB_RECURSE binaries ${stage}/Contarello/*.exe ${stage}/Contarello/*.dll)
# (strip writes each file anew, stamped with SOURCE_DATE_EPOCH if set, else now.)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=946684800 ${STRIP} --strip-unneeded ${binaries}
                COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/Contarello/*)
list(SORT files)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${BUILD}/${NAME}.zip --format=zip "--mtime=2000-01-01 00:00:00 UTC"
                        -- ${files}
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)

find_program(WIXL wixl REQUIRED)
find_program(WIXL_HEAT wixl-heat REQUIRED)
# wixl takes only relative paths: it runs in the staging folder.
file(COPY_FILE ${ICO} ${stage}/contarello.ico)
list(JOIN files "\n" listing)
file(WRITE ${stage}/files.txt "${listing}\n")
execute_process(COMMAND ${WIXL_HEAT} -p Contarello/ --var var.SourceDir --directory-ref INSTALLDIR
                        --component-group ContarelloFiles --win64
                INPUT_FILE ${stage}/files.txt OUTPUT_FILE ${stage}/files.wxs COMMAND_ERROR_IS_FATAL ANY)
configure_file(${WXS} ${stage}/contarello.wxs COPYONLY)
execute_process(COMMAND ${WIXL} -a x64 -D SourceDir=Contarello -D Version=${VERSION} -D Win64=yes
                        -o ${BUILD}/${NAME}.msi contarello.wxs files.wxs
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Packages: ${BUILD}/${NAME}.msi, ${BUILD}/${NAME}.zip")
