# The site as one download: OUT/tavelo-VERSION-web.zip holding the folder tavelo-VERSION-web/
# with every file of the site, and OUT/tavelo-VERSION-web.zip.sha256 with its SHA-256 sum in
# the form sha256sum -c reads. The files' times in it are one fixed time, not the build's.
#
#   cmake -DSITE=DIR -DVERSION=X.Y.Z -DOUT=DIR -P Release.cmake
set(name tavelo-${VERSION}-web)
set(stage ${OUT}/release-stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
# Every file readable by all, whatever its mode in the build folder, so any server may serve it.
file(COPY ${SITE}/ DESTINATION ${stage}/${name}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/${name}/*)
list(SORT files)
file(REMOVE ${OUT}/${name}.zip)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/${name}.zip --format=zip "--mtime=2000-01-01 00:00:00 UTC" -- ${files}
  WORKING_DIRECTORY ${stage}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not write ${OUT}/${name}.zip")
endif()
file(REMOVE_RECURSE ${stage})
file(SHA256 ${OUT}/${name}.zip sum)
file(WRITE ${OUT}/${name}.zip.sha256 "${sum}  ${name}.zip\n")
message(STATUS "${name}.zip ${sum}")
