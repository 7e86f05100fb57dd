# Front door: `make run` starts the program, `make test` builds and passes every test, `make bench` measures.
# `make windows` cross-builds build/windows/stickwise.exe; `make test` also tests that build under Wine.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test bench deps deps-run app windows windows-tree clean

deps:
	@scripts/install-deps.sh build

deps-run:
	@scripts/install-deps.sh run

app: deps
	cmake -S . -B build/app -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTICKWISE_TESTS=OFF -DSTICKWISE_BENCH=OFF
	cmake --build build/app -j$(JOBS) --target stickwise

# The Windows libraries are built once per Debian source version, into build/windows-deps.
windows-tree: deps
	JOBS=$(JOBS) scripts/windows-deps.sh build/windows-deps
	cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DSTICKWISE_BENCH=OFF

windows: windows-tree
	cmake --build build/windows -j$(JOBS) --target stickwise

run: deps-run app
	build/app/stickwise $(ARGS)

test: deps windows-tree
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSTICKWISE_SANITIZE=ON
	cmake --build build/test -j$(JOBS)
	cmake --build build/windows -j$(JOBS)
	CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTICKWISE_FUZZ=ON
	cmake --build build/fuzz -j$(JOBS)
	ctest --test-dir build/fuzz -j$(JOBS) --output-on-failure
	ctest --test-dir build/test -j$(JOBS) --output-on-failure --timeout 600
	ctest --test-dir build/windows --output-on-failure

bench: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSTICKWISE_TESTS=OFF
	cmake --build build/release -j$(JOBS)
	@# Every benchmark runs; the run fails at the end if any missed a target or could not run.
	@failed=""; for b in build/release/*_bench; do echo "== $$b"; $$b || failed="$$failed $${b##*/}"; done; \
	if [ -n "$$failed" ]; then echo "targets missed or not measured:$$failed"; exit 1; fi

clean:
	rm -rf build
