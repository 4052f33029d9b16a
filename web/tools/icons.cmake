# Renders the page's PNG icons from the program's SVG icon: 192 px, the 180 px apple-touch-icon
# on white, and 512 px maskable, drawn with room round it (the view box widened from 128 to 180
# units) so that a mask's circle keeps the whole coil. Each is then reduced to an indexed PNG
# of 32 colours (pngquant; the drawing has a few flat colours and their edges) and recompressed
# (zopflipng), a quarter of the rendered size.
#   cmake -DRSVG_CONVERT=<rsvg-convert> -DPNGQUANT=<pngquant> -DZOPFLIPNG=<zopflipng>
#         -DICON=<icon.svg> -DSITE=<site> -DWORK=<folder> -P icons.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed")
  endif()
endfunction()

# `name` from the SVG `drawing` at `size` pixels, with the further options of rsvg-convert.
function(icon name drawing size)
  run(${RSVG_CONVERT} -w ${size} -h ${size} ${ARGN} ${drawing} -o ${WORK}/${name}-rendered.png)
  run(${PNGQUANT} --speed 1 --strip --force --output ${WORK}/${name}-indexed.png 32 -- ${WORK}/${name}-rendered.png)
  run(${ZOPFLIPNG} -y --iterations=15 --filters=0me ${WORK}/${name}-indexed.png ${SITE}/${name}.png)
endfunction()

icon(icon-192 ${ICON} 192)
icon(apple-touch-icon ${ICON} 180 -b white)
file(READ ${ICON} drawing)
string(FIND "${drawing}" "viewBox=\"0 0 128 128\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${ICON}: the maskable icon expects viewBox=\"0 0 128 128\"")
endif()
string(REPLACE "viewBox=\"0 0 128 128\"" "viewBox=\"-26 -26 180 180\"" padded "${drawing}")
file(WRITE ${WORK}/icon-maskable.svg "${padded}")
icon(icon-512 ${WORK}/icon-maskable.svg 512 -b white)
