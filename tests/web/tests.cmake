# The page in three browser engines, one set of scenarios for all: Debian's
# Chromium (playwright-core), Firefox ESR (puppeteer-core over WebDriver
# BiDi) and WebKitGTK (WebKitWebDriver with selenium-webdriver, on a virtual
# display), each served on 127.0.0.1 from the folder the build put together.
#
# The scenarios play the page built around the tests' module: the runtime's
# checks on (where a function missing from what the game's sleeps instrument
# is on the stack of one, the game stops there) and the waits quick. The
# page as it ships is played where it is the point: its own tests, and in
# Chromium the game's own waits. The phone's scenarios need Chromium's phone
# emulation, and run there alone.
find_program(DADI_NODE node REQUIRED)
math(EXPR quick_wait_ms "${DADI_GAME_WAIT_MS} / ${DADI_WAIT_DIVISOR}")
set(quick_page "DADI_PAGE_DIR=${DADI_CHECKED_PAGE_DIR}" "DADI_SHIPPED_PAGE_DIR=${DADI_PAGE_DIR}"
  "DADI_WAIT_MS=${quick_wait_ms}")
set(shipped_page "DADI_PAGE_DIR=${DADI_PAGE_DIR}" "DADI_WAIT_MS=${DADI_GAME_WAIT_MS}")

function(dadi_web_test suite engine)
  set(environment ${ARGN} "DADI_BROWSER=${engine}")
  # The README's picture comes from Chromium.
  if(engine STREQUAL "chromium")
    list(APPEND environment "DADI_SCREENSHOT=${CMAKE_BINARY_DIR}/web-page.png")
  endif()
  add_test(NAME web_${suite}_${engine}
    COMMAND ${DADI_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/web/${suite}_test.mjs)
  set_tests_properties(web_${suite}_${engine} PROPERTIES LABELS browser TIMEOUT 120
    ENVIRONMENT "${environment}")
endfunction()

foreach(engine chromium firefox webkit)
  dadi_web_test(page ${engine} ${shipped_page})
  foreach(suite match faults access app narrow)
    dadi_web_test(${suite} ${engine} ${quick_page})
  endforeach()
endforeach()
dadi_web_test(waits chromium ${shipped_page})
dadi_web_test(phone chromium ${quick_page})
dadi_web_test(phone_typing chromium ${quick_page})

# The page's own server, once: no browser needed.
add_test(NAME web_server COMMAND ${DADI_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/web/server_test.mjs)
set_tests_properties(web_server PROPERTIES TIMEOUT 120)
