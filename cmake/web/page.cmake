# The web page: the game's module and the few static files around it,
# gathered in one folder any static web host can serve as it is.
set(DADI_PAGE_DIR ${PROJECT_SOURCE_DIR}/build-web CACHE PATH "Where the page is put together")
set(dadi_page_source ${PROJECT_SOURCE_DIR}/src/console/web/page)
set(dadi_node_modules ${PROJECT_SOURCE_DIR}/node_modules)
set(dadi_page_files
  ${dadi_page_source}/index.html
  ${dadi_page_source}/dadi-page.js
  ${dadi_page_source}/dadi-avvio.js
  ${dadi_page_source}/dadi-load.js
  ${dadi_page_source}/dadi-read.js
  ${dadi_page_source}/dadi-typed-keys.js
  ${dadi_page_source}/dadi-shortcuts.js
  ${dadi_page_source}/dadi-caret.js
  ${dadi_page_source}/dadi-touch.js
  ${dadi_page_source}/dadi-viewport.js
  ${dadi_page_source}/dadi-line.js
  ${dadi_page_source}/dadi-offline.js
  ${dadi_page_source}/dadi-page.css
  ${dadi_page_source}/dadi.webmanifest
  ${PROJECT_SOURCE_DIR}/packaging/icons/dadi.svg
  ${PROJECT_SOURCE_DIR}/packaging/icons/dadi-192.png
  ${PROJECT_SOURCE_DIR}/packaging/icons/dadi-512.png
  ${PROJECT_SOURCE_DIR}/packaging/icons/dadi-maskable.png
  ${dadi_node_modules}/@xterm/xterm/lib/xterm.mjs
  ${dadi_node_modules}/@xterm/xterm/css/xterm.css
  ${dadi_node_modules}/@xterm/addon-fit/lib/addon-fit.mjs)
foreach(file IN LISTS dadi_page_files)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: run npm ci in ${PROJECT_SOURCE_DIR}")
  endif()
endforeach()

# The folder holds these files and nothing else: it is made afresh.
add_custom_command(OUTPUT ${DADI_PAGE_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${DADI_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DADI_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${dadi_page_files}
          $<TARGET_FILE:dadi> $<TARGET_FILE_DIR:dadi>/dadi.wasm ${DADI_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${DADI_PAGE_DIR}
          -DTEMPLATE=${dadi_page_source}/dadi-sw.js.in
          -P ${PROJECT_SOURCE_DIR}/cmake/web/service_worker.cmake
  DEPENDS dadi ${dadi_page_files} ${dadi_page_source}/dadi-sw.js.in
          ${PROJECT_SOURCE_DIR}/cmake/web/service_worker.cmake
  COMMENT "Putting the page together in ${DADI_PAGE_DIR}")
add_custom_target(web_page ALL DEPENDS ${DADI_PAGE_DIR}/index.html)

# The same page around the module built with the runtime's checks, for the
# tests of what the game does while it sleeps.
set(DADI_CHECKED_PAGE_DIR ${PROJECT_BINARY_DIR}/page-checked)
add_custom_command(OUTPUT ${DADI_CHECKED_PAGE_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${DADI_CHECKED_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${DADI_PAGE_DIR} ${DADI_CHECKED_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:dadi_checked>
          $<TARGET_FILE_DIR:dadi_checked>/dadi.wasm ${DADI_CHECKED_PAGE_DIR}
  DEPENDS dadi_checked dadi ${dadi_page_files} ${dadi_page_source}/dadi-sw.js.in
  COMMENT "Putting the page with the checked module together in ${DADI_CHECKED_PAGE_DIR}")
add_custom_target(web_page_checked ALL DEPENDS ${DADI_CHECKED_PAGE_DIR}/index.html)
# The page's own folder is copied once it is whole, and is put together by
# its own target alone.
add_dependencies(web_page_checked web_page)
