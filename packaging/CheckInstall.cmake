# Installs the build into a fresh prefix and checks what a desktop needs there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

foreach(path bin/cardtsuzuri bin/Data share/applications/cardtsuzuri.desktop
             share/icons/hicolor/32x32/apps/cardtsuzuri.png
             share/icons/hicolor/128x128/apps/cardtsuzuri.png)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${PREFIX}/bin/Data)
  message(FATAL_ERROR "bin/Data is not a folder")
endif()

file(READ ${PREFIX}/share/applications/cardtsuzuri.desktop entry)
foreach(line "Name=カード綴" "Exec=\"${PREFIX}/bin/cardtsuzuri\" %f" "MimeType=text/plain;"
             "Icon=cardtsuzuri" "Comment[ja]=")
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
file(REMOVE_RECURSE ${PREFIX})
