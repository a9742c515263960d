# SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# make run   installs what is missing, builds and starts Kvadrel
# make lint  installs what is missing and runs the quick checks before the
#            tests: clang-format, clang-tidy, shellcheck, pyflakes, eslint,
#            stylelint (scripts/lint)
# make test  installs what is missing, builds and runs every test: Linux,
#            sanitizer, the fuzz targets for 30 s each, then the Windows
#            builds under Wine (32-bit: under qemu-user where the kernel
#            runs no 32-bit program), then the page in three browsers; the
#            tests of each run side by side, and each stage says its minutes
# make check the inner loop, in a few minutes: the quick checks, the unit
#            and window tests and one quick run of each front-end
# make fuzz  runs each fuzz target (tests/fuzz/) for FUZZ_SECONDS (600
#            unless given), keeping the inputs it finds in build-fuzz/corpus/
# make package       builds the release and the Debian package kvadrel_VERSION_ARCH.deb
# make screenshots   draws the pictures in docs/screenshots/ on a private Xvfb,
#                    the browser's in headless Chromium
# make windows      cross-builds the Windows program, 64-bit and 32-bit:
#                    build-windows-x64/kvadrel.exe, build-windows-x86/kvadrel.exe,
#                    and packs each as a zip and an installer, copied here:
#                    kvadrel-VERSION-win64.zip, kvadrel-VERSION-win64-setup.exe (and win32)
# make web          builds the browser version: the static site folder
#                    build-web/site/ (serve it from any path of any web server)
#                    and kvadrel-VERSION-web.zip of it, copied here
# make run-web      builds it and serves it on 127.0.0.1 (Python's http.server)
# make bench builds in release mode and measures Kvadrel against a bare Qt
#            window, and its instructions to the first map against a hand-written
#            start-up (about 13 minutes; SOAK=1 adds the soak, about 15 minutes
#            more), then the Windows build under Wine against a bare Win32
#            window (about 2 minutes; `make bench-windows` runs this part alone),
#            then the browser build against two bare pages in headless
#            Chromium, with Lighthouse, quiet and loaded (up to 40 minutes;
#            `make bench-web`)
# make reproducible  builds the .deb, the Windows programs, zips and
#                    installers and the web zip twice, from two clones of HEAD
#                    in two folders, and compares them bit for bit
#                    (scripts/reproducible; about 15 minutes on two cores)
.PHONY: all deps configure build sanitize fuzz-build fuzz run lint test check clean package screenshots bench bench-windows bench-web windows web run-web reproducible

# Every date a build stores (Qt's resources, the Windows programs' time
# stamp, the files in the packages) is the last commit's, unless given.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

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

lint: deps
	@scripts/lint

# The unit and window tests once more in the AddressSanitizer/LeakSanitizer/
# UBSan build (build-sanitize/); any report fails them.
sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $$(nproc)

# The libFuzzer targets over the core's text entry points, built with clang,
# AddressSanitizer and UBSan (build-fuzz/); each says how many inputs it ran.
fuzz-build: deps
	@CXX=clang++-14 cmake -S tests/fuzz -B build-fuzz -DKVADREL_WERROR=$${KVADREL_WERROR:-OFF} >/dev/null
	@cmake --build build-fuzz -j 2

FUZZ_SECONDS ?= 600
fuzz: fuzz-build
	@for name in StrToInt Lists Average Clock; do \
	    /usr/bin/python3 tests/fuzz/run-fuzzer build-fuzz/fuzz_$$name tests/fuzz/corpus/$$name $(FUZZ_SECONDS) \
	        --corpus build-fuzz/corpus/$$name || exit 1; done

# Each stage says how long it took (scripts/timed). The tests of each build
# run side by side (the presets' jobs): most of them wait on a window, Wine
# or a browser, each with a display, prefix, profile and port of its own.
test: deps
	@scripts/timed "build Linux" $(MAKE) --no-print-directory build
	@scripts/timed "build sanitizer" $(MAKE) --no-print-directory sanitize
	@scripts/timed "build fuzz targets" $(MAKE) --no-print-directory fuzz-build
	@scripts/timed "build Windows" $(MAKE) --no-print-directory windows
	@scripts/timed "build web" $(MAKE) --no-print-directory web
	@scripts/timed "test Linux" ctest --preset default
	@scripts/timed "test sanitizer" ctest --preset sanitize
	@scripts/timed "test fuzz targets" ctest --test-dir build-fuzz --verbose -j 2
	@scripts/timed "test Windows 64-bit" ctest --preset windows-x64
	@tests/win32/wine-run x86 build-windows-x86/wine-template --check | sed 's/^SKIPPED:/32-bit Windows tests skipped:/'
	@scripts/timed "test Windows 32-bit" ctest --preset windows-x86
	@scripts/timed "test web" ctest --preset web

# The inner loop, in a few minutes: the quick checks (clang-tidy only over
# the sources changed since the last commit), the unit and window tests,
# and one quick run of each front-end (the tests labelled check).
check: build
	@scripts/timed "check lint" scripts/lint --changed
	@cmake --preset windows-x64 >/dev/null && cmake --build --preset windows-x64 -j 2 >/dev/null
	@$(MAKE) --no-print-directory web >/dev/null
	@scripts/timed "check Linux" sh -c "ctest --preset default -LE 'system|install' && ctest --preset default -L check"
	@scripts/timed "check Windows" ctest --preset windows-x64 -L 'unit|check'
	@scripts/timed "check web" ctest --preset web -L 'unit|check'

package: deps
	@cmake --preset release >/dev/null
	@rm -f build-release/kvadrel_*.deb
	@cmake --build --preset release -j $$(nproc) --target package
	@cp build-release/kvadrel_*.deb .
	@ls kvadrel_*.deb

windows: deps
	@cmake --preset windows-x64 >/dev/null
	@cmake --build --preset windows-x64 -j 2
	@cmake --preset windows-x86 >/dev/null
	@cmake --build --preset windows-x86 -j 2
	@ls build-windows-x64/kvadrel.exe build-windows-x86/kvadrel.exe
	@rm -f kvadrel-*-win64* kvadrel-*-win32* build-windows-x*/kvadrel-*-win*
	@cmake --build --preset windows-x64 --target package
	@cmake --build --preset windows-x86 --target package
	@cp build-windows-x64/kvadrel-*-win64* build-windows-x86/kvadrel-*-win32* .
	@ls kvadrel-*-win64* kvadrel-*-win32*

# Debian's emscripten needs node-acorn, which a node from elsewhere does not
# find by itself (the preset sets NODE_PATH).
web: deps
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j 2
	@rm -f kvadrel-*-web.zip
	@cp build-web/kvadrel-*-web.zip .
	@ls build-web/site/index.html kvadrel-*-web.zip

run-web: web
	@port=$${PORT:-8080}; echo "Kvadrel: http://127.0.0.1:$$port/ (Ctrl+C ends the server)"; \
	    exec /usr/bin/python3 -m http.server "$$port" --bind 127.0.0.1 --directory build-web/site

screenshots: build windows web
	scripts/screenshots build/kvadrel docs/screenshots
	scripts/screenshots-windows build-windows-x64/kvadrel.exe docs/screenshots
	node scripts/screenshots-web.mjs build-web/site docs/screenshots

bench:
	@scripts/install-deps --bench
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j 2 >/dev/null
	@cmake -S bench -B build-bench >/dev/null
	@cmake --build build-bench -j 2 >/dev/null
	/usr/bin/python3 bench/bench.py $(if $(SOAK),--soak)
	@$(MAKE) --no-print-directory bench-windows
	@$(MAKE) --no-print-directory bench-web

# The browser part: the page against a bare hand-written one (bench/web/),
# and against the same page with its numbers drawn by a tiny WebAssembly
# module (bench/web-wasm/, the floor of any WebAssembly page), in headless
# Chromium, and Lighthouse on it and the bare page; all of it on the machine
# as found, then under two busy processes (up to 40 minutes).
bench-web: web
	@mkdir -p build-bench-web
	@cp bench/web/bare.css build-bench-web/
	@sed 's|<script src="bare.js" defer></script>|<link rel="preload" href="bare.wasm" as="fetch" type="application/wasm" crossorigin>\n<script src="bare.js" defer></script>|' \
	    bench/web/index.html >build-bench-web/index.html
	@NODE_PATH=/usr/share/nodejs em++ -std=c++20 -Os bench/web-wasm/bare.cpp -o build-bench-web/bare.js \
	    -sENVIRONMENT=web -sFILESYSTEM=0 -sDYNAMIC_EXECUTION=0 -sINITIAL_MEMORY=4MB -sTOTAL_STACK=512KB
	node bench/bench_web.mjs build-web/site

# The Windows part: kvadrel.exe and a bare Win32 window, cross-built with the
# Windows build's compiler, under wine64.
bench-windows: windows
	@cmake -S bench -B build-bench-windows-x64 --toolchain $(CURDIR)/cmake/mingw-w64-x86_64.cmake >/dev/null
	@cmake --build build-bench-windows-x64 -j 2 >/dev/null
	/usr/bin/python3 bench/bench_windows.py

reproducible: deps
	@scripts/reproducible

clean:
	rm -rf build build-release build-sanitize build-bench build-windows-x64 build-windows-x86 \
	    build-bench-windows-x64 build-web build-bench-web build-fuzz
