#!/usr/bin/env bash
# Builds the libraries of the Windows program from Debian's own source packages with the MinGW-w64
# posix-thread compilers, into one prefix that the cross build reads (cmake/toolchains/mingw-w64-x86_64.cmake).
# A library is built again only when Debian's source version of it, or its recipe below, changes.
# Usage: scripts/windows-deps.sh [FOLDER]   (default build/windows-deps; the prefix is FOLDER/prefix)
# Needs the source lists and the compilers: scripts/install-deps.sh sets both up.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
deps=$(mkdir -p "${1:-$root/build/windows-deps}" && cd "${1:-$root/build/windows-deps}" && pwd)
prefix=$deps/prefix
toolchain=$root/cmake/toolchains/mingw-w64-x86_64.cmake
jobs=${JOBS:-$(nproc)}
export STICKWISE_WINDOWS_PREFIX=$prefix

log() { echo "windows-deps: $*"; }

# The version `apt-get source` would fetch now (from the local lists, no download).
source_version() {
  local uris
  if ! uris=$(apt-get source --print-uris -qq "$1" 2>/dev/null) || [ -z "$uris" ]; then
    echo "windows-deps: no Debian source of $1; run scripts/install-deps.sh to enable the source lists" >&2
    return 1
  fi
  sed -n "s/^'[^']*' $1_\(.*\)\.dsc .*/\1/p" <<<"$uris" | head -n1
}

# Fetches and unpacks the source package (Debian's patches applied) into a fresh folder; prints it.
unpack() {
  local pkg=$1 version=$2 dir=$deps/src/$1
  rm -rf "$dir"
  mkdir -p "$dir"
  if ! (cd "$dir" && apt-get source -q --download-only "$pkg=$version" && dpkg-source --no-check -x ./*.dsc tree) \
       >"$dir.log" 2>&1; then
    cat "$dir.log" >&2
    echo "windows-deps: fetching the source of $pkg $version failed" >&2
    return 1
  fi
  echo "$dir/tree"
}

cmake_build() {
  local src=$1 name=$2
  shift 2
  local work=$deps/work/$name
  rm -rf "$work"
  cmake -S "$src" -B "$work" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/work/$name.log" 2>&1 \
    && cmake --build "$work" -j"$jobs" >>"$deps/work/$name.log" 2>&1 \
    && cmake --install "$work" >>"$deps/work/$name.log" 2>&1 \
    || { tail -n 40 "$deps/work/$name.log"; echo "windows-deps: building $name failed (log: $deps/work/$name.log)" >&2; return 1; }
}

# One function per source package; its text is part of the stamp, so editing it rebuilds the library.
build_freetype() {
  cmake_build "$1" freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_glfw3() {
  cmake_build "$1" glfw3 -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF
}

# Port names exactly as the drivers give them: without the define RtMidi appends the device number.
build_rtmidi() {
  cmake_build "$1" rtmidi -DRTMIDI_API_WINMM=ON -DRTMIDI_API_JACK=OFF -DRTMIDI_BUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS=-DRTMIDI_DO_NOT_ENSURE_UNIQUE_PORTNAMES
}

build_fmtlib() {
  cmake_build "$1" fmtlib -DFMT_TEST=OFF -DFMT_DOC=OFF
}

build_googletest() {
  cmake_build "$1" googletest -DBUILD_GMOCK=ON -Dgtest_build_tests=OFF
}

# Dear ImGui has no build of its own: the library the Linux package ships (the core, the C++ string
# helpers, the FreeType builder and the GLFW and OpenGL 3 backends), with its own stb copies, and the
# same header layout (include/imgui, include/imgui/backends).
build_imgui() {
  local src=$1 work=$deps/work/imgui-project
  rm -rf "$work"
  mkdir -p "$work"
  cat >"$work/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.16)
project(imgui CXX)
find_package(PkgConfig REQUIRED)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(GLFW REQUIRED IMPORTED_TARGET glfw3)
set(S "$src")
add_library(imgui STATIC \${S}/imgui.cpp \${S}/imgui_draw.cpp \${S}/imgui_tables.cpp \${S}/imgui_widgets.cpp
  \${S}/imgui_demo.cpp \${S}/misc/cpp/imgui_stdlib.cpp \${S}/misc/freetype/imgui_freetype.cpp
  \${S}/backends/imgui_impl_glfw.cpp \${S}/backends/imgui_impl_opengl3.cpp)
target_include_directories(imgui PRIVATE \${S})
target_link_libraries(imgui PRIVATE PkgConfig::FREETYPE PkgConfig::GLFW)
install(TARGETS imgui ARCHIVE DESTINATION lib)
file(GLOB headers \${S}/*.h \${S}/misc/cpp/*.h \${S}/misc/freetype/*.h)
install(FILES \${headers} DESTINATION include/imgui)
file(GLOB backend_headers \${S}/backends/*.h)
install(FILES \${backend_headers} DESTINATION include/imgui/backends)
EOF
  cmake_build "$work" imgui
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/imgui.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include/imgui

Name: imgui
Description: Dear ImGui with its GLFW and OpenGL 3 backends
Version: ${2%%+*}
Requires.private: freetype2 glfw3
Libs: -L\${libdir} -limgui
Cflags: -I\${includedir}
EOF
}

mkdir -p "$deps/src" "$deps/work" "$deps/stamps" "$prefix"
for tool in x86_64-w64-mingw32-g++-posix dpkg-source cmake; do
  command -v "$tool" >/dev/null || { echo "windows-deps: $tool is missing; run scripts/install-deps.sh" >&2; exit 1; }
done

# ImGui comes last: it is built against the FreeType and GLFW of the prefix, and again when they change.
imgui_needs=""
for pkg in freetype glfw3 rtmidi fmtlib googletest imgui; do
  version=$(source_version "$pkg")
  recipe=$(declare -f cmake_build "build_$pkg" | sha1sum | cut -c1-12)
  stamp="$version $recipe"
  [ "$pkg" = imgui ] && stamp="$stamp$imgui_needs"
  case $pkg in freetype | glfw3) imgui_needs="$imgui_needs $pkg=$stamp" ;; esac
  [ "$(cat "$deps/stamps/$pkg" 2>/dev/null)" = "$stamp" ] && continue
  log "building $pkg $version"
  rm -f "$deps/stamps/$pkg"
  src=$(unpack "$pkg" "$version")
  "build_$pkg" "$src" "$version"
  echo "$stamp" >"$deps/stamps/$pkg"
  rm -rf "$deps/work/$pkg" "$deps/work/$pkg-project" "$deps/src/$pkg" "$deps/src/$pkg.log"
done
log "libraries ready in $prefix"
