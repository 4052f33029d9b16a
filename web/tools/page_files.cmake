# Finishes the page's markup from what the page generator wrote: the markup's <!--MODULES-->
# becomes one modulepreload link per module.
#   cmake -DMARKUP=<index.html> -DPRELOADED=<module,module,...> -DSITE=<site> -P page_files.cmake
string(REPLACE "," ";" modules "${PRELOADED}")
set(links "")
foreach(module IN LISTS modules)
  string(APPEND links "<link rel=\"modulepreload\" href=\"${module}\">")
endforeach()
file(READ ${MARKUP} markup)
string(FIND "${markup}" "<!--MODULES-->" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${MARKUP} lacks the marker <!--MODULES-->")
endif()
string(REPLACE "<!--MODULES-->" "${links}" markup "${markup}")
file(WRITE ${SITE}/index.html "${markup}")
