# make run   installs what is missing, builds and starts Kvadrel
# make test  installs what is missing, builds and runs every test
.PHONY: all deps configure build run test clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $$(nproc)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	    echo "make run: no display (DISPLAY or WAYLAND_DISPLAY) to show Kvadrel on" >&2; exit 1; fi
	./build/kvadrel

test: build
	ctest --preset default

clean:
	rm -rf build build-release build-sanitize
