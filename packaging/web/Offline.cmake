# Writes the site's service worker from its template: the list of the site's files it precaches
# and the release's name, the program's version and a digest of those files, so a build whose
# files differ is a new release to every browser that kept the old one.
#
#   cmake -DSITE=DIR -DVERSION=X.Y.Z -DTEMPLATE=ServiceWorker.js -DOUTPUT=FILE -DFILES=a;b;... -P Offline.cmake
set(digests "")
set(quoted "")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 16 digest)
set(TAVELO_RELEASE "${VERSION}-${digest}")
list(JOIN quoted ", " TAVELO_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
