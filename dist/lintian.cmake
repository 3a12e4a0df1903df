# Builds the Debian package with cpack into an empty folder and runs lintian on it. Any error or
# warning that lintian reports fails; so does a package that cannot be built.
#
#   cmake -DCPACK=cpack -DLINTIAN=lintian -DCONFIG=<build>/CPackConfig.cmake -DFOLDER=<folder>
#         -P lintian.cmake
foreach(var IN ITEMS CPACK LINTIAN CONFIG FOLDER)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not given")
    endif()
endforeach()

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(
    COMMAND "${CPACK}" -G DEB --config "${CONFIG}" -B "${FOLDER}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()
file(GLOB packages "${FOLDER}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages, not one:\n${output}")
endif()

# lintian warns when it runs as root, as CI does; that notice is not about the package.
execute_process(
    COMMAND "${LINTIAN}" --tag-display-limit 0 --fail-on error,warning ${packages}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE tags
    ERROR_VARIABLE errors)
message("${tags}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" bad "${tags}")
if(NOT result EQUAL 0 OR bad)
    message(FATAL_ERROR "lintian found faults in ${packages} (exit ${result}):\n${tags}${errors}")
endif()
# The staging tree is large and of no further use; the package stays for a look.
file(REMOVE_RECURSE "${FOLDER}/_CPack_Packages")
