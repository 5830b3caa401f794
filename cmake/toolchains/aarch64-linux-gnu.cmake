# Cross build for Linux on ARM64 with Debian's cross compilers and the arm64
# builds of our libraries (scripts/setup.sh --arm64 installs them). Programs
# built here run on this machine under qemu's user-mode emulator, which CMake
# and CTest use as the cross-compiling emulator: test discovery, the tests,
# and the game started by the tests (through ZUBLY_LAUNCHER).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The multiarch folder /usr/lib/aarch64-linux-gnu holds the arm64 libraries
# and their CMake packages; the host's in /usr/lib/x86_64-linux-gnu are then
# never searched.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# pkg-config (FindCURL, the SDL2 packages) reads only the arm64 .pc files
# and the architecture-independent ones.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Every emulated run has a time limit: a program that hangs under the
# emulator (it can ignore SIGTERM) is killed 10 s after the limit. The
# emulator runs without a library root (-L): it finds the installed arm64
# C library, which matches the arm64 libraries; the cross toolchain's copy
# is of another version and hangs the first program that starts a thread.
set(ZUBLY_EMULATED_RUN_SECONDS 300 CACHE STRING "Time limit of one program run under the emulator, in seconds")
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/timeout --kill-after=10 ${ZUBLY_EMULATED_RUN_SECONDS}
    /usr/bin/qemu-aarch64-static)
