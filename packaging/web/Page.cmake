# The site's index.html: the page's own, with PageFit.js written into it, so that the first
# frame is fitted to the viewport before the page's first paint without a request of its own.
#   cmake -DPAGE=index.html -DFIT=PageFit.js -DOUTPUT=site/index.html -P Page.cmake
file(READ ${PAGE} html)
file(READ ${FIT} fit)
set(tag "<script src=\"PageFit.js\"></script>")
string(FIND "${html}" "${tag}" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE} has no ${tag} to write PageFit.js into")
endif()
string(REPLACE "${tag}" "<script>\n${fit}</script>" html "${html}")
file(WRITE ${OUTPUT} "${html}")
