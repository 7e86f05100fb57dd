# Cross build for Windows x86-64 with MinGW-w64's posix-thread compilers (std::thread needs them).
# The libraries come from the prefix that scripts/windows-deps.sh fills; set STICKWISE_WINDOWS_PREFIX
# (in the environment or the cache) to use another one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT STICKWISE_WINDOWS_PREFIX)
  if(DEFINED ENV{STICKWISE_WINDOWS_PREFIX})
    set(STICKWISE_WINDOWS_PREFIX "$ENV{STICKWISE_WINDOWS_PREFIX}")
  else()
    get_filename_component(STICKWISE_WINDOWS_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../build/windows-deps/prefix" ABSOLUTE)
  endif()
endif()
# The checks that CMake compiles on its own see the same prefix.
set(ENV{STICKWISE_WINDOWS_PREFIX} "${STICKWISE_WINDOWS_PREFIX}")

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${STICKWISE_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the prefix's .pc files, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${STICKWISE_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
