# The page in Debian's Chromium, driven headless by playwright-core, served
# on 127.0.0.1 from the folder the build put together.
find_program(DADI_NODE node REQUIRED)
foreach(suite page match faults)
  add_test(NAME web_${suite}
    COMMAND ${DADI_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/web/${suite}_test.mjs)
  set_tests_properties(web_${suite} PROPERTIES LABELS browser TIMEOUT 300
    ENVIRONMENT "DADI_PAGE_DIR=${DADI_PAGE_DIR};DADI_SCREENSHOT=${CMAKE_BINARY_DIR}/web-page.png")
endforeach()
