# Writes the site's service worker from its template (web/page/sw.js, plain JavaScript): the
# lines `const VERSION = 'dev';` and `const FILES = [];` become the version, a hash of every
# file the worker keeps, and the list of those files.
#   cmake -DSITE=<site> -DFILES=<name,name,...> -DTEMPLATE=<sw.js> -P service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
set(digests "")
set(quoted "")
foreach(name IN LISTS files)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  list(APPEND quoted "'${name}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
list(JOIN quoted ", " list)

file(READ ${TEMPLATE} worker)
function(fill_line line value)
  string(FIND "${worker}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE} lacks the line: ${line}")
  endif()
  string(REPLACE "\n${line}\n" "\n${value}\n" filled "${worker}")
  set(worker "${filled}" PARENT_SCOPE)
endfunction()
fill_line("const VERSION = 'dev';" "const VERSION = '${version}';")
fill_line("const FILES = [];" "const FILES = [${list}];")
file(WRITE ${SITE}/sw.js "${worker}")
