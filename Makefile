# Mirovaline: `make run` starts the program, `make test` builds and runs the tests.
# Both install the Debian packages that are missing first.

BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
SANITIZE ?= 0
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
ifeq ($(SANITIZE),1)
CMAKE_FLAGS += -DMIROVALINE_SANITIZE=ON
# Leaks of system libraries at exit are not ours; everything else fails the run.
export LSAN_OPTIONS := suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
export ASAN_OPTIONS := abort_on_error=0:detect_stack_use_after_return=1
export UBSAN_OPTIONS := print_stacktrace=1:halt_on_error=1
endif

PACKAGES := cmake ninja-build g++ pkg-config \
	qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev \
	libsqlite3-dev googletest libgtest-dev libgmock-dev \
	libx11-dev libxrandr-dev libxtst-dev libxdamage-dev libxcb1-dev \
	fonts-liberation2 xvfb xauth x11-xserver-utils x11-utils xdotool xdg-utils procps \
	openbox metacity wmctrl

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build test run bench clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $$(nproc)

run: build
	cd $(BUILD)/bin && ./mirovaline

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIROVALINE_BENCH=ON
	cmake --build build-bench
	@for b in build-bench/bin/bench_*; do [ -x "$$b" ] && { echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b" || exit 1; }; done; true

clean:
	rm -rf build build-asan build-bench
