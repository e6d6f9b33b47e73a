# Installs the build into a fresh prefix and checks what a desktop needs there.

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

foreach(path bin/cardtsuzuri bin/Data share/applications/cardtsuzuri.desktop
             share/icons/hicolor/16x16/apps/cardtsuzuri.png
             share/icons/hicolor/256x256/apps/cardtsuzuri.png
             share/icons/hicolor/scalable/apps/cardtsuzuri.svg
             share/metainfo/org.example.cardtsuzuri.metainfo.xml
             share/man/man1/cardtsuzuri.1.gz
             share/doc/cardtsuzuri/copyright share/doc/cardtsuzuri/changelog.Debian.gz)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${PREFIX}/bin/Data)
  message(FATAL_ERROR "bin/Data is not a folder")
endif()

file(READ ${PREFIX}/share/applications/cardtsuzuri.desktop entry)
foreach(line "Name=カード綴" "Exec=\"${PREFIX}/bin/cardtsuzuri\" %f" "MimeType=text/plain;"
             "Icon=cardtsuzuri" "Comment[ja]=" "StartupNotify=true")
  string(FIND "${entry}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}:\n${entry}")
  endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/cardtsuzuri.desktop
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate refused the entry")
  endif()
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
                          ${PREFIX}/share/metainfo/org.example.cardtsuzuri.metainfo.xml
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli refused the metainfo")
  endif()
endif()

# The manual page must format without a single complaint from groff.
find_program(MAN man)
if(MAN)
  execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${PREFIX}/share/man/man1/cardtsuzuri.1.gz
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE complaints)
  if(NOT status EQUAL 0 OR complaints)
    message(FATAL_ERROR "the manual page does not format cleanly: ${complaints}")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})

# Under /usr, as the package installs, each user gets folders of their own:
# no Data folder beside the program, and the entry names the final path.
set(STAGE ${PREFIX}-system)
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install --prefix /usr failed: ${status}")
endif()
if(NOT EXISTS ${STAGE}/usr/bin/cardtsuzuri OR EXISTS ${STAGE}/usr/bin/Data)
  message(FATAL_ERROR "under /usr the program must be installed without a Data folder")
endif()
file(READ ${STAGE}/usr/share/applications/cardtsuzuri.desktop entry)
string(FIND "${entry}" "Exec=\"/usr/bin/cardtsuzuri\" %f" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the desktop entry under /usr names another program:\n${entry}")
endif()
file(REMOVE_RECURSE ${STAGE})
