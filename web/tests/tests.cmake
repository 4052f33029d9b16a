# The page's tests as CTest tests of the build that makes the site, one per file of web/tests
# (a new *.test.js is picked up when the build is configured again, which the glob asks for),
# labelled web; the differential run of the WebAssembly core against the native one is also in
# the inner loop's run (quick). They read the site, layout.json and core_driver of this build,
# and the program itself where the window is built. Each file starts its own server on a free
# port and its own Chromium profile: nothing is shared between them.
aircoil_test_folder(LABEL web)
file(GLOB web_tests CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/tests
     ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.test.js)
set(web_test_environment AIRCOIL_SITE=${PROJECT_BINARY_DIR}/site)
if(TARGET aircoil)
  list(APPEND web_test_environment AIRCOIL_PROGRAM=$<TARGET_FILE:aircoil>)
endif()
set(web_quick_tests differential.test.js)
foreach(file IN LISTS web_tests)
  string(REGEX REPLACE "\\.test\\.js$" "" name ${file})
  add_test(NAME web_${name} COMMAND ${AIRCOIL_NODE} --test ${file}
           WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  # Each file drives Chromium for a minute or more: on a first run, before CTest has timings
  # of its own, they start ahead of the short tests, which then fill the gaps.
  set_tests_properties(web_${name} PROPERTIES ENVIRONMENT "${web_test_environment}" TIMEOUT 900
                                              COST 100)
  if(file IN_LIST web_quick_tests)
    set_property(TEST web_${name} APPEND PROPERTY LABELS quick)
  endif()
endforeach()
