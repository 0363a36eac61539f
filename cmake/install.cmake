# What `make install` gives: the libraries, the script host, the public headers and a CMake package.

include(CMakePackageConfigHelpers)

set(header_dir include/orvane)
set(package_dir lib/cmake/Orvane)

# Clients see the platform through the library, whichever of the two they call.
target_link_libraries(orvane PUBLIC orvane-platform)
target_compile_features(orvane-platform INTERFACE cxx_std_20)
target_include_directories(orvane-platform INTERFACE $<INSTALL_INTERFACE:${header_dir}>)
set_target_properties(orvane-platform PROPERTIES EXPORT_NAME platform)
# The build tree has the same bin and lib folders, so the built programs carry the installed run
# path as it is. Otherwise CMake pads the built one with empty entries, to be overwritten on
# installing, and an empty entry is the working directory: a library put there would be loaded.
set_target_properties(orvane orvane-script PROPERTIES
  INSTALL_RPATH $ORIGIN/../lib BUILD_WITH_INSTALL_RPATH ON)
set_target_properties(orvane PROPERTIES INSTALL_RPATH_USE_LINK_PATH ON)  # For dglib.

install(TARGETS orvane orvane-platform orvane-script EXPORT Orvane LIBRARY DESTINATION lib)
install(DIRECTORY src/typelib ${PROJECT_BINARY_DIR}/generated/typelib DESTINATION ${header_dir}
  FILES_MATCHING PATTERN *.h PATTERN registration.h EXCLUDE)
install(DIRECTORY platform/system platform/com platform/gdi DESTINATION ${header_dir}/platform
  FILES_MATCHING PATTERN *.h REGEX "/gdi/(font|raster|device_context.h)$" EXCLUDE)
install(FILES platform/script/active_script.h DESTINATION ${header_dir}/platform/script)

install(EXPORT Orvane NAMESPACE Orvane:: DESTINATION ${package_dir} FILE OrvaneConfig.cmake)
write_basic_package_version_file(OrvaneConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvaneConfigVersion.cmake DESTINATION ${package_dir})
