# The page in three browser engines, one set of scenarios for all: Debian's
# Chromium (playwright-core), Firefox ESR (puppeteer-core over WebDriver
# BiDi) and WebKitGTK (WebKitWebDriver with selenium-webdriver, on a virtual
# display), each served on 127.0.0.1 from the folder the build put together.
find_program(DADI_NODE node REQUIRED)
foreach(engine chromium firefox webkit)
  foreach(suite page match faults access app narrow phone)
    add_test(NAME web_${suite}_${engine}
      COMMAND ${DADI_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/web/${suite}_test.mjs)
    set(environment "DADI_PAGE_DIR=${DADI_PAGE_DIR};DADI_BROWSER=${engine}")
    # The README's picture comes from Chromium.
    if(engine STREQUAL "chromium")
      list(APPEND environment "DADI_SCREENSHOT=${CMAKE_BINARY_DIR}/web-page.png")
    endif()
    set_tests_properties(web_${suite}_${engine} PROPERTIES LABELS browser TIMEOUT 600
      ENVIRONMENT "${environment}")
  endforeach()
endforeach()

# The module built with the runtime's checks, in one engine, through the
# scenarios that read in every way the game reads: a function missing from
# what the game's sleeps instrument stops the game where it is on the stack.
foreach(suite match faults)
  add_test(NAME web_${suite}_checked
    COMMAND ${DADI_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/web/${suite}_test.mjs)
  set_tests_properties(web_${suite}_checked PROPERTIES LABELS browser TIMEOUT 600
    ENVIRONMENT "DADI_PAGE_DIR=${DADI_CHECKED_PAGE_DIR};DADI_BROWSER=chromium")
endforeach()

# The page's own server, once: no browser needed.
add_test(NAME web_server COMMAND ${DADI_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/web/server_test.mjs)
set_tests_properties(web_server PROPERTIES TIMEOUT 120)
