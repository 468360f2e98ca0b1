# Windows build settings: every narrow literal in code page 936, static runtime, "A" entry points.
add_compile_options(-fexec-charset=GBK -Wall -Wextra -Wno-unused-parameter -Wno-cast-function-type)
add_compile_definitions(WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0600 NOMINMAX)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 936")
add_link_options(-static -static-libgcc -static-libstdc++)
if(MINGW)
  # RC compiler in cmake passes -O coff; windres needs the code page switch above.
  set(CMAKE_RC_COMPILE_OBJECT "<CMAKE_RC_COMPILER> <DEFINES> <INCLUDES> <FLAGS> -O coff -i <SOURCE> -o <OBJECT>")
endif()

# GoogleTest from Debian's sources, built with this toolchain.
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree built with this toolchain")
add_subdirectory(${GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
