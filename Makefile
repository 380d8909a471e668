# A thin convenience over CMake: `make run` and `make test` work on a fresh Debian machine.
# Plain `cmake --preset dev && cmake --build --preset dev && ctest --preset dev` works too.

PRESET ?= dev
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Extra cache settings for the first configure, e.g. CMAKE_FLAGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
CMAKE_FLAGS ?=
# Extra ctest arguments, e.g. ARGS="-R tst_mixing"
ARGS ?=

.PHONY: all deps configure build run test asan clean distclean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/CMakeCache.txt:
	cmake --preset $(PRESET) $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/plumikra

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error -j $(JOBS) $(ARGS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer; the options
# that make any finding fail its test come from tests/CMakeLists.txt.
asan:
	$(MAKE) test PRESET=asan

clean:
	-cmake --build $(BUILD_DIR) --target clean

distclean:
	rm -rf build
