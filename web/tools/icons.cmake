# Renders the page's PNG icons from the program's SVG icon: 192 px, the 180 px apple-touch-icon
# on white, and 512 px maskable, drawn with room round it (the view box widened from 128 to 180
# units) so that a mask's circle keeps the whole coil.
#   cmake -DRSVG_CONVERT=<rsvg-convert> -DICON=<icon.svg> -DSITE=<site> -DWORK=<folder> -P icons.cmake
function(render)
  execute_process(COMMAND ${RSVG_CONVERT} ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "rsvg-convert ${ARGN} failed")
  endif()
endfunction()
render(-w 192 -h 192 ${ICON} -o ${SITE}/icon-192.png)
render(-w 180 -h 180 -b white ${ICON} -o ${SITE}/apple-touch-icon.png)
file(READ ${ICON} drawing)
string(FIND "${drawing}" "viewBox=\"0 0 128 128\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${ICON}: the maskable icon expects viewBox=\"0 0 128 128\"")
endif()
string(REPLACE "viewBox=\"0 0 128 128\"" "viewBox=\"-26 -26 180 180\"" padded "${drawing}")
file(WRITE ${WORK}/icon-maskable.svg "${padded}")
render(-w 512 -h 512 -b white ${WORK}/icon-maskable.svg -o ${SITE}/icon-512.png)
