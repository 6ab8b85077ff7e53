# brannox_library(<name> DIRS <header dirs...> SOURCES <globs...> [DEPS <targets...>])
# One shared library with its headers installed flat under include/<name>.
function(brannox_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_SOURCES})
  add_library(${name} SHARED ${srcs})
  add_library(Brannox::${name} ALIAS ${name})
  # Versioned file and SONAME (lib<name>.so.<major>); the plain lib<name>.so
  # link stays beside it, for the loader's plain names and for linking.
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  foreach(dir ${ARG_DIRS})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${dir}>)
    file(GLOB hdrs CONFIGURE_DEPENDS ${dir}/*.h)
    install(FILES ${hdrs} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Brannox)
  endforeach()
  target_include_directories(${name} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/Brannox>)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  # Calls between functions of one library go straight to them (and may be
  # inlined): nothing outside is meant to replace a library's own symbols.
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  # Thread-local storage through descriptors: no call into the loader on
  # each access, also for a library loaded late.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -mtls-dialect=gnu2)
  endif()
  install(TARGETS ${name} EXPORT BrannoxTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()
